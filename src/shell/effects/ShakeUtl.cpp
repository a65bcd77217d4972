/*
 * Swings an object about its place with a chain of tweens, where the completion of each calls
 * PlayEffect for the next. With no swings left, PlayEnd puts the object back and reports to
 * ShakeComplete, which takes the item off the list and only then runs the caller's callback.
 */
#include "shell/effects/ShakeUtl.h"

#include <algorithm>

namespace shell {

void ShakeItem::PlayEffect() {
    if (count <= 0 || !component) {
        PlayEnd();
        return;
    }
    if (gTweener) gTweener->Kill();
    // Flipped before use, so from x = 100 with `shakeX` 10 and three swings the object goes to 90,
    // 110 and 90, and PlayEnd sets it back to 100.
    direct = -direct;
    --count;
    const engine::Vector2 swing = engine::Vector2(shakeX, shakeY) * static_cast<float>(direct);
    gTweener = &component->TweenMove(startPoint + swing, time).OnComplete({this, &ShakeItem::PlayEffect});
}

void ShakeItem::PlayEnd() {
    const auto self = shared_from_this();  // The list lets go of it during the call.
    StopShake();
    shakeComplete(*this);
}

void ShakeItem::StopShake() {
    if (gTweener) gTweener->Kill();
    if (component) component->SetPosition(startPoint);
}

std::shared_ptr<ShakeItem> ShakeUtl::Shake(engine::ui::Object& component, float shakeX, float shakeY, float time,
                                           int count, engine::Callback<> shakeCall) {
    auto item = std::make_shared<ShakeItem>();
    item->component = &component;
    item->shakeX = shakeX;
    item->shakeY = shakeY;
    item->time = time;
    item->count = count;
    item->startPoint = component.Position();
    item->shakeComplete = {this, &ShakeUtl::ShakeComplete};
    item->shakeCall = std::move(shakeCall);

    // The shake of an object that was disposed never ends by itself.
    std::erase_if(shakeList_, [](const auto& other) { return !other->component; });
    shakeList_.push_back(item);  // First, since a shake without swings ends at once.
    item->PlayEffect();
    return item;
}

void ShakeUtl::StopShake(ShakeItem& shakeItem) {
    const auto listed = std::ranges::find(shakeList_, shakeItem.shared_from_this());
    if (listed == shakeList_.end()) return;
    shakeItem.StopShake();
    shakeList_.erase(listed);
}

void ShakeUtl::ShakeComplete(ShakeItem& shakeItem) {
    // Copied first, since StopShake may erase the last owner of the item.
    const engine::Callback<> call = shakeItem.shakeCall;
    StopShake(shakeItem);
    call();
}

}  // namespace shell
