/*
 * Puts a full-screen card with a saying, a countdown and a skip button on the stage for as long as
 * the object lives. The constructor builds and adds the view, ShowTimeLeft refreshes it, and the
 * destructor disposes of it. The skip button just sets a flag.
 */
#include "launcher/CounselCard.h"

#include <array>
#include <cmath>

#include "engine/core/Instance.h"
#include "engine/core/Time.h"
#include "engine/ui/Package.h"
#include "engine/ui/Stage.h"
#include "launcher/UI_VideoCard.h"

namespace launcher {

namespace {

constexpr std::array kSayings{
    "Before the troops march, the grain goes ahead.",
    "A thousand soldiers are easily found; one good general is not.",
    "Know the enemy and know yourself, and a hundred battles hold no danger.",
    "Train an army for a thousand days to use it for one morning.",
    "Victory and defeat are a soldier's daily fare.",
    "To catch the bandits, first catch their chief.",
};

}  // namespace

CounselCard::CounselCard() {
    engine::ui::Package::Add(kKitPackage);
    view_ = UI_VideoCard::CreateInstance();
    // By the frame, not by the game's random source: watching a video must not change the next battle.
    const auto frame = static_cast<std::size_t>(engine::Instance<engine::Time>().Frame());
    // With six sayings, frame 100 gives 100 % 6 = 4, the fifth one.
    view_->txt_Saying->SetText(kSayings[frame % kSayings.size()]);
    view_->bar_Time->SetMax(engine::LocalAds::kVideoSeconds);
    view_->btn_Skip->onClick.Add({this, [this] { skipped_ = true; }});
    view_->MakeFullScreen();
    engine::Instance<engine::ui::Stage>().AddChild(view_.Get());
}

CounselCard::~CounselCard() {
    if (view_) view_->Dispose();
}

void CounselCard::ShowTimeLeft(float seconds) {
    // Rounded up, so 0.2 seconds still reads 1 and zero appears only when the time is up.
    view_->txt_Countdown->SetText(fmt::format("Reward in {}", static_cast<int>(std::ceil(seconds))));
    // The bar shows the time watched, so it fills while the number falls.
    view_->bar_Time->SetValue(engine::LocalAds::kVideoSeconds - seconds);
}

}  // namespace launcher
