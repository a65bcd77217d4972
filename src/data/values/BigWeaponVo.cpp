/*
 * Links a siege weapon to its table row and derives attack and costs from its level.
 */
#include "data/values/BigWeaponVo.h"

#include "data/ItemUtl.h"
#include "data/Rows.h"
#include "data/Saturate.h"

namespace data {

void BigWeaponVo::LoadInit() {
    dicVo = Tables().BigWeaponDicTable().GetBigWeaponDicVoById(bigWeaponId);
    // Without a row there is nothing to compute from, so the derived values stay as they were.
    if (dicVo != nullptr) UpdateData();
}

bool BigWeaponVo::HasRow() const {
    return Tables().BigWeaponDicTable().GetBigWeaponDicVoById(bigWeaponId) != nullptr;
}

void BigWeaponVo::UpdateData() {
    const tables::BigWeaponDicVo& row = Linked(dicVo);
    // At level 2, attack is computed for level 2 but both costs for level 3.
    const int nextLevel = SaturatingAdd(level, 1);
    attack = GrowByLevel(row.Attack, row.AttackAdd, level);
    useRes = ItemUtl::ParseCondition(row.UseRes, &row.UseResAdd, nextLevel);
    upgradeCostList = ItemUtl::ParseCondition(row.UpgradeCost, row.UpgradeCostAdd, nextLevel);
}

}  // namespace data
