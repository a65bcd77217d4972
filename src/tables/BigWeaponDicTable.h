#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tables/ItemBean.h"
#include "tables/Table.h"
#include "tables/ids/BigWeaponId.h"

namespace tables {

/// A siege weapon.
struct BigWeaponDicVo {
    BigWeaponId Id{};
    std::string Name;
    std::string Icon;
    int Attack = 0;      ///< At level 1.
    int AttackAdd = 0;   ///< For each level above 1.
    ItemBean UseRes;     ///< The price of one use.
    ItemBean UseResAdd;  ///< What each level adds to that count.
    float AttackCD = 0;
    std::vector<ItemBean> UpgradeCost;     ///< The price of level 1.
    std::vector<ItemBean> UpgradeCostAdd;  ///< What each further level adds to it, matched by item.
    std::string Desc;

    static constexpr std::string_view kSchemaName = "BigWeaponDicVo";
    static void Describe(auto& field) {
        field("id", &BigWeaponDicVo::Id);
        field("name", &BigWeaponDicVo::Name);
        field("icon", &BigWeaponDicVo::Icon);
        field("attack", &BigWeaponDicVo::Attack);
        field("attackAdd", &BigWeaponDicVo::AttackAdd);
        field("useRes", &BigWeaponDicVo::UseRes);
        field("useResAdd", &BigWeaponDicVo::UseResAdd);
        field("attackCD", &BigWeaponDicVo::AttackCD);
        field("upgradeCost", &BigWeaponDicVo::UpgradeCost);
        field("upgradeCostAdd", &BigWeaponDicVo::UpgradeCostAdd);
        field("desc", &BigWeaponDicVo::Desc);
    }
};

/// The siege weapons.
class BigWeaponDicTable : public Table<BigWeaponDicVo> {
public:
    static constexpr std::string_view kName = "BigWeaponDicTable";
    using Table::Table;

    [[nodiscard]] const BigWeaponDicVo* GetBigWeaponDicVoById(BigWeaponId bigWeaponId) const;
};

}  // namespace tables
