/*
 * Answers the battle's questions to its tables: units, levels, waves, fights, garrisons and
 * skills. Lookups by key go through GetOrDefault, searches on other columns through First, and
 * filters through All. The pointers that come back refer to rows held by the table, so they must
 * not outlive it. Some answers depend on the order of the rows, above all the neighbours of a
 * level and the army size steps.
 */
#include <iterator>

#include "engine/core/Instance.h"
#include "engine/core/Random.h"
#include "tables/ChapterDicTable.h"
#include "tables/CityArmyDicTable.h"
#include "tables/EcsUnitDicTable.h"
#include "tables/FightCOEDicTable.h"
#include "tables/FightDicTable.h"
#include "tables/LevelDicTable.h"
#include "tables/LevelStepDicTable.h"
#include "tables/SkillDicTable.h"
#include "tables/UnitDicTable.h"

namespace tables {

const EcsUnitDicVo* EcsUnitDicTable::GetEcsUnitDicVoById(UnitId unitId) const {
    return GetOrDefault(unitId);
}

EcsUnitDicTable::Rows EcsUnitDicTable::GetEcsUnitDicVosByForceType(ForceType forceType) const {
    return All([&](const Record& row) { return row.ForeType == forceType; });
}

const LevelDicVo* LevelDicTable::GetLevelDicVoById(int id) const {
    return GetOrDefault(id);
}

// Searches the LevelId column, not the row's key as GetLevelDicVoById does. If rows share a
// LevelId, the first one wins.
const LevelDicVo* LevelDicTable::GetLevelDicVoByLevelId(int levelId) const {
    return First([&](const Record& row) { return row.LevelId == levelId; });
}

LevelDicTable::Rows LevelDicTable::GetChapterLevelDicVos(int chapterId) const {
    return All([&](const Record& row) { return row.ChapterId == chapterId; });
}

// The neighbour is the row before in table order, not the row with id - 1, so gaps in the ids do
// no harm. Null means either an unknown id or the first row. The check against Front must come
// before std::prev, which would otherwise step out of the rows.
const LevelDicVo* LevelDicTable::GetLeftLevelDicVo(int id) const {
    const Record* row = GetOrDefault(id);
    return row != nullptr && row != &Front() ? std::prev(row) : nullptr;
}

// Mirrors GetLeftLevelDicVo: null for an unknown id or for the last row.
const LevelDicVo* LevelDicTable::GetRightLevelDicVo(int id) const {
    const Record* row = GetOrDefault(id);
    return row != nullptr && row != &Back() ? std::next(row) : nullptr;
}

const LevelDicVo* LevelDicTable::GetFirstLevelDicVo() const {
    return &Front();
}

const LevelDicVo* LevelDicTable::GetLastLevelDicVo() const {
    return &Back();
}

const ChapterDicVo* ChapterDicTable::GetChapterDicVoById(int chapterId) const {
    return GetOrDefault(chapterId);
}

LevelStepDicTable::Rows LevelStepDicTable::GetLevelStepDicVoByLevelId(int levelId) const {
    return All([&](const Record& row) { return row.LevelId == levelId; });
}

const FightDicVo* FightDicTable::GetFightDicVoByLevel(int level) const {
    return First([&](const Record& row) { return row.Level == level; });
}

bool FightDicTable::HasFightDicVo(int level) const {
    return GetFightDicVoByLevel(level) != nullptr;
}

// ArmyNum is the inclusive upper end of a step, and rows must be sorted by it, rising. With steps
// at 10 and 20, an army of 10 takes the first, 11 the second, and 25 falls past the end and keeps
// the last row's value.
int FightCOEDicTable::GetCOEValue(int armyNum) const {
    const Record* step = First([&](const Record& row) { return row.ArmyNum >= armyNum; });
    return step != nullptr ? step->COE : Back().COE;
}

// An unknown group yields the table's first row instead of null, and then no random number is
// drawn. The index relies on Range leaving out its upper bound: a group of 3 must give 0, 1 or 2.
const CityArmyDicVo* CityArmyDicTable::GetRandomCityArmyDicVoByGroup(ArmyConfigGroupId groupId) const {
    const Rows group = All([&](const Record& row) { return row.GroupId == groupId; });
    if (group.empty()) return &Front();
    return group[engine::Instance<engine::Random>().Range(0, static_cast<int>(group.size()))];
}

const UnitDicVo* UnitDicTable::GetUnitDicVoById(UnitId id) const {
    return GetOrDefault(id);
}

const SkillDicVo* SkillDicTable::GetSkillDicVoBySkillId(SkillId skillId) const {
    return GetOrDefault(skillId);
}

}  // namespace tables
