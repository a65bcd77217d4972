/*
 * Plays the upgrade sound at each call, but starts a flame only when none is held.
 */
#include "screens/UpgradePopup.h"

#include <utility>

#include "data/SoundUtl.h"
#include "frame/Names.h"
#include "shell/effects/UIUtl.h"

namespace screens {

void UpgradePopup::Reset() {
    // The exchange clears effectMc before the flame is stopped, so no handle to a returned loader
    // is kept.
    shell::UIUtl::StopMcAndReturnPool(std::exchange(effectMc, nullptr).Get());
    PopupPanel::Reset();
}

void UpgradePopup::PlayUpgradeEffect(engine::ui::Component& button) {
    if (!effectMc) {
        effectMc = shell::UIUtl::PlayMcOnce(button.Width(), button.Height(), frame::PackageName::Common, "Fire",
                                            &button, {&GetComponent(), [this] { PlayEffectComplete(); }});
    }
    data::SoundUtl::Inst().PlayEffect(frame::SoundName::Upgrade);
}

}  // namespace screens
