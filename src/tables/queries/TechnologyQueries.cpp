/*
 * Answers queries on technologies, their levels, the experience for card choices and the study
 * tree. Level rows are indexed by technology when the table is built, while the other lists are
 * filtered afresh on each call. The tables meet in TechnologyId: a technology's id leads to its
 * levels and to its nodes in the tree.
 */
#include "tables/TechnologyDicTable.h"
#include "tables/TechnologyExpDicTable.h"
#include "tables/TechnologyLevelDicTable.h"
#include "tables/TechnologyUnlockDicTable.h"

namespace tables {

const TechnologyDicVo* TechnologyDicTable::GetTechnologyDicVoById(TechnologyId technologyId) const {
    return GetOrDefault(technologyId);
}

TechnologyDicTable::Rows TechnologyDicTable::GetTechnologyDicVoByType(TechnologyType technologyType) const {
    return All([&](const Record& row) { return row.TechType == technologyType; });
}

// Both columns must match; there is no value that stands for every target.
TechnologyDicTable::Rows TechnologyDicTable::GetTechnologyDicVoByTypeAndEffectTarget(TechnologyType technologyType,
                                                                                     int effectTarget) const {
    return All([&](const Record& row) { return row.TechType == technologyType && row.EffectTarget == effectTarget; });
}

TechnologyDicTable::Rows TechnologyDicTable::GetCanStudyTechnologyDicVos() const {
    return All([](const Record& row) { return row.IsGameStudy; });
}

TechnologyDicTable::Rows TechnologyDicTable::GetnaturalTechnologyDicVo() const {
    return All([](const Record& row) { return row.IsNatural; });
}

// Fills the index that both level queries below depend on. It runs after the base constructor,
// when the rows are loaded.
TechnologyLevelDicTable::TechnologyLevelDicTable(const engine::JsonNode& file) : Table(file) {
    for (const Record& row : DataList()) byTechnologyId_.Add(row.TechnologyId, row);
}

// AddValue in the row is already the whole value at that level, so callers must not add up the
// lower levels.
const TechnologyLevelDicVo* TechnologyLevelDicTable::GetTechnologyLevelDicVoByIdAndLevel(TechnologyId technologyId,
                                                                                         int level) const {
    return byTechnologyId_.Find(technologyId, level);
}

TechnologyLevelDicTable::Rows TechnologyLevelDicTable::GetTechnologyLevelDicVosById(TechnologyId technologyId) const {
    return byTechnologyId_.Of(technologyId);
}

// The argument is matched with LevelId, not with the row's own Id. Each Exp counts from the choice
// before, so rows of 10 and 15 put the second choice at 25 in all.
TechnologyExpDicTable::Rows TechnologyExpDicTable::GetTechnologyExpDicVoById(int levelId) const {
    return All([&](const Record& row) { return row.LevelId == levelId; });
}

// The id is that of one level of a node. To start from a technology, use
// GetTechnologyUnlockGroupById.
const TechnologyUnlockDicVo* TechnologyUnlockDicTable::GetTechnologyUnlockDicVoById(int id) const {
    return GetOrDefault(id);
}

// Nothing is sorted here, so the order of study has to come from the order of the rows.
TechnologyUnlockDicTable::Rows TechnologyUnlockDicTable::GetTechnologyUnlockGroupById(TechnologyId technologyId) const {
    return All([&](const Record& row) { return row.TechId == technologyId; });
}

TechnologyUnlockDicTable::Rows TechnologyUnlockDicTable::GetTechnologyUnlockVosByGroup(int group) const {
    return All([&](const Record& row) { return row.Group == group; });
}

}  // namespace tables
