/*
 * Runs the lookups of the table classes on tiny tables written as JSON and checks which rows come
 * back. Make builds a table from the text, and Id, Level and Ids boil the returned row pointers
 * down to integers that are easy to compare and to print. Several tables list their rows out of
 * order, so a lookup that sorted them would fail here. The test of empty tables takes another way:
 * it loads the shared tables and asks DicManager for them.
 */
#include <set>

#include "support/RuntimeTest.h"
#include "support/TestTables.h"

namespace tables {
namespace {

using test::Replace;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Stands for a null row. No row below has an id or a level of -1, so the two cannot be confused.
constexpr int kNone = -1;

class Queries : public test::RuntimeTest {
protected:
    template <class TableClass>
    static TableClass Make(std::string_view rows) {
        // The document is a temporary that dies with this statement, so a table must own whatever
        // it keeps of the JSON.
        return TableClass(engine::JsonDocument(Replace<TableClass>(rows).apply({})).Root());
    }

    static int Id(const auto* row) { return row != nullptr ? static_cast<int>(row->Id) : kNone; }
    static int Level(const auto* row) { return row != nullptr ? row->Level : kNone; }
    static std::vector<int> Ids(const auto& rows) {
        std::vector<int> ids;
        ids.reserve(rows.size());
        // The order of the rows is kept, so ElementsAre checks the order of a result as well as
        // its content.
        for (const auto* row : rows) ids.push_back(Id(row));
        return ids;
    }
};

TEST_F(Queries, LevelsFollowTheFileAndNotTheirIds) {
    const auto levels = Make<LevelDicTable>(R"([{"id": 1, "levelId": 7, "chapterId": 1},
        {"id": 5, "levelId": 7, "chapterId": 2}, {"id": 3, "levelId": 8, "chapterId": 1}])");
    // The file order is 1, 5, 3, so the right neighbour of 5 is 3, although 3 is the smaller id.
    // Past either end, and for the unknown id 2, the answer is null.
    EXPECT_EQ(Id(levels.GetRightLevelDicVo(5)), 3);
    EXPECT_EQ(Id(levels.GetLeftLevelDicVo(3)), 5);
    EXPECT_EQ(Id(levels.GetLeftLevelDicVo(1)), kNone);
    EXPECT_EQ(Id(levels.GetRightLevelDicVo(3)), kNone);
    EXPECT_EQ(Id(levels.GetRightLevelDicVo(2)), kNone);
    EXPECT_EQ(Id(levels.GetLastLevelDicVo()), 3);
    // Rows 1 and 5 share level 7, and the earlier row wins.
    EXPECT_EQ(Id(levels.GetLevelDicVoByLevelId(7)), 1);
    EXPECT_THAT(Ids(levels.GetChapterLevelDicVos(1)), ElementsAre(1, 3));
}

TEST_F(Queries, IndexedLevelRowsKeepTheFirstMatchAndTheFileOrder) {
    const auto generals = Make<GeneralLevelDicTable>(R"([{"id": 9, "generalId": 5, "level": 3},
        {"id": 2, "generalId": 6, "level": 3}, {"id": 1, "generalId": 5, "level": 3}])");
    // Rows 9 and 1 both match, and the one that comes first in the file is returned, not the one
    // with the smaller id.
    EXPECT_EQ(Id(generals.GetGenralLevelDicByIdAnLevel(5, 3)), 9);
    EXPECT_EQ(Id(generals.GetGenralLevelDicByIdAnLevel(5, 4)), kNone);
    EXPECT_THAT(Ids(generals.GetGeneralLevelDicVos(5)), ElementsAre(9, 1));
    EXPECT_THAT(generals.GetGeneralLevelDicVos(7), IsEmpty());
}

TEST_F(Queries, RanksAreHeldFromTheirThresholdOn) {
    const auto ranks = Make<GeneralOfficialDicTable>(R"([{"level": 1, "exploit": 50}, {"level": 2, "exploit": 100}])");
    const auto world = Make<WorldOfficialDicTable>(R"([{"level": 1, "honor": 50}, {"level": 2, "honor": 100}])");
    // Columns are the total, the rank held and the rank that comes next. A threshold counts as
    // reached when it is met exactly: 49 holds nothing, 50 holds rank 1. The first entry spells
    // out its type and the others take theirs from it.
    for (const auto [total, held, next] : {std::array{49, kNone, 1}, {50, 1, 2}, {99, 1, 2}, {100, 2, kNone}}) {
        EXPECT_EQ(Level(ranks.GetCurrentGeneralOfficialDicVo(total)), held) << total;
        EXPECT_EQ(Level(ranks.GetNextGeneralOfficialDicVo(total)), next) << total;
        // The world ranks fall back to their first row below the first threshold, so 49 gives rank
        // 1 where the general ranks give null.
        EXPECT_EQ(Level(world.GetCurrentOfficialDicVo(total)), std::max(held, 1)) << total;
        EXPECT_EQ(Level(world.GetNextOfficialDicVo(total)), next) << total;
    }
}

TEST_F(Queries, StepsAreNotSorted) {
    const auto homes = Make<HomeLevelDicTable>(R"([{"id": 1, "level": 1, "exp": 10}, {"id": 2, "level": 3, "exp": 300},
        {"id": 3, "level": 2, "exp": 100}])");
    EXPECT_EQ(Id(homes.GetHomeLevelDicVoByExp(-5)), 1);
    // The rows are walked in file order up to the first one whose exp is not reached. For 200 that
    // is row 2 with 300, so row 1 is the answer, though row 3 needs only 100. With 300 the walk
    // gets through to row 3.
    EXPECT_EQ(Id(homes.GetHomeLevelDicVoByExp(200)), 1);
    EXPECT_EQ(Id(homes.GetHomeLevelDicVoByExp(300)), 3);
    EXPECT_TRUE(homes.IsMaxLevel(3));
    EXPECT_FALSE(homes.IsMaxLevel(2));

    const auto steps = Make<FightCOEDicTable>(R"([{"id": 1, "armyNum": 100, "COE": 10},
        {"id": 2, "armyNum": 1000, "COE": 30}, {"id": 3, "armyNum": 500, "COE": 20}])");
    EXPECT_EQ(steps.GetCOEValue(100), 10);
    // The first row whose armyNum is at least the given number decides: 101 passes over 100 and
    // stops at 1000, which gives 30. Beyond every row, as with 2000, the last row is used.
    EXPECT_EQ(steps.GetCOEValue(101), 30);
    EXPECT_EQ(steps.GetCOEValue(2000), 20);
}

TEST_F(Queries, ThoseThatNeedARowFailOnAnEmptyTable) {
    test::LoadTables();
    const DicManager& tables = DicManager::Inst();
    EXPECT_THROW((void)tables.HomeLevelDicTable().GetHomeLevelDicVoByExp(0), engine::Error);
    EXPECT_THROW((void)tables.LevelDicTable().GetFirstLevelDicVo(), engine::Error);
    EXPECT_THROW((void)tables.LevelDicTable().GetLastLevelDicVo(), engine::Error);
    EXPECT_THROW((void)tables.FightCOEDicTable().GetCOEValue(1), engine::Error);
    EXPECT_THROW((void)tables.CityArmyDicTable().GetRandomCityArmyDicVoByGroup({}), engine::Error);
    // Its fallback to the first row needs a first row, hence an error here instead of null.
    EXPECT_THROW((void)tables.WorldOfficialDicTable().GetCurrentOfficialDicVo(0), engine::Error);
}

TEST_F(Queries, AGarrisonIsAnyOfItsGroupOrElseTheFirst) {
    const auto armies = Make<CityArmyDicTable>(R"([{"configId": 1, "groupId": 11}, {"configId": 2, "groupId": 12},
        {"configId": 3, "groupId": 12}])");
    std::set<int> drawn;
    // If both rows of the group are equally likely, 40 draws miss one of them about once in 550
    // billion runs. The set sorts the ids, so the order of the draws does not matter.
    for (int i = 0; i < 40; ++i) drawn.insert(armies.GetRandomCityArmyDicVoByGroup(ArmyConfigGroupId::ID_12)->ConfigId);
    EXPECT_THAT(drawn, ElementsAre(2, 3));
    // No row has this group, so the first row of the table stands in, although its group is 11.
    EXPECT_EQ(armies.GetRandomCityArmyDicVoByGroup(ArmyConfigGroupId::ID_13)->ConfigId, 1);
}

TEST_F(Queries, FiltersCheckEveryCondition) {
    const auto items = Make<ItemDicTable>(R"([{"id": 1, "itemType": 1}, {"id": 2, "itemType": 2, "sell": true},
        {"id": 3, "itemType": 3, "sell": true}, {"id": 4, "itemType": 1, "sell": true}])");
    // Row 1 is not marked for sale, and row 3 is marked but has an item type that is left out.
    EXPECT_THAT(Ids(items.GetCanSellItems()), ElementsAre(2, 4));

    const auto generals =
        Make<GeneralDicTable>(R"([{"id": 1, "UnlockProsperity": 199}, {"id": 2, "UnlockProsperity": 500},
        {"id": 3, "UnlockProsperity": 200}, {"id": 4, "UnlockProsperity": 501}])");
    // Both bounds are inclusive: 200 and 500 are in, 199 and 501 are out.
    EXPECT_THAT(Ids(generals.GetGeneralDicVosByPrestige(200, 500)), ElementsAre(2, 3));
    EXPECT_THAT(Ids(generals.GetUnlockGeneralDicVos(200)), ElementsAre(1, 3));

    const auto builds = Make<BuildDicTable>(R"([{"id": 1, "buildType": 1, "isOpen": true, "unlockProsperity": 100},
        {"id": 2, "buildType": 1, "isOpen": true, "unlockProsperity": 101}, {"id": 3, "buildType": 1},
        {"id": 4, "buildType": 1, "isOpen": true, "isSpecialLock": true}, {"id": 5, "buildType": 2, "isOpen": true}])");
    EXPECT_THAT(Ids(builds.GetBuildsByBuildType(BuildType::NEI_ZHENG)), ElementsAre(1, 2, 4));
    // Of the three open rows of this type, row 2 misses the limit by one and row 4 has the special
    // lock. The plain lookup above ignores both conditions.
    EXPECT_THAT(Ids(builds.GetUnlockBuildsByBuildType(BuildType::NEI_ZHENG, 100)), ElementsAre(1));

    const auto cards = Make<TechnologyDicTable>(R"([{"id": 1, "techType": 6, "effectTarget": 1},
        {"id": 2, "techType": 6, "effectTarget": 11}, {"id": 3, "techType": 5, "effectTarget": 11}])");
    EXPECT_THAT(Ids(cards.GetTechnologyDicVoByTypeAndEffectTarget(TechnologyType::DanJu, 11)), ElementsAre(2));
}

}  // namespace
}  // namespace tables
