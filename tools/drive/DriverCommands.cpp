/*
 * Carries out the commands of a script. Those that act on the game first call `Playing`, which
 * boots it if it is down, then find objects by path and pass input to the session, which runs
 * frames. `Until` and `Gone` share `Await`, which runs frames until a condition holds or game time
 * runs out. A command fails by throwing, and `RunLines` adds the place.
 */
#include <algorithm>
#include <cstdio>
#include <map>

#include "drive/Audit.h"
#include "drive/Driver.h"
#include "drive/Monkey.h"
#include "drive/Sight.h"
#include "engine/core/Instance.h"
#include "engine/core/Json.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/FolderLock.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/ui/Button.h"

namespace drive {

using engine::Error;
using engine::InputEvent;
using engine::Key;

namespace {

constexpr float kDefaultPatience = 10;
constexpr float kPlayPause = 0.5F;  ///< Seconds between two looks of `play`.

/// "*" in the pattern stands for any text.
bool Matches(std::string_view pattern, std::string_view text) {
    // Text before the first star must match as it stands; the rest is tried at every later
    // position. For "a*c" and "abc", "c" fails against "bc" and then matches "c".
    const std::size_t star = pattern.find('*');
    if (star == std::string_view::npos) return text == pattern;
    if (!text.starts_with(pattern.substr(0, star))) return false;
    // The end of the text is tried too, so that a star can stand for nothing: "Gold*" matches
    // "Gold".
    for (std::size_t resume = star; resume <= text.size(); ++resume) {
        if (Matches(pattern.substr(star + 1), text.substr(resume))) return true;
    }
    return false;
}

std::vector<Object*> RequireShown(const std::string& path) {
    auto objects = FindShown(path);
    if (objects.empty()) throw Error("{} is not on the screen", path);
    return objects;
}

engine::Vector2 RequireTapPoint(const std::string& path) {
    if (const auto point = FirstTapPoint({path})) return *point;
    // `RequireShown` throws first if nothing has the path, so this message is left for an object
    // that is shown but cannot be tapped.
    throw Error("{} {}", path, WhyOutOfReach(*RequireShown(path).back()));
}

engine::Vector2 OnScreen(engine::Vector2 point) {
    const engine::Vector2 size = engine::Instance<engine::Screen>().Size();
    if (point.x >= size.x || point.y >= size.y) throw Error("the screen is only {} by {}", size.x, size.y);
    return point;
}

/// A button that something still lies over, such as a loading bar, has not arrived yet.
bool HasArrived(Object* object) {
    // Labels, images and buttons that take no taps count as soon as they are shown.
    return object->As<engine::ui::Button>() == nullptr || !TakesTaps(*object) || TapPoint(*object);
}

void Print(const std::string& lines) {
    std::fputs(lines.c_str(), stdout);
    // What was printed must not be lost in the buffer if a later command brings the process down.
    std::fflush(stdout);
}

}  // namespace

void Driver::SetOptions(Arguments& arguments) {
    // The session takes its seed, size and folder when it is made, so later options would change
    // nothing.
    if (session_) throw Error("options must come before every other command");
    options_.FillFrom(arguments.Text());
}

void Driver::Include(Arguments& arguments) {
    RunFile(BesideScript(arguments.Text()));
}

void Driver::Prepare(Arguments& arguments) {
    const std::string name = arguments.Text();
    const auto file = BesideScript(name);
    auto text = engine::ReadFile(file);
    // A name not found beside the script is looked for next to the package folder.
    if (!text) text = engine::ReadFile(engine::Application::DefaultPackageFolder().parent_path() / name);  // Generated.
    if (!text) throw Error("{} cannot be read", file.string());
    const engine::JsonDocument save(*text);

    // The game must be down before its store is written behind its back. `Phone` does not boot it
    // just for that; the next command that needs the game does.
    Phone().Quit();
    const engine::FolderLock lock(Phone().DataFolder());
    engine::KeyValueStore store;
    store.Open(Phone().DataFolder());
    for (const auto& [key, value] : save.Root().Members()) {
        if (value.IsNumber()) {
            store.SetInt(key, value.AsInt());
        } else {
            // {"gold": 5, "name": "Zhao", "items": [1, 2]} is stored as the number 5, the plain
            // text Zhao and the JSON text of the list.
            store.SetString(key, value.IsString() ? value.AsString() : value.Dump());
        }
    }
    if (!store.Flush()) throw Error("the store cannot be written");
}

void Driver::Restart(Arguments& arguments) {
    // The time passes while the game is down, and the next command boots it at the later date.
    Playing().Quit();
    Phone().PassTime(arguments.NumberOr(0.0F));
}

void Driver::Crash(Arguments& /*arguments*/) {
    // Unlike `Restart`, this skips the game's own `Quit`, so only what was saved before remains.
    Playing().Kill();
}

void Driver::Quit(Arguments& /*arguments*/) {
    Playing().Quit();
    // Stops the including scripts as well, since `RunLines` looks at this before each line.
    finished_ = true;
}

void Driver::Blur(Arguments& /*arguments*/) {
    Playing().Blur();
}

void Driver::Tap(Arguments& arguments) {
    Session& session = Playing();
    // Two more arguments are a point, as in "tap 360 640"; a single one is the path of an object.
    session.Tap(arguments.HasTwoMore() ? OnScreen(arguments.Point()) : RequireTapPoint(arguments.Word()));
}

void Driver::Drag(Arguments& arguments) {
    Session& session = Playing();
    const engine::Vector2 from = OnScreen(arguments.Point());
    // Only the start has to be on the screen; the finger may leave it.
    session.Drag(from, arguments.Point());
}

void Driver::Type(Arguments& arguments) {
    Session& session = Playing();
    if (!engine::Instance<engine::Input>().WantsText()) throw Error("no text field has the keyboard");
    session.Send(InputEvent::Text(arguments.Text()));
}

void Driver::PressKey(Arguments& arguments) {
    static const std::map<std::string_view, Key> kKeys{
        {"back", Key::Back}, {"enter", Key::Enter}, {"backspace", Key::Backspace}};
    const auto key = kKeys.find(arguments.Word());
    if (key == kKeys.end()) throw Error("the keys are back, enter and backspace");
    for (int count = arguments.NumberOr(1); count > 0; --count) {
        // Each event takes a frame of its own, so "key backspace 3" runs six frames.
        Playing().Send(InputEvent::KeyDown(key->second));
        Playing().Send(InputEvent::KeyUp(key->second));
    }
}

void Driver::Wait(Arguments& arguments) {
    Playing().Wait(arguments.Number<float>());
}

void Driver::Await(float seconds, const std::function<std::optional<std::string>()>& objection) {
    Session& session = Playing();
    auto frames = std::llround(seconds / Session::kFrame);
    // The first look comes before any frame, so a condition that already holds costs no time, and
    // the last look comes after the last frame. With 0 seconds there is one look and no frame.
    while (const auto reason = objection()) {
        if (frames-- == 0) throw Error("after {} s, {}", seconds, *reason);
        session.Frame();
    }
}

void Driver::Until(Arguments& arguments) {
    const std::string path = arguments.Word();
    Await(arguments.NumberOr(kDefaultPatience), [&]() -> std::optional<std::string> {
        const auto objects = FindShown(path);
        // One arrived object is enough where several share the path; a failure explains only the
        // last of them.
        if (std::ranges::any_of(objects, HasArrived)) return std::nullopt;
        return path + ' ' + (objects.empty() ? "is not on the screen" : WhyOutOfReach(*objects.back()));
    });
}

void Driver::Play(Arguments& arguments) {
    Session& session = Playing();
    const std::string goal = arguments.Word();
    const auto seconds = arguments.Number<float>();
    std::vector<std::string> targets{arguments.Word()};
    while (!arguments.AtEnd()) targets.push_back(arguments.Word());

    for (int turn = 0; std::ranges::none_of(FindShown(goal), HasArrived); ++turn) {
        // Counts only the pauses, not the frames of the taps: with 10 seconds, turns 0 to 20 run,
        // and turn 21 fails at 10.5.
        if (static_cast<float>(turn) * kPlayPause > seconds) throw Error("after {} s, {} has not come", seconds, goal);
        if (const auto point = FirstTapPoint(targets)) session.Tap(*point);
        session.Wait(kPlayPause);
    }
}

void Driver::Gone(Arguments& arguments) {
    const std::string path = arguments.Word();
    Await(arguments.NumberOr(kDefaultPatience), [&]() -> std::optional<std::string> {
        // Being covered is not enough here: the object must no longer be shown at all.
        if (FindShown(path).empty()) return std::nullopt;
        return path + " is still on the screen";
    });
}

void Driver::Expect(Arguments& arguments) {
    Playing();
    const std::string path = arguments.Word();
    const std::string pattern = arguments.Text();
    std::vector<std::string> texts;
    // Looks once and does not wait, so a text that takes time to come needs an `until` or `wait`
    // before it.
    for (const Object* object : RequireShown(path)) texts.push_back(PlainText(*object));
    if (std::ranges::none_of(texts, [&](const std::string& text) { return Matches(pattern, text); })) {
        throw Error("{} reads \"{}\"", path, fmt::to_string(fmt::join(texts, "\", \"")));
    }
}

void Driver::Dump(Arguments& /*arguments*/) {
    Playing();
    Print(DescribeStage());
}

void Driver::Shot(Arguments& arguments) {
    // The file is taken from the working folder, not from beside the script as in `Include`.
    Playing().Shoot(arguments.Text());
}

void Driver::Monkey(Arguments& arguments) {
    Print(RunMonkey(Playing(), arguments.Number<int>()));
}

void Driver::Census(Arguments& /*arguments*/) {
    Playing();
    Print(TakeCensus() + '\n');
}

void Driver::Stopwatch(Arguments& arguments) {
    // The lap began at the last `stopwatch` or at the launch, whichever came later.
    const auto lap = Playing().TakeLap();
    std::string label = arguments.AtEnd() ? "lap" : arguments.Word();
    while (!arguments.AtEnd()) label += ' ' + arguments.Word();
    Print(fmt::format("{} {:.0f} ms {} frames\n", label, lap.milliseconds, lap.frames));
}

}  // namespace drive
