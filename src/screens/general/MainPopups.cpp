/*
 * Opens and closes the pop-ups of the generals screen. A pop-up pointer is null until first use;
 * Open creates and shows the panel, further calls fill it, and PlaceOn puts it on a layer at full
 * screen. The picture and sell panels go through ShowChildPanel instead. The two equipment pop-ups
 * also store their slot in changeIndex, which EquipSelect uses later.
 */
#include "screens/general/UI_GeneralMain.h"

#include "data/proxies/EquipDataProxy.h"
#include "data/values/EquipVo.h"
#include "data/values/GeneralVo.h"
#include "screens/ChildPanel.h"
#include "screens/general/UI_EquipChangePanel.h"
#include "screens/general/UI_EquipChangePanel2.h"
#include "screens/general/UI_EquipSellPanel.h"
#include "screens/general/UI_GeneralExploitRewardPanel.h"
#include "screens/general/UI_GeneralPicPanel.h"
#include "screens/general/UI_GeneralUpgradePanel.h"
#include "screens/general/UI_GeneralVisitResultPanel.h"
#include "shell/common/UI_ComGeneralEquipRender.h"
#include "shell/modules/GameUIManager.h"
#include "tables/EquipDicTable.h"
#include "tables/GeneralDicTable.h"

namespace screens {

using shell::ModuleLayerType;

namespace {

/// Makes the pop-up if this is its first use, and opens it. It still has to be placed.
template <class Popup>
Popup& Open(Popup*& popup, const std::any& args = {}) {
    // The parameter is a reference to the caller's pointer, so the new panel is kept there and the
    // next call reuses it.
    if (popup == nullptr) popup = Popup::CreateInstance();
    popup->Show(args);
    return *popup;
}

void PlaceOn(ModuleLayerType layer, engine::ui::Component& popup) {
    shell::GameUIManager::Inst().AddToLayerAndFullScreeen(&popup, layer);
}

}  // namespace

void UI_GeneralMain::ShowGeneralUrgradePanel(const data::GeneralPtr& generalVo) {
    if (generalVo) PlaceOn(ModuleLayerType::window2, Open(generalUpgradePanel, generalVo));
}

void UI_GeneralMain::ShowExploitPanel() {
    PlaceOn(ModuleLayerType::window2, Open(generalExploitRewardPanel, selectGeneralVo));
}

void UI_GeneralMain::ShowVisitResultPanel(const data::RewardList& results) {
    auto& popup = Open(generalVisitResultPanel);
    popup.ShowRewardInfo(results);
    PlaceOn(ModuleLayerType::alert, popup);
}

void UI_GeneralMain::ShowPicPanel() {
    ShowChildPanel(*this, generalPicPanel);
}

void UI_GeneralMain::ShowSellPanel() {
    ShowChildPanel(*this, equipSellPanel);
}

void UI_GeneralMain::ShowEquipSelectPanel(engine::ui::EventContext& context) {
    ShowEquipChangePanel(context.sender->Cast<shell::UI_ComGeneralEquipRender>().index);
}

void UI_GeneralMain::ShowEquipChangePanel(int index) {
    if (!selectGeneralVo) return;
    changeIndex = index;
    const tables::EquipType type = GetEquipTypByIndex(index);
    const tables::UnitType troop = selectGeneralVo->generalDicVo->UnitType;
    // The candidates are the unused pieces that fit both the slot's type and the general's unit
    // type.
    auto& popup = Open(equipChangePanel, data::EquipDataProxy::Inst().GetUnusedEquipsByEquipType(type, troop));
    // Has to follow Open: the panel's Startup clears the worn side, which would wipe a piece set
    // before it.
    popup.ShowCurrentEquipInfo(selectGeneralVo->GetEquipByIndex(index));
    // Comes after Open as well, since it filters the candidates handed over there.
    popup.ShowEquipType(type);
    PlaceOn(ModuleLayerType::window2, popup);
}

void UI_GeneralMain::ShowEquipChangePanel2(const data::EquipPtr& equipVo) {
    if (!selectGeneralVo) return;
    // Here the slot follows from the piece clicked. Slots count from 0, so a type with the value 1
    // belongs to slot 0.
    changeIndex = static_cast<int>(equipVo->dicVo->EquipType) - 1;
    auto& popup = Open(equipChangePanel2, equipVo);
    popup.ShowCurrentEquipInfo(selectGeneralVo->GetEquipByIndex(changeIndex));
    PlaceOn(ModuleLayerType::window2, popup);
}

void UI_GeneralMain::ClosePopups() {
    // Built anew on each call, so it holds the current pointers. A pop-up that was never opened is
    // null, and stays null when converted to the base type.
    const std::initializer_list<frame::IContainer*> popups{
        generalUpgradePanel, generalExploitRewardPanel, generalVisitResultPanel, generalPicPanel,
        equipChangePanel,    equipChangePanel2,         equipSellPanel};
    for (frame::IContainer* popup : popups) {
        if (popup != nullptr) popup->HideAndRemoveFromParent();
    }
}

}  // namespace screens
