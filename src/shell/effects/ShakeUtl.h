#pragma once

#include <memory>
#include <vector>

#include "engine/ui/Object.h"
#include "engine/ui/Tween.h"

namespace shell {

/// One object that swings to either side of its place.
class ShakeItem : public engine::Trackable, public std::enable_shared_from_this<ShakeItem> {
public:
    engine::Handle<engine::ui::Object> component;
    float shakeX = 0;
    float shakeY = 0;
    float time = 0;  ///< Seconds of one swing.
    int count = 0;   ///< Swings left.
    engine::Vector2 startPoint{0, 0};
    engine::Callback<ShakeItem&> shakeComplete;  ///< Its `ShakeUtl`'s.
    engine::Callback<> shakeCall;                ///< The caller's.

    /// Goes on with the swings that are left.
    void Shake() { PlayEffect(); }
    /// The next swing, or the end.
    void PlayEffect();
    void PlayEnd();
    /// Puts the object back at once, without a callback.
    void StopShake();

private:
    engine::Handle<engine::ui::Tween> gTweener;
    int direct = 1;
};

/// Shakes UI objects.
class ShakeUtl : public engine::Trackable {
public:
    /// `count` swings of `time` seconds, the first against the amplitude; then the object is back in its place.
    std::shared_ptr<ShakeItem> Shake(engine::ui::Object& component, float shakeX, float shakeY, float time, int count,
                                     engine::Callback<> shakeCall = {});
    /// Does not call back. Nothing for a shake that is over.
    void StopShake(ShakeItem& shakeItem);
    void ShakeComplete(ShakeItem& shakeItem);

    [[nodiscard]] std::size_t ShakingCount() const { return shakeList_.size(); }

private:
    std::vector<std::shared_ptr<ShakeItem>> shakeList_;
};

}  // namespace shell
