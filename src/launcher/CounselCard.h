#pragma once

#include "engine/core/Handle.h"
#include "engine/services/local/LocalAds.h"

namespace launcher {

class UI_VideoCard;

/// The UI package that the launcher's own is built from.
inline constexpr const char* kKitPackage = "Kit";

/// The local rewarded video: the adviser, a saying and a countdown, over the whole screen.
class CounselCard final : public engine::VideoCard, public engine::Trackable {
public:
    CounselCard();
    ~CounselCard() override;

    void ShowTimeLeft(float seconds) override;
    [[nodiscard]] bool WasSkipped() const override { return skipped_; }

private:
    engine::Handle<UI_VideoCard> view_;
    bool skipped_ = false;
};

}  // namespace launcher
