#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tables/ItemBean.h"
#include "tables/Table.h"
#include "tables/ids/LanID.h"

namespace tables {

/// A piece of equipment that enemies may carry.
struct EquipDrop {
    int Id = 0;
    int Weight = 0;

    static constexpr std::string_view kSchemaName = "equip.EquipDrop";
    static void Describe(auto& field) {
        field("id", &EquipDrop::Id);
        field("weight", &EquipDrop::Weight);
    }
};

/// A piece of equipment for a first clear.
struct EquipReward {
    int Id = 0;
    int Num = 0;  ///< Not counted: each entry grants one piece.

    static constexpr std::string_view kSchemaName = "equip.EquipReward";
    static void Describe(auto& field) {
        field("id", &EquipReward::Id);
        field("num", &EquipReward::Num);
    }
};

/// One battle of the campaign.
struct LevelDicVo {
    int Id = 0;  ///< Grows along the table, from 1.
    std::string Name;
    int LevelId = 0;  ///< The group under which its waves and experience thresholds are filed.
    int ChapterId = 0;
    int SceneId = 0;
    int Hp = 0;             ///< Base hit points of the gate.
    int MinEquipLvAdd = 0;  ///< Lowest level of the equipment it grants.
    int MaxEquipLvAdd = 0;  ///< Highest level of the equipment it grants.
    int MaxBuffNum = 0;     ///< Base cap on buff boxes in one run.
    std::vector<EquipDrop> DropConfig;
    std::vector<ItemBean> Rewards;          ///< First clear only.
    std::vector<EquipReward> EquipRewards;  ///< First clear only.
    float FirstStepTime = 0;                ///< Seconds until the first wave.
    std::string AttHeadIcon;
    LanID AttLanId{};          ///< The enemy's speech at the first wave; 0 for none.
    float DefendStepTime = 0;  ///< Seconds until reinforcement begins; with 0 it never does.
    LanID DefLanId{};          ///< The defenders' speech at that moment; 0 for none.
    LanID UnlockLanId{};       ///< The tip after the first clear; 0 for none.

    static constexpr std::string_view kSchemaName = "LevelDicVo";
    static void Describe(auto& field) {
        field("id", &LevelDicVo::Id);
        field("name", &LevelDicVo::Name);
        field("levelId", &LevelDicVo::LevelId);
        field("chapterId", &LevelDicVo::ChapterId);
        field("sceneId", &LevelDicVo::SceneId);
        field("hp", &LevelDicVo::Hp);
        field("minEquipLvAdd", &LevelDicVo::MinEquipLvAdd);
        field("maxEquipLvAdd", &LevelDicVo::MaxEquipLvAdd);
        field("maxBuffNum", &LevelDicVo::MaxBuffNum);
        field("dropConfig", &LevelDicVo::DropConfig);
        field("rewards", &LevelDicVo::Rewards);
        field("equipRewards", &LevelDicVo::EquipRewards);
        field("firstStepTime", &LevelDicVo::FirstStepTime);
        field("attHeadIcon", &LevelDicVo::AttHeadIcon);
        field("attLanId", &LevelDicVo::AttLanId);
        field("defendStepTime", &LevelDicVo::DefendStepTime);
        field("defLanId", &LevelDicVo::DefLanId);
        field("unlockLanId", &LevelDicVo::UnlockLanId);
    }
};

/// The levels, in the order of play.
class LevelDicTable : public Table<LevelDicVo> {
public:
    static constexpr std::string_view kName = "LevelDicTable";
    using Table::Table;

    [[nodiscard]] const LevelDicVo* GetLevelDicVoById(int id) const;
    [[nodiscard]] const LevelDicVo* GetLevelDicVoByLevelId(int levelId) const;
    [[nodiscard]] Rows GetChapterLevelDicVos(int chapterId) const;
    /// The row before that level; null for the first and for an unknown id.
    [[nodiscard]] const LevelDicVo* GetLeftLevelDicVo(int id) const;
    /// The row after that level; null for the last and for an unknown id.
    [[nodiscard]] const LevelDicVo* GetRightLevelDicVo(int id) const;
    /// Never null: throws on an empty table.
    [[nodiscard]] const LevelDicVo* GetFirstLevelDicVo() const;
    /// Never null: throws on an empty table.
    [[nodiscard]] const LevelDicVo* GetLastLevelDicVo() const;
};

}  // namespace tables
