/*
 * Fills the bag screen with a list of records for the open tab and the details of the selected
 * one. A changed tab or order, or an automatic upgrade, runs UpdateBagInfo, which rebuilds
 * records_, refills the list and selects the first record. That selection and the player's taps
 * both pass through Select, which stores selectBagData before details and highlights are drawn
 * from it. A single upgrade updates the cells in place instead, so the list is neither rebuilt nor
 * scrolled.
 */
#include "screens/bag/UI_BagMain.h"

#include <algorithm>
#include <array>
#include <utility>

#include "data/proxies/EquipDataProxy.h"
#include "data/proxies/GeneralDataProxy.h"
#include "data/proxies/ItemDataProxy.h"
#include "screens/bag/UI_EquipUpgradePanel.h"
#include "shell/common/UI_ComProp.h"
#include "shell/modules/GameUIManager.h"
#include "tables/GeneralDicTable.h"
#include "tables/LanguageUtl.h"

namespace screens {

using data::ItemDataProxy;
using tables::GeneralPropType;
using tables::LanguageUtl::GetL;
namespace NoticeEvent = frame::NoticeEvent;

namespace {

constexpr auto kNobody = tables::LanID::ID_1000021;
constexpr auto kNextLevelTakes = tables::LanID::ID_4030001;

// The pages of c_State, c_ShowType and c_SortType.
enum class Tab { Equipment, Parts, Other };
enum class PartsOrder { HighestType, LowestType, Stored };
// Indexed by the page of c_SortType: 0 is COMMAND, 1 FORCE, 2 INTELLIGENCE. The lookup uses at(),
// so any other page throws.
constexpr std::array kSortProps{GeneralPropType::COMMAND, GeneralPropType::FORCE, GeneralPropType::INTELLIGENCE};

std::vector<BagRecord> ListEquipment(GeneralPropType order) {
    auto& equips = data::EquipDataProxy::Inst();
    // Sorted before the copy is taken, so the records carry the order.
    equips.SortEquips(order);
    return {equips.GetEquips().begin(), equips.GetEquips().end()};
}

std::vector<BagRecord> WithoutEmpty(data::ItemList stacks) {
    // Stacks with a count of zero or less may be in the proxy's lists but get no cell.
    std::erase_if(stacks, [](const data::ItemPtr& stack) { return stack->num <= 0; });
    return {stacks.begin(), stacks.end()};
}

std::vector<BagRecord> ListParts(PartsOrder order) {
    data::ItemList parts = ItemDataProxy::Inst().GetParts();
    if (order != PartsOrder::Stored) {
        const int sign = order == PartsOrder::HighestType ? 1 : -1;
        // Sorts by descending key. Types 3 and 5 give 5 first with sign 1; with sign -1 the keys
        // are -3 and -5, so 3 comes first. Quality is not negated, so the better part leads within
        // a type in both orders, and equal parts keep their stored order.
        std::ranges::stable_sort(parts, std::greater{}, [sign](const data::ItemPtr& stack) {
            return std::pair(sign * static_cast<int>(stack->dicVo->ItemType), stack->dicVo->Quality);
        });
    }
    return WithoutEmpty(std::move(parts));
}

std::vector<BagRecord> ListOther() {
    data::ItemList goods = ItemDataProxy::Inst().GetStorageItems();
    // Sellable items follow the storage items; the two lists are joined without sorting.
    std::ranges::copy(ItemDataProxy::Inst().GetCanSellItems(), std::back_inserter(goods));
    return WithoutEmpty(std::move(goods));
}

/// How many of the token its general's next level takes; empty when no general is waiting for it.
std::string GetTokenLine(tables::ItemID token) {
    std::string line;
    for (const data::GeneralPtr& general : data::GeneralDataProxy::Inst().GeneralVos()) {
        if (general->generalDicVo->ExchangeItem.ItemId != token) continue;
        const data::ItemList costs = general->UpgradeCost();
        const auto cost = std::ranges::find(costs, token, &data::ItemVo::itemId);
        // A general whose next level does not cost this token leaves the line as it was. If
        // several generals match, the last one decides.
        if (cost != costs.end()) line = GetL(kNextLevelTakes, (*cost)->num);
    }
    return line;
}

}  // namespace

void UI_BagMain::InitPanel(const std::any& /*args*/) {
    list_Bag->itemRenderer = {this, &UI_BagMain::UpdateBageRender};
}

void UI_BagMain::RegistNotices(bool isRegist) {
    RegistNotice(isRegist, NoticeEvent::BAG_SHOW_EQUIP_UPGRADE, this, &UI_BagMain::ShowEquipUpgradePanel);
    RegistNotice(isRegist, NoticeEvent::BAG_EQUIP_UPGRADE_SUCCESS, this, &UI_BagMain::EquipUpgradeSuccess);
    RegistNotice(isRegist, NoticeEvent::ASSISTANT_EQUIP_AUTO_UPGRADE, this, &UI_BagMain::UpdateBagInfo);
}

void UI_BagMain::RegistListeners(bool isRegist) {
    for (auto* controller : {c_State, c_SortType, c_ShowType}) {
        RegistListener(isRegist, controller->onChanged, this, &UI_BagMain::UpdateBagInfo);
    }
    RegistListener(isRegist, btn_Upgrade->onClick, this, &UI_BagMain::UpgradeSelection);
}

void UI_BagMain::Reset() {
    // The upgrade panel sits on the alert layer, not inside this one, so it has to be taken down
    // separately.
    if (equipUpgradePanel) equipUpgradePanel->HideAndRemoveFromParent();
}

void UI_BagMain::UpdateBagInfo() {
    switch (static_cast<Tab>(c_State->Page())) {
        case Tab::Equipment: records_ = ListEquipment(kSortProps.at(c_SortType->Page())); break;
        case Tab::Parts: records_ = ListParts(static_cast<PartsOrder>(c_ShowType->Page())); break;
        case Tab::Other: records_ = ListOther(); break;
    }
    // records_ is already replaced here, because the renderer reads it by index while the list
    // fills.
    list_Bag->SetItemCount(records_.size());
    list_Bag->ScrollToStart();
    c_Stock->SetPage(records_.empty() ? 1 : 0);
    Select(records_.empty() ? BagRecord{} : records_.front());
}

void UI_BagMain::UpdateBageRender(int index, engine::ui::Object& item) {
    item.Cast<UI_BagRender>().UpdateInfo(records_[index]);
    item.onClick.Add({this, &UI_BagMain::BagRenderClick});
}

void UI_BagMain::BagRenderClick(const engine::ui::EventContext& context) {
    const auto* cell = context.sender->As<UI_BagRender>();
    // A sender that is not a bag cell clears the selection instead of failing.
    Select(cell != nullptr ? cell->bagData : BagRecord{});
}

void UI_BagMain::Select(BagRecord record) {
    selectBagData = std::move(record);
    ShowSelectInfo();
    ShowSelectRender();
}

void UI_BagMain::ShowSelectRender() {
    for (UI_BagRender* cell : list_Bag->Items<UI_BagRender>()) cell->ShowSelect(cell->bagData == selectBagData);
}

void UI_BagMain::ShowSelectInfo() {
    const data::EquipPtr piece = PieceOf(selectBagData);
    const auto* stack = std::get_if<data::ItemPtr>(&selectBagData);
    // Blanked first, because a piece never writes txt_Desc and a stack never writes
    // txt_GeneralName; the last selection's text would stay.
    for (auto* text : {txt_ItemName, txt_Desc, txt_GeneralName}) text->SetText("");
    // These parts make sense for equipment only, so they are hidden for a stack and for an empty
    // selection.
    for (Object* part : std::initializer_list<Object*>{txt_Title, prop_1, prop_2, prop_3, btn_Upgrade}) {
        part->SetVisible(piece != nullptr);
    }
    bagRender->UpdateInfo(selectBagData);
    bagRender->SetVisible(piece || stack != nullptr);
    if (piece) ShowPieceInfo(piece);
    if (stack != nullptr) ShowStackInfo(**stack);
}

void UI_BagMain::ShowPieceInfo(const data::EquipPtr& piece) {
    txt_ItemName->SetText(piece->dicVo->Name);
    prop_1->ShowEquipProp(piece, GeneralPropType::COMMAND);
    prop_2->ShowEquipProp(piece, GeneralPropType::FORCE);
    prop_3->ShowEquipProp(piece, GeneralPropType::INTELLIGENCE);
    const data::GeneralPtr wearer = data::GeneralDataProxy::Inst().GetGeneral(piece->generalId);
    // A piece that no general wears, or whose wearer has no name, shows the kNobody text.
    txt_GeneralName->SetText(wearer && !wearer->name.empty() ? wearer->name : GetL(kNobody));
    // One check drives both the button and c_Cost: when the items do not suffice, the button is
    // disabled and page 1 is shown.
    const bool canPay = ItemDataProxy::Inst().HasEnoughItems(piece->UpgradeCost(), false);
    btn_Upgrade->SetEnabled(canPay);
    c_Cost->SetPage(canPay ? 0 : 1);
}

void UI_BagMain::ShowStackInfo(const data::ItemVo& stack) {
    const tables::ItemDicVo& row = *stack.dicVo;
    txt_ItemName->SetText(row.Name);
    // Only items of type LINGPAI get a second line, with what the next level of their general
    // takes.
    txt_Desc->SetText(row.ItemType == tables::ItemType::LINGPAI ? row.Desc + "\n" + GetTokenLine(row.Id) : row.Desc);
}

void UI_BagMain::ShowEquipUpgradePanel(const data::EquipPtr& equipVo) {
    if (!equipVo) return;
    // Made at the first request, then kept and filled anew by Show.
    if (!equipUpgradePanel) equipUpgradePanel = UI_EquipUpgradePanel::CreateInstance();
    equipUpgradePanel->Show(equipVo);
    shell::GameUIManager::Inst().AddToLayerAndFullScreeen(equipUpgradePanel.Get(), shell::ModuleLayerType::alert);
}

void UI_BagMain::EquipUpgradeSuccess(const data::EquipPtr& equipVo) {
    for (UI_BagRender* cell : list_Bag->Items<UI_BagRender>()) {
        const data::EquipPtr piece = PieceOf(cell->bagData);
        // Matched by keyId and not by pointer, so the notice may carry another object for the same
        // piece.
        if (piece && piece->keyId == equipVo->keyId) {
            cell->UpdateInfo(equipVo);
            cell->ShowSelect(true);
        }
        // Run for every cell, not just the upgraded one, since an upgrade uses up items that other
        // pieces may need as well.
        cell->CheckUpgradeItemIsEnough();
    }
    // Draws the details again so that the properties, the cost and the button follow the new
    // level.
    ShowSelectInfo();
}

}  // namespace screens
