#include "drive/Monkey.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <map>

#include "drive/Audit.h"
#include "drive/Session.h"
#include "drive/Sight.h"
#include "engine/core/Instance.h"
#include "engine/ui/Button.h"
#include "engine/ui/List.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "frame/App.h"
#include "frame/Names.h"
#include "frame/notices/INotice.h"

namespace drive {

using engine::InputEvent;
using engine::Instance;
using engine::Vector2;

namespace {

// Chances, for each input.
constexpr float kBlindTap = 0.10F;
constexpr float kDrag = 0.06F;
constexpr float kBackKey = 0.01F;
constexpr float kTapAgain = 0.12F;  ///< On the same spot, at once, whatever has come there since.
constexpr float kTyping = 0.5F;     ///< While a field has the keyboard.
constexpr float kWait = 0.10F;
constexpr float kLookAway = 0.005F;
constexpr float kRestart = 0.001F;
constexpr float kCrash = 0.0005F;

constexpr float kLongestWait = 2;
/// Short enough that many taps fall into an animation that the last one began.
constexpr float kLongestPause = 0.25F;
constexpr float kLongestAbsence = 2 * 24 * 3600;
constexpr std::size_t kRememberedActions = 12;
constexpr std::array kTexts{"Zhao", "关羽", " ", "[color=#ff0000]{0}", "a very long name for anyone to bear"};

/// Were these tapped as often as the rest, no level would end and no save would grow.
constexpr std::array kSpoilers{"btn_Abandon", "btn_DeleteData", "btn_Release"};
constexpr float kSpoilerChance = 0.01F;

constexpr const char* kOfflineMode = "list_Mode/1";
constexpr const char* kServerMode = "list_Mode/3";

constexpr int kInputsBetweenEscapes = 500;
constexpr int kLongestEscape = 400;  ///< Taps.
constexpr float kEscapePause = 0.3F;
/// The taps that lead into a new level, the last first. Whatever else is in the way has to yield to random taps.
const std::vector<std::string> kRoute{"AlertPanel/btn_Sure",   "btn_Abandon", "ChapterPanel/btn_Start",
                                      "HookPanel/btn_Close",   "chapter_1",   "btn_Close",
                                      "WelcomeMain/btn_Start", "btn_Ecs"};
constexpr float kOffRoute = 0.3F;
constexpr int kLongestBoot = 600;  ///< Frames.

bool InvitesTaps(Object& object) {
    using namespace engine::ui;
    const auto* list = object.Parent()->As<List>();
    return object.As<Button>() != nullptr || object.As<TextInput>() != nullptr || object.As<Slider>() != nullptr ||
           !object.onClick.IsEmpty() || (list != nullptr && !list->onClickItem.IsEmpty());
}

class Monkey : public engine::Trackable, private frame::INotice {
public:
    explicit Monkey(Session& session) : session_(&session), dice_(&session.Dice()) { FollowLevels(); }

    /// One input, and what follows it.
    void Act() {
        MakeInput();
        session_->Wait(dice_->Range(0.0F, kLongestPause));
        if (Chance(kWait)) Wait(dice_->Range(0.0F, kLongestWait));
        Audit();
        if (Chance(kLookAway)) LookAway();
        if (Chance(kRestart)) Restart();
        if (Chance(kCrash)) Crash();
    }

    /// Shows that the screen can be left, by starting a level.
    void Escape() {
        const int startedBefore = started_;
        for (int taps = 0; started_ == startedBefore; ++taps) {
            if (taps == kLongestEscape) throw engine::Error("no way leads into a level from:\n{}", DescribeStage());
            const auto onRoute = Chance(kOffRoute) ? std::nullopt : FirstTapPoint(kRoute);
            onRoute ? Tap(*onRoute, "on the way to a level") : TapSomething();
            session_->Wait(kEscapePause);
            Audit();
        }
    }

    /// Quits, comes back, and finds what it had. The game must have booted.
    void CheckSave() {
        const std::string before = DescribeHoldings();
        Restart();
        for (int frames = 0; !frame::App::Inst().inited; ++frames) {
            if (frames == kLongestBoot) throw engine::Error("the game does not boot:\n{}", DescribeStage());
            const auto start = FirstTapPoint({"WelcomeMain/btn_Start"});
            start ? session_->Tap(*start) : session_->Frame();
        }
        Audit();
        const std::string after = DescribeHoldings();
        if (after != before) throw engine::Error("the save has changed from\n{}\nto\n{}", before, after);
    }

    [[nodiscard]] const std::deque<std::string>& LastActions() const { return lastActions_; }

    [[nodiscard]] std::string Tally() const {
        std::string lines = fmt::format("levels started {}\nlevels won {}\nlevels lost {}\nrestarts {}\n", started_,
                                        won_, lost_, restarts_);
        for (const auto& [path, taps] : taps_) lines += fmt::format("taps {} {}\n", path, taps);
        return lines;
    }

private:
    bool Chance(float chance) { return dice_->Range(0.0F, 1.0F) < chance; }

    Vector2 AnyPoint() {
        const auto& screen = Instance<engine::Screen>();
        return {dice_->Range(0, screen.Width()), dice_->Range(0, screen.Height())};
    }

    void MakeInput() {
        if (Instance<engine::Input>().WantsText() && Chance(kTyping)) {
            Type();
        } else if (Chance(kBlindTap)) {
            Tap(AnyPoint(), "blindly");
        } else if (Chance(kDrag)) {
            Drag();
        } else if (Chance(kBackKey)) {
            PressBack();
        } else {
            TapSomething();
            if (Chance(kTapAgain)) Tap(lastTap_, "again");
        }
    }

    /// Prefers what it has seldom tapped, and so works its way into the corners. A list's cells count as one thing.
    void TapSomething() {
        std::vector<std::pair<float, Object*>> race;
        std::map<std::string, int> lookalikes;
        std::vector<std::pair<Object*, std::string>> targets;
        for (Object* object : ShownObjects()) {
            if (!InvitesTaps(*object) || (IsSpoiler(*object) && !Chance(kSpoilerChance))) continue;
            ++lookalikes[targets.emplace_back(object, PathOf(*object)).second];
        }
        // The shortest of exponential waits is a weighted draw, and the next shortest is the draw among the rest.
        for (const auto& [object, path] : targets) {
            const auto tapped = taps_.find(path);
            const float boredom = std::sqrt(1.0F + static_cast<float>(tapped == taps_.end() ? 0 : tapped->second));
            race.emplace_back(-std::log1p(-dice_->Range(0.0F, 1.0F)) * boredom * static_cast<float>(lookalikes[path]),
                              object);
        }
        std::ranges::stable_sort(race, {}, &std::pair<float, Object*>::first);
        for (const auto& [time, object] : race) {
            if (const auto point = TapPoint(*object)) {
                const std::string path = PathOf(*object);
                ++taps_[path];
                Tap(*point, path);
                return;
            }
        }
        Tap(AnyPoint(), "with nothing to aim at");
    }

    static bool IsSpoiler(const Object& object) { return std::ranges::count(kSpoilers, object.Name()) > 0; }

    void Tap(Vector2 point, std::string_view note) {
        Remember(fmt::format("tap {:.0f} {:.0f} {}", point.x, point.y, note));
        lastTap_ = point;
        session_->Tap(point);
        if (!frame::App::Inst().inited) KeepOffTheNetwork();
    }

    /// A server answers when it will, and a seed is to give one outcome.
    void KeepOffTheNetwork() {
        for (Object* tab : FindShown(kServerMode)) {
            if (!tab->Cast<engine::ui::Button>().IsSelected()) continue;
            if (const auto offline = FirstTapPoint({kOfflineMode})) session_->Tap(*offline);
        }
    }

    /// Half of them from the last tap, which is how sliders and lists come to be dragged.
    void Drag() {
        const Vector2 from = Chance(0.5F) ? lastTap_ : AnyPoint();
        const Vector2 to = AnyPoint();
        Remember(fmt::format("drag {:.0f} {:.0f} {} {}", from.x, from.y, to.x, to.y));
        session_->Drag(from, to);
    }

    void Type() {
        const std::string text = kTexts[dice_->Next() % kTexts.size()];
        Remember("type " + text);
        session_->Send(InputEvent::Text(text));
    }

    void PressBack() {
        Remember("key back");
        session_->Send(InputEvent::KeyDown(engine::Key::Back));
        session_->Send(InputEvent::KeyUp(engine::Key::Back));
    }

    void Wait(float seconds) {
        Remember(fmt::format("wait {:.2f}", seconds));
        session_->Wait(seconds);
    }

    void LookAway() {
        Remember("blur");
        session_->Blur();
    }

    void Restart() {
        Remember("restart");
        session_->Quit();
        Relaunch();
    }

    void Crash() {
        Remember("crash");
        session_->Kill();
        Relaunch();
    }

    void Relaunch() {
        ++restarts_;
        session_->PassTime(dice_->Range(0.0F, kLongestAbsence));
        session_->Launch();
        FollowLevels();
    }

    void FollowLevels() {
        using namespace frame::NoticeEvent;
        RegistNotice(true, ECS_LEVEL_START, engine::Callback<>(this, [this] { ++started_; }));
        RegistNotice(true, ECS_LEVEL_COMPLETE, engine::Callback<>(this, [this] { ++won_; }));
        RegistNotice(true, ECS_LEVEL_FAILED, engine::Callback<>(this, [this] { ++lost_; }));
    }

    void Remember(std::string action) {
        if (lastActions_.size() == kRememberedActions) lastActions_.pop_front();
        lastActions_.push_back(std::move(action));
    }

    Session* session_;
    engine::Random* dice_;
    std::deque<std::string> lastActions_;
    Vector2 lastTap_{};
    std::map<std::string, int> taps_;  ///< The aimed ones, by `PathOf` their target.
    int started_ = 0;
    int won_ = 0;
    int lost_ = 0;
    int restarts_ = 0;
};

}  // namespace

std::string RunMonkey(Session& session, int count) {
    Monkey monkey(session);
    int inputs = 0;
    try {
        while (inputs < count) {
            monkey.Act();
            if (++inputs % kInputsBetweenEscapes == 0 && inputs < count) monkey.Escape();
        }
        monkey.Escape();
        monkey.CheckSave();
    } catch (const std::exception& error) {
        throw engine::Error("{}\n  after {} inputs; the last were:\n    {}", error.what(), inputs,
                            fmt::to_string(fmt::join(monkey.LastActions(), "\n    ")));
    }
    return monkey.Tally();
}

}  // namespace drive
