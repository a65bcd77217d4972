#pragma once

#include "data/values/Fwd.h"
#include "data/values/IDataVo.h"
#include "tables/BigWeaponDicTable.h"

namespace data {

/// A siege weapon that the player owns.
struct BigWeaponVo final : IDataVo {
    tables::BigWeaponId bigWeaponId{};
    int level = 0;
    const tables::BigWeaponDicVo* dicVo = nullptr;
    int attack = 0;
    ItemPtr useRes;            ///< The cost of one use.
    ItemList upgradeCostList;  ///< The cost of the next level.

    void LoadInit() override;
    [[nodiscard]] bool HasRow() const;
    /// Recomputes attack and costs; follows every change of `level`.
    void UpdateData();

    static void Describe(auto& field) {
        field("bigWeaponId", &BigWeaponVo::bigWeaponId);
        field("level", &BigWeaponVo::level);
    }
};

}  // namespace data
