#pragma once

#include <span>
#include "screens/general/EquipComparison.h"
#include "screens/general/UI_EquipChangePanelBase.h"
#include "tables/ids/EquipType.h"
#include "tables/ids/SkillEffectType.h"

namespace screens {

/// Picks the piece for one slot. `Show` takes the candidates, a `data::EquipList`.
class UI_EquipChangePanel : public EquipComparison<UI_EquipChangePanelBase> {
public:
    void InitPanel(const std::any& args) override;
    void RegistListeners(bool isRegist) override;

    /// Follows `Show`: offers the filters of that kind of equipment, and lists all candidates.
    void ShowEquipType(tables::EquipType equipType);

private:
    void UpdateSortType(int index, engine::ui::Object& tab);
    void SortTypeClick(engine::ui::EventContext& context);
    void SortEquipByType(tables::SkillEffectType propType);
    [[nodiscard]] data::EquipList GetEquipByPropType(tables::SkillEffectType propType) const;
    void UpdateEquiplList();
    void UpdateEquipRender(int index, engine::ui::Object& item);
    void SelectEquip(const data::EquipPtr& equipVo);

    void UpgradeEquip1() { Upgrade(currentEquipVo); }
    void UpgradeEquip2() { Upgrade(selectEquipVo); }
    void Upgrade(const data::EquipPtr& equipVo);

    data::EquipList equipList;
    data::EquipList showEquipList;  ///< Filtered and sorted; the empty cell follows them.
    std::span<const tables::SkillEffectType> sortTypeList;
};

}  // namespace screens
