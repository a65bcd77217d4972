/*
 * Handles the equipment side of the generals screen: the list of unused pieces, and the actions
 * that wear, upgrade, remove or sell them. EquipDataProxy makes the changes, and the screen then
 * reads its lists from there again. Actions on worn pieces do nothing while no general is
 * selected.
 */
#include "screens/general/UI_GeneralMain.h"

#include "data/TextUtl.h"
#include "data/proxies/EquipDataProxy.h"
#include "data/values/EquipVo.h"
#include "data/values/GeneralVo.h"
#include "frame/notices/NoticeEvent.h"
#include "screens/general/UI_EquipSellPanel.h"
#include "shell/common/UI_ComEquipRender.h"
#include "tables/EquipDicTable.h"

namespace screens {

using data::EquipDataProxy;
namespace NoticeEvent = frame::NoticeEvent;

tables::EquipType UI_GeneralMain::GetEquipTypByIndex(int index) {
    return EquipDataProxy::GetEquipTypeByIndex(index);
}

void UI_GeneralMain::UpdateEquipList() {
    const auto& bag = EquipDataProxy::Inst();
    equipVos = bag.GetUnusedEquips();
    // The renderer indexes equipVos, so the new list must be in place before the count is set.
    list_Equip->SetItemCount(equipVos.size());
    txt_EquipNum->SetText(data::TextUtl::GetDivideAdd(list_Equip->ItemCount(), bag.EquipMaxNum()));
    c_Spare->SetPage(equipVos.empty() ? 1 : 0);
}

void UI_GeneralMain::UpdateEquipRender(int index, engine::ui::Object& item) {
    auto& cell = item.Cast<shell::UI_ComEquipRender>();
    cell.UpdateEquipRender(equipVos[index]);
    cell.AddRenderClick({this, &UI_GeneralMain::ShowEquipChangePanel2});
}

void UI_GeneralMain::EquipSelect(const data::EquipPtr& equipVo) {
    if (!selectGeneralVo) return;
    // changeIndex is the slot stored when the change pop-up was opened. A null piece stands for
    // taking the worn one off.
    EquipDataProxy::Inst().ChangeEquip(selectGeneralVo, changeIndex, equipVo);
    EquipDataProxy::Inst().UpdateCacheData(selectGeneralVo);
    ShowWornChange();
}

void UI_GeneralMain::EquipSell(const data::EquipPtr& equipVo) {
    if (!equipVo) return;
    EquipDataProxy::Inst().SellEquip(equipVo);
    UpdateEquipList();
    SendNotice(NoticeEvent::EQUIP_SELL_SUC, selectGeneralVo);
    // The caller's pointer keeps the piece alive after the sale, so its price can still be read.
    ReportSale(1, equipVo->dicVo->Price);
}

/// The bag opens over this screen, which is not started anew when the bag closes.
void UI_GeneralMain::BagUpgradeSuccess(const data::EquipPtr& /*equipVo*/) {
    ShowSelectGeneralInfo();
    UpdateEquipList();
}

void UI_GeneralMain::AutoEquip() {
    if (!selectGeneralVo) return;
    EquipDataProxy::Inst().AutoEquip(selectGeneralVo, selectGeneralVo->MaxPropType());
    ShowWornChange();
}

void UI_GeneralMain::AutoUpgrade() {
    if (!selectGeneralVo) return;
    EquipDataProxy::Inst().AutoUpgrade(selectGeneralVo);
    ShowWornChange();
}

void UI_GeneralMain::AutoRemoveEquip() {
    if (!selectGeneralVo) return;
    EquipTakeOff();
    ShowWornChange();
}

// Changes the data only; AutoRemoveEquip adds the redraw and the notice.
void UI_GeneralMain::EquipTakeOff() {
    if (selectGeneralVo) EquipDataProxy::Inst().AutoRemoveEquip(selectGeneralVo);
}

// Shared ending of the actions on worn pieces. It runs after the data has changed, so the general,
// the bag list and the receivers of the notice see the new state.
void UI_GeneralMain::ShowWornChange() {
    ShowSelectGeneralInfo();
    UpdateEquipList();
    SendNotice(NoticeEvent::GENERAL_EQUIP_CHANGE, selectGeneralVo);
}

}  // namespace screens
