/*
 * Fills one half of an equipment comparison from a piece, or blanks its texts, properties and
 * costs when the piece is null.
 */
#include "screens/general/EquipComparison.h"

#include <fmt/core.h>
#include "data/TextUtl.h"
#include "shell/common/UI_ComEquipProp.h"
#include "shell/common/UI_ComEquipRender.h"
#include "shell/common/UI_ComItemCostRender.h"
#include "shell/common/UI_ComUnitType.h"
#include "tables/EquipDicTable.h"

namespace screens {

void EquipSide::Show(const data::EquipPtr& equip) const {
    state->SetPage(equip ? 1 : 0);
    cell->UpdateEquipRender(equip);
    cell->ShowUpgradeImg();
    // Reads the visibility of the cell's upgrade mark, so it has to come after ShowUpgradeImg.
    upgrade->SetGrayed(!cell->img_Upgrade->IsVisible());
    if (equip) unitType->ShowUnitType(equip->dicVo->UnitType);
    name->SetText(equip ? equip->dicVo->Name : "");
    level->SetText(equip ? data::TextUtl::GetLv(equip->level) : "");

    // The list keeps this renderer after Show returns, so the piece is captured by value. A null
    // piece is never dereferenced here, because the count below is then 0.
    props->itemRenderer = [equip](int index, engine::ui::Object& item) {
        const data::EquipPropVo& prop = *equip->equipPropVos[index];
        auto& row = item.Cast<shell::UI_ComEquipProp>();
        row.txt_PropName->SetText(data::TextUtl::GetEquipPropName(prop.propType));
        row.txt_PropValue->SetText(fmt::format("{:.1f}", prop.addValue));
    };
    props->SetItemCount(equip ? equip->equipPropVos.size() : 0);

    const data::ItemList price = equip ? equip->UpgradeCost() : data::ItemList{};
    costs->itemRenderer = [price](int index, engine::ui::Object& item) {
        item.Cast<shell::UI_ComItemCostRender>().UpdateCost(price[index]);
    };
    costs->SetItemCount(price.size());
}

}  // namespace screens
