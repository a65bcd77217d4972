/*
 * Shows the generals' slots and lets the player change them before the fight runs. A click on a
 * slot opens the shared choice panel and remembers the slot in formationIndex; the panel's
 * callback hands the chosen general to the driver and renders the slots again.
 */
#include <utility>

#include "battle/driver/EcsFightManager.h"
#include "screens/fight/UI_EcsFightMain.h"
#include "screens/fight/UI_EcsFightUnit.h"
#include "shell/common/UI_ComGeneralChoosePanel.h"
#include "shell/modules/GameUIManager.h"

namespace screens::fight {

using battle::EcsFightManager;

void UI_EcsFightMain::RenderSlots() {
    list_General->SetItemCount(EcsFightManager::Inst().ecsGeneralVos.size());
}

void UI_EcsFightMain::UpdateGeneral(int index, Object& item) {
    item.Cast<UI_EcsFightUnit>().UpdateGeneralVo(index, EcsFightManager::Inst().GetGeneralVoByIndex(index));
    item.onClick.Add({this, &UI_EcsFightMain::ChooseGeneral});
}

void UI_EcsFightMain::GeneralUnitSpawner() {
    for (auto* slot : list_General->Items<UI_EcsFightUnit>()) slot->UpdateUnitNum();
}

void UI_EcsFightMain::GeneralUnitChange(int generalId) {
    for (auto* slot : list_General->Items<UI_EcsFightUnit>()) {
        // Only slots holding this general are refreshed, unlike GeneralUnitSpawner, which
        // refreshes them all.
        if (slot->IsGeneral(generalId)) slot->UpdateUnitNum();
    }
}

void UI_EcsFightMain::ChooseGeneral(const EventContext& context) {
    const auto& slot = context.sender->Cast<UI_EcsFightUnit>();
    // Clicks are ignored once the fight is running, and also on a slot whose unlock flag is set.
    if (EcsFightManager::Inst().isRunning || slot.unlock) return;

    // Created at the first use and kept for later ones.
    if (!generalChoosePanel) generalChoosePanel = shell::UI_ComGeneralChoosePanel::CreateInstance();
    generalChoosePanel->Show(EcsFightManager::Inst().GetFreeGenerals());
    formationIndex = slot.formationIndex;
    // An empty slot passes null as the current general.
    generalChoosePanel->ShowCurrentGeneralInfo(slot.ecsGeneralVo ? slot.ecsGeneralVo->generalVo : nullptr);
    generalChoosePanel->selectCall = {this, &UI_EcsFightMain::GeneralSelectCall};
    shell::GameUIManager::Inst().AddToLayerAndFullScreeen(generalChoosePanel.Get(), shell::ModuleLayerType::window2);
}

void UI_EcsFightMain::GeneralSelectCall(const data::GeneralPtr& generalVo) {
    if (formationIndex < 0) return;
    // The index is reset to -1 before the driver is called, so a second callback from the same
    // opening stops at the check above. For slot 2, the driver gets 2 and -1 stays behind.
    EcsFightManager::Inst().ChangeFormationGeneral(std::exchange(formationIndex, -1), generalVo);
    RenderSlots();
}

}  // namespace screens::fight
