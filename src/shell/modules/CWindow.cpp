/*
 * Adds scale tweens to the effects of CModule. Hiding calls Reset only when the tween completes,
 * so the state stays HideEffect until the panel has shrunk.
 */
#include "shell/modules/CWindow.h"

namespace shell {

using engine::ui::Ease;

namespace {
constexpr float kSmallScale = 0.5F;
}

void CWindow::ShowEffect() {
    // Without custom effects this already runs Startup, so the module is OpenComplete while the
    // panel still grows.
    CModule::ShowEffect();
    panel->SetScale(kSmallScale);
    panel->TweenScale(engine::Vector2(showScale), 0.3F).SetEase(Ease::BackOut);
}

void CWindow::ShowNoEffect() {
    CModule::ShowEffect();
    panel->SetScale(1);
}

void CWindow::HideEffect() {
    state = ModuleState::HideEffect;
    panel->TweenScale(engine::Vector2(kSmallScale), 0.2F).SetEase(Ease::BackIn).OnComplete({this, &CWindow::Reset});
}

}  // namespace shell
