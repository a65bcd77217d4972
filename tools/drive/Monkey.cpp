#include "drive/Monkey.h"

#include <array>
#include <deque>

#include "drive/Session.h"
#include "drive/Sight.h"
#include "engine/core/Instance.h"
#include "engine/ui/Button.h"
#include "engine/ui/List.h"
#include "engine/ui/TextInput.h"

namespace drive {

using engine::Instance;
using engine::Vector2;

namespace {

// Out of a hundred actions; the rest are waits.
constexpr int kAimedTaps = 70;
constexpr int kBlindTaps = 10;
constexpr int kDrags = 8;

constexpr float kLongestWait = 2;
/// Short enough that many taps fall into an animation that the last one began.
constexpr float kLongestPause = 0.25F;
constexpr std::size_t kRememberedActions = 12;
constexpr std::array kTexts{"Zhao", "关羽", " ", "[color=#ff0000]{0}", "a very long name for anyone to bear"};

bool InvitesTaps(Object& object) {
    using namespace engine::ui;
    const auto* list = object.Parent()->As<List>();
    return object.As<Button>() != nullptr || object.As<TextInput>() != nullptr || !object.onClick.IsEmpty() ||
           (list != nullptr && !list->onClickItem.IsEmpty());
}

class Monkey {
public:
    explicit Monkey(Session& session) : session_(&session), dice_(&session.Dice()) {}

    void Act() {
        const int roll = dice_->Range(0, 100);
        if (Instance<engine::Input>().WantsText() && roll % 2 == 0) {
            Type();
        } else if (roll < kAimedTaps) {
            TapSomething();
        } else if (roll < kAimedTaps + kBlindTaps) {
            Tap(AnyPoint(), "");
        } else if (roll < kAimedTaps + kBlindTaps + kDrags) {
            Drag();
        } else {
            const float seconds = dice_->Range(0.0F, kLongestWait);
            Remember(fmt::format("wait {:.2f}", seconds));
            session_->Wait(seconds);
        }
        session_->Wait(dice_->Range(0.0F, kLongestPause));
    }

    [[nodiscard]] const std::deque<std::string>& LastActions() const { return lastActions_; }

private:
    Vector2 AnyPoint() {
        const auto& screen = Instance<engine::Screen>();
        return {dice_->Range(0, screen.Width()), dice_->Range(0, screen.Height())};
    }

    /// Draws among the inviting objects until one is within reach.
    void TapSomething() {
        std::vector<Object*> targets = ShownObjects();
        std::erase_if(targets, [](Object* object) { return !InvitesTaps(*object); });
        while (!targets.empty()) {
            const auto target = targets.begin() + dice_->Range(0, static_cast<int>(targets.size()));
            if (const auto point = TapPoint(**target)) {
                Tap(*point, (*target)->Describe());
                return;
            }
            targets.erase(target);
        }
        Tap(AnyPoint(), "");
    }

    void Tap(Vector2 point, std::string_view target) {
        Remember(fmt::format("tap {:.0f} {:.0f} {}", point.x, point.y, target));
        session_->Tap(point);
    }

    void Drag() {
        const Vector2 from = AnyPoint();
        const Vector2 to = AnyPoint();
        Remember(fmt::format("drag {} {} {} {}", from.x, from.y, to.x, to.y));
        session_->Drag(from, to);
    }

    void Type() {
        const std::string text = kTexts[dice_->Next() % kTexts.size()];
        Remember("type " + text);
        session_->Send(engine::InputEvent::Text(text));
    }

    void Remember(std::string action) {
        if (lastActions_.size() == kRememberedActions) lastActions_.pop_front();
        lastActions_.push_back(std::move(action));
    }

    Session* session_;
    engine::Random* dice_;
    std::deque<std::string> lastActions_;
};

}  // namespace

void RunMonkey(Session& session, int count) {
    Monkey monkey(session);
    for (int action = 1; action <= count; ++action) {
        try {
            monkey.Act();
        } catch (const std::exception& error) {
            throw engine::Error("{}\n  at action {}; the last were:\n    {}", error.what(), action,
                                fmt::to_string(fmt::join(monkey.LastActions(), "\n    ")));
        }
    }
}

}  // namespace drive
