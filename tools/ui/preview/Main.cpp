// Draws one item of a baked UI package, with no game behind it.

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "engine/assets/AssetPackage.h"
#include "engine/core/CommandLine.h"
#include "engine/core/Instance.h"
#include "engine/platform/Application.h"
#include "engine/platform/Window.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Graph.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Package.h"
#include "engine/ui/Stage.h"
#include "engine/ui/Value.h"

namespace {

using engine::Error;
using engine::Instance;
namespace ui = engine::ui;

constexpr float kFrame = 1.0F / 60;
constexpr int kLongestSide = 8192;

/// Plain digits on either side of the x, from 1 to the longest side: a sign, a blank or a number that does not fit
/// would otherwise reach the screen as a width that no picture has.
bool IsSize(std::string_view size) {
    // The cut is at the first x. In "720x1280x2" the second half is "1280x2", where reading stops
    // before the end, so it is refused.
    const std::size_t cross = size.find('x');
    if (cross == std::string_view::npos) return false;
    const auto isLength = [](std::string_view digits) {
        int length = 0;
        const char* end = digits.data() + digits.size();
        // from_chars takes no blank and no plus sign, and reports a number too large for an int as
        // an error. It does accept a minus, which the test for length > 0 turns away.
        const auto [stop, error] = std::from_chars(digits.data(), end, length);
        return error == std::errc() && stop == end && length > 0 && length <= kLongestSide;
    };
    return isLength(size.substr(0, cross)) && isLength(size.substr(cross + 1));
}

class Preview {
public:
    explicit Preview(std::string_view item) {
        Instance<engine::AssetPackage>().Mount(engine::Application::DefaultPackageFolder());
        // "Bag.BagMain" gives the package "Bag", which has to be added before an item can be
        // created from it.
        const std::string package(ui::Split(item, '.').front());
        ui::Package::Add(package);
        back_->MakeFullScreen();
        back_->Set("color", "#6f8f4f");
        subject_ = ui::Package::CreateObjectFromUrl(ui::ResolveReference(item, package));
        subject_->Center();
        // The background is added first, so that it lies behind the item.
        Instance<ui::Stage>().AddChild(back_);
        Instance<ui::Stage>().AddChild(subject_);
    }

    // Expects values that the checks in main have let through, so a size has both its numbers
    // here. Options act at once on the item, except --at, which only notes the time for Save.
    void Apply(std::string_view option, std::string_view value) {
        if (option == "--size") {
            const std::vector<ui::Value> lengths = ui::Value(value).Split('x');
            Instance<engine::Screen>().Resize(lengths.front().Int(), lengths.back().Int());
        } else if (option == "--back") {
            back_->Set("color", value);
        } else if (option == "--set") {
            Set(value);
        } else if (option == "--play") {
            // Only a component has transitions, so the item is cast to one before the name is
            // looked up.
            ui::Transition* transition = subject_->Cast<ui::Component>().GetTransition(value);
            if (transition == nullptr) throw Error("There is no transition {}.", value);
            transition->Play();
        } else if (option == "--at") {
            seconds_ = ui::Value(value).Float();
        }
    }

    void Save(const char* file) {
        // Counting down to 0 inclusive runs one step more than the time asks for: one second is 60
        // frames and makes 61 steps, and --at 0 still gets one step before the picture.
        for (long frame = std::lround(seconds_ / kFrame); frame >= 0; --frame) runtime_.Step(kFrame);
        const auto& screen = Instance<engine::Screen>();
        // Opened after the options have acted, so it has the size that --size set. It is declared
        // before the renderer and therefore outlives it.
        const auto window = engine::Window::OpenOffscreen(screen.Width(), screen.Height());
        engine::DrawList list;
        Instance<ui::Stage>().Render(list);
        engine::Renderer renderer;
        renderer.DrawOverlayOnly(screen.Width(), screen.Height(), list);
        renderer.ReadPixels().Save(file);
    }

private:
    void Set(std::string_view assignment) {
        // The check on --set makes sure there is an equals sign. The first one splits, so a value
        // may contain more: "list/cell.text=a=b" sets "list.cell.text" to "a=b".
        const std::size_t equals = assignment.find('=');
        std::string name(assignment.substr(0, equals));
        std::ranges::replace(name, '/', '.');  // A path may end in a controller, which is no child.
        const std::string_view value = assignment.substr(equals + 1);
        // A value that refers to another item is resolved first; any other goes in as it was
        // typed.
        subject_->Set(name, ui::IsReferenceAttribute(name) ? ui::ResolveReference(value, {}) : std::string(value));
    }

    // Members are built in the order they are declared, so the runtime exists before the first UI
    // object is made and goes after the other members.
    engine::Runtime runtime_;
    ui::Graph* back_ = ui::Make<ui::Graph>();
    ui::Object* subject_ = nullptr;
    float seconds_ = 1;  ///< By then every entrance is over.
};

}  // namespace

// The try spans the whole body, so a failure while loading, applying an option or saving ends in a
// message and exit code 1.
int main(int argc, char** argv) try {
    std::string item;
    std::string file;
    // Each option is kept where it stands, since each acts on what the ones before it made.
    std::vector<std::pair<std::string, std::string>> steps;
    CLI::App commandLine("Draws one item of a baked UI package, with no game behind it.", "varantis-ui-preview");
    commandLine.add_option("PACKAGE.ITEM", item, "The item, such as Bag.BagMain")->required();
    commandLine.add_option("FILE.png", file, "Where the picture goes")->required();
    const std::tuple<const char*, const char*, const char*> options[] = {
        {"--size", "WxH", "The screen in pixels (720x1280)"},
        {"--back", "COLOUR", "The colour behind the item"},
        {"--set", "[PATH.]ATTRIBUTE=VALUE", "Sets an attribute of the item or of a child; as often as needed"},
        {"--play", "TRANSITION", "Plays a transition of the item"},
        {"--at", "SECONDS", "The picture is taken after so many seconds (1)"},
    };
    // trigger_on_parse runs the callback as each option is met, once for every repeat. "--set a=1
    // --play b --set c=2" thus gives three steps in that order, rather than the two --set values
    // together.
    for (const auto& [name, value, description] : options) {
        commandLine
            .add_option_function<std::string>(
                name, [&steps, name](const std::string& given) { steps.emplace_back(name, given); }, description)
            ->type_name(value)
            ->trigger_on_parse();
    }
    // A validator answers with an empty string when the value is good, and otherwise with the
    // complaint to show.
    commandLine.get_option("--set")->check(CLI::Validator(
        [](const std::string& value) {
            return value.find('=') == std::string::npos ? "there is no = in it" : std::string();
        },
        ""));
    commandLine.get_option("--size")->check(CLI::Validator(
        [](const std::string& value) { return IsSize(value) ? std::string() : "it is not a size such as 720x1280"; },
        ""));
    commandLine.get_option("--at")->check(CLI::Validator(
        [](const std::string& value) {
            // from_chars also reads "inf" and "nan", which would give no usable number of frames,
            // so the value must be finite as well.
            float seconds = -1;
            const char* end = value.data() + value.size();
            const auto [stop, error] = std::from_chars(value.data(), end, seconds);
            const bool valid = error == std::errc() && stop == end && std::isfinite(seconds) && seconds >= 0;
            return valid ? std::string() : "it is not a number of seconds, 0 or more";
        },
        ""));
    // The engine is not touched until the command line has been read, so a mistyped option ends
    // here, before any package is loaded.
    if (const auto done = engine::ReadCommandLine(commandLine, argc, argv)) return *done;

    Preview preview(item);
    for (const auto& [option, value] : steps) preview.Apply(option, value);
    preview.Save(file.c_str());
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
