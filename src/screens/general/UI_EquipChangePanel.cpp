/*
 * Lists the candidates for one equipment slot and lets the player filter, select and upgrade them.
 * ShowEquipType picks the tabs for the slot and applies the first. Each filter builds
 * showEquipList from equipList, sorts it, redraws the cells and selects the first piece. The
 * choice is held in selectEquipVo, which the second half of the comparison and the marks on the
 * cells follow.
 */
#include "screens/general/UI_EquipChangePanel.h"

#include <algorithm>
#include <array>
#include "data/TextUtl.h"
#include "data/proxies/EquipDataProxy.h"
#include "data/values/EquipVo.h"
#include "shell/common/UI_ComEquipRender.h"
#include "tables/LanguageUtl.h"

namespace screens {

using shell::UI_ComEquipRender;
using tables::SkillEffectType;

namespace {

constexpr auto kAllTitle = tables::LanID::ID_1000049;

// Not a property but the filter that lets all candidates through.
constexpr auto kAll = SkillEffectType::ID_0;
constexpr auto kAttackSpeed = SkillEffectType::ID_1;
constexpr auto kAttack = SkillEffectType::ID_2;
constexpr auto kHp = SkillEffectType::ID_4;
constexpr auto kCriticalRate = SkillEffectType::ID_5;
constexpr auto kCriticalHit = SkillEffectType::ID_6;

// The filters, in the order of their tabs.
constexpr std::array sortTypeList_wuqi{kAll, kAttack, kHp, kAttackSpeed, kCriticalRate};
constexpr std::array sortTypeList_yifu{kAll, kHp, kAttackSpeed, kCriticalHit};
constexpr std::array sortTypeList_toukui = sortTypeList_yifu;
constexpr std::array sortTypeList_kuzi = sortTypeList_yifu;

// The spans point at the constant arrays above, which live as long as the program, so the panel
// can keep one. A type without its own case gets the last set.
std::span<const SkillEffectType> FiltersOf(tables::EquipType equipType) {
    switch (equipType) {
        case tables::EquipType::WEAPON: return sortTypeList_wuqi;
        case tables::EquipType::CLOTH: return sortTypeList_yifu;
        case tables::EquipType::HAT: return sortTypeList_toukui;
        default: return sortTypeList_kuzi;
    }
}

float TotalOf(const data::EquipVo& equip, SkillEffectType propType) {
    switch (propType) {
        case kAttackSpeed: return equip.attSpeedAdd;
        case kAttack: return equip.attAdd;
        case kHp: return equip.hpAdd;
        case kCriticalRate: return equip.criticalRateAdd;
        case kCriticalHit: return equip.criticalHitRateAdd;
        // Reached for kAll, which gives all pieces the same sort key.
        default: return 0;
    }
}

}  // namespace

void UI_EquipChangePanel::InitPanel(const std::any& args) {
    equipList = ArgumentAs<data::EquipList>(args);
    list_Equip->itemRenderer = {this, &UI_EquipChangePanel::UpdateEquipRender};
    list_SortType->itemRenderer = {this, &UI_EquipChangePanel::UpdateSortType};
}

void UI_EquipChangePanel::RegistListeners(bool isRegist) {
    EquipComparison::RegistListeners(isRegist);
    RegistListener(isRegist, img_Upgrade1->onClick, this, &UI_EquipChangePanel::UpgradeEquip1);
    RegistListener(isRegist, img_Upgrade2->onClick, this, &UI_EquipChangePanel::UpgradeEquip2);
}

void UI_EquipChangePanel::ShowEquipType(tables::EquipType equipType) {
    sortTypeList = FiltersOf(equipType);
    list_SortType->SetItemCount(sortTypeList.size());
    list_SortType->SetSelectedIndex(0);
    list_SortType->ScrollToStart();
    // front() needs a set that is not empty, which holds for the arrays above. They all begin with
    // kAll, so the panel opens with the full list.
    SortEquipByType(sortTypeList.front());
}

void UI_EquipChangePanel::UpdateSortType(int index, engine::ui::Object& tab) {
    const SkillEffectType propType = sortTypeList[index];
    tab.SetText(propType == kAll ? tables::LanguageUtl::GetL(kAllTitle) : data::TextUtl::GetEquipPropName(propType));
    // The tab carries its own filter, and SortTypeClick reads it back from there. The cast in that
    // method needs exactly this type.
    tab.Data() = propType;
    tab.onClick.Add({this, &UI_EquipChangePanel::SortTypeClick});
}

void UI_EquipChangePanel::SortTypeClick(engine::ui::EventContext& context) {
    SortEquipByType(std::any_cast<SkillEffectType>(context.sender->Data()));
}

void UI_EquipChangePanel::SortEquipByType(SkillEffectType propType) {
    showEquipList = GetEquipByPropType(propType);
    // Highest value first; values of 5, 9 and 5 become 9, 5 and 5, with the two fives in their
    // former order. Under kAll the keys are equal, so the stable sort keeps the order of the
    // candidates.
    std::ranges::stable_sort(showEquipList, std::greater(),
                             [propType](const data::EquipPtr& equip) { return TotalOf(*equip, propType); });
    UpdateEquiplList();
    // Follows the redraw, because SelectEquip compares the pieces that the cells hold by then.
    SelectEquip(showEquipList.empty() ? nullptr : showEquipList.front());
}

data::EquipList UI_EquipChangePanel::GetEquipByPropType(SkillEffectType propType) const {
    // Works on a copy, so equipList stays whole for the next tab.
    data::EquipList matching = equipList;
    if (propType == kAll) return matching;
    std::erase_if(matching, [propType](const data::EquipPtr& equip) {
        return std::ranges::count(equip->equipPropVos, propType, &data::EquipPropVo::propType) == 0;
    });
    return matching;
}

void UI_EquipChangePanel::UpdateEquiplList() {
    c_Candidates->SetPage(showEquipList.empty() ? 1 : 0);
    // One cell more than there are pieces: with 3 pieces the cell at index 3 gets null, and
    // choosing it stands for taking the worn piece off. An empty list still has that cell.
    list_Equip->SetItemCount(showEquipList.size() + 1);
    list_Equip->ScrollToStart();
}

void UI_EquipChangePanel::UpdateEquipRender(int index, engine::ui::Object& item) {
    auto& cell = item.Cast<UI_ComEquipRender>();
    cell.UpdateEquipRender(index < std::ssize(showEquipList) ? showEquipList[index] : nullptr);
    cell.ShowUpgradeImg();
    cell.AddRenderClick({this, &UI_EquipChangePanel::SelectEquip});
}

void UI_EquipChangePanel::SelectEquip(const data::EquipPtr& equipVo) {
    selectEquipVo = equipVo;
    ShowSelectEquipInfo();
    // Compares pointers, so two pieces with the same values are still told apart.
    for (auto* cell : list_Equip->Items<UI_ComEquipRender>()) cell->ShowSelectImg(cell->equipVo == selectEquipVo);
}

void UI_EquipChangePanel::Upgrade(const data::EquipPtr& equipVo) {
    // An empty half has no piece to upgrade, and a refused upgrade leaves the panel as it is and
    // sends no notice.
    if (!equipVo || !data::EquipDataProxy::Inst().UpgradeEquip(equipVo, false)) return;
    for (auto* cell : list_Equip->Items<UI_ComEquipRender>()) {
        if (cell->equipVo == equipVo) cell->UpdateEquipRender(equipVo);
        cell->ShowUpgradeImg();
    }
    // Both halves are redrawn, whichever piece was upgraded. The list is not sorted again, so the
    // piece keeps its place until a filter is next applied.
    UpdateCurrentEquipInfo();
    ShowSelectEquipInfo();
    SendNotice(frame::NoticeEvent::GENERAL_EQUIP_UPGRADE);
}

}  // namespace screens
