#pragma once

#include <optional>
#include <vector>

#include "data/values/Fwd.h"
#include "tables/LevelDicTable.h"
#include "tables/LevelStepDicTable.h"
#include "tables/ids/TechnologyId.h"

namespace tables {
struct EquipDicVo;
}

namespace battle {

/// What blue units carry and leave behind: the level's and the wave's lists, as the player's technologies shape them.
struct DropTables {
    float equipDropRate = 0;  ///< Percent of the units that carry equipment.
    float buffDropRate = 0;   ///< Percent of the deaths that leave a buff box, in effect rounded up.
    int buffDropNum = 0;      ///< Buff boxes so far in this level.
    int addDropNum = 0;       ///< Buff boxes allowed beyond the level's own number.

    const std::vector<tables::EcsDropBean>* dropBeans = nullptr;  ///< The current wave's.
    std::vector<int> itemDropList;                                ///< Running totals of their weights.
    int totalItemWeight = 0;

    std::vector<tables::EquipDrop> equipDropConfigList;
    std::vector<int> equipDropRateList;  ///< Running totals of their weights.
    int totalEquipWeight = 0;

    std::vector<tables::TechnologyId> unlockBuffTechnologyIds;

    /// Forgets the buff boxes of the last level and reads the chances of this one.
    void BeginLevel(const tables::LevelDicVo& level);
    void CalculateEquipDropRate(const tables::LevelDicVo& level);
    void CalculateBuffDropRate();
    /// Takes a wave's item list; null for no wave.
    void CalculateItemDropRate(const std::vector<tables::EcsDropBean>* stepDropConfig);

    /// Keeps the entries whose type and quality the player has unlocked, and moves weight from each quality to the
    /// next as the player's technologies say.
    static void CalculateLevelDropData(const std::vector<tables::EquipDrop>& equipDrops, std::vector<int>& rateList,
                                       std::vector<tables::EquipDrop>& configList, int& totalWeight);

    /// Each draw may give nothing.
    [[nodiscard]] data::ItemPtr DrawItem() const;
    [[nodiscard]] const tables::EquipDicVo* DrawEquip() const;
    /// Counts the box against the level's limit.
    [[nodiscard]] std::optional<tables::TechnologyId> DrawBuff(const tables::LevelDicVo& level);
};

}  // namespace battle
