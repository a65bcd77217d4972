#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tables/Table.h"
#include "tables/ids/ItemID.h"

namespace tables {

/// One yield of an idle battle.
struct HookReward {
    ItemID Id{};
    float Ratio = 0;  ///< Amount per minute and per general placed.

    static constexpr std::string_view kSchemaName = "fight.HookReward";
    static void Describe(auto& field) {
        field("id", &HookReward::Id);
        field("ratio", &HookReward::Ratio);
    }
};

/// A chapter and its idle ("hook") battle, whose four options last 15, 60, 120 and 240 minutes.
struct ChapterDicVo {
    int Id = 0;
    std::string Name;
    int LevelId = 0;
    int ChapterId = 0;
    int SceneId = 0;
    int Hp = 0;
    int MinEquipLvAdd = 0;
    int MaxEquipLvAdd = 0;
    int MaxBuffNum = 0;
    int GeneralLevel = 0;  ///< Lowest average level of the generals sent to the idle battle.
    int HookLevelId = 0;   ///< The LevelId of the level whose equipment the idle battle yields.
    std::vector<HookReward> HookItemRewards1;
    std::vector<HookReward> HookItemRewards2;
    std::vector<HookReward> HookItemRewards3;
    std::vector<HookReward> HookItemRewards4;
    std::vector<int> HookEquipRewards;
    float HookEquipRewardAdd1 = 0;  ///< Pieces per minute and per general placed.
    float HookEquipRewardAdd2 = 0;
    float HookEquipRewardAdd3 = 0;
    float HookEquipRewardAdd4 = 0;

    static constexpr std::string_view kSchemaName = "ChapterDicVo";
    static void Describe(auto& field) {
        field("id", &ChapterDicVo::Id);
        field("name", &ChapterDicVo::Name);
        field("levelId", &ChapterDicVo::LevelId);
        field("chapterId", &ChapterDicVo::ChapterId);
        field("sceneId", &ChapterDicVo::SceneId);
        field("hp", &ChapterDicVo::Hp);
        field("minEquipLvAdd", &ChapterDicVo::MinEquipLvAdd);
        field("maxEquipLvAdd", &ChapterDicVo::MaxEquipLvAdd);
        field("maxBuffNum", &ChapterDicVo::MaxBuffNum);
        field("generalLevel", &ChapterDicVo::GeneralLevel);
        field("hookLevelId", &ChapterDicVo::HookLevelId);
        field("hookItemRewards1", &ChapterDicVo::HookItemRewards1);
        field("hookItemRewards2", &ChapterDicVo::HookItemRewards2);
        field("hookItemRewards3", &ChapterDicVo::HookItemRewards3);
        field("hookItemRewards4", &ChapterDicVo::HookItemRewards4);
        field("hookEquipRewards", &ChapterDicVo::HookEquipRewards);
        field("hookEquipRewardAdd1", &ChapterDicVo::HookEquipRewardAdd1);
        field("hookEquipRewardAdd2", &ChapterDicVo::HookEquipRewardAdd2);
        field("hookEquipRewardAdd3", &ChapterDicVo::HookEquipRewardAdd3);
        field("hookEquipRewardAdd4", &ChapterDicVo::HookEquipRewardAdd4);
    }
};

/// The chapters of the campaign.
class ChapterDicTable : public Table<ChapterDicVo> {
public:
    static constexpr std::string_view kName = "ChapterDicTable";
    using Table::Table;

    [[nodiscard]] const ChapterDicVo* GetChapterDicVoById(int chapterId) const;
};

}  // namespace tables
