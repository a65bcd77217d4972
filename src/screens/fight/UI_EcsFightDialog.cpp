/*
 * Fills the speech bubbles of the two sides and plays their transitions, taking blue's speaker
 * from the driver's current level and red's from the player's own generals.
 */
#include "screens/fight/UI_EcsFightDialog.h"

#include "battle/driver/EcsFightManager.h"
#include "data/proxies/GeneralDataProxy.h"
#include "tables/LanguageUtl.h"

namespace screens::fight {

using tables::LanguageUtl::GetL;

void UI_EcsFightDialog::Startup() {
    // The battle screen keeps this panel and shows it again, so a bubble from an earlier fight
    // must not linger.
    blueDialog->SetVisible(false);
    redDialog->SetVisible(false);
}

void UI_EcsFightDialog::ShowBlueDialog(tables::LanID lanId) {
    const auto& level = battle::EcsFightManager::Inst().ecsLevelVo;
    // Leaves before the transition, which would otherwise play with an earlier speaker's portrait
    // and words.
    if (!level || level->generalDicVo == nullptr) return;
    blueDialog->ShowDialog(*level->generalDicVo, GetL(lanId));
    t_BlueDialogShow->Play();
}

void UI_EcsFightDialog::ShowRedDialog(tables::LanID lanId) {
    const data::GeneralPtr& general = data::GeneralDataProxy::Inst().firstGeneralVo;
    if (!general || general->generalDicVo == nullptr) return;
    redDialog->ShowDialog(*general->generalDicVo, GetL(lanId));
    t_RedDialogShow->Play();
}

}  // namespace screens::fight
