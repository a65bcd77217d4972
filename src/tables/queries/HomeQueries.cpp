/*
 * Serves the home screen's side of the tables: texts, tuning constants, modules, achievements,
 * home levels and buildings. Most queries are a lookup by key or a filter over the rows.
 * GetHomeLevelDicVoByExp instead walks the rows in order and needs them sorted by rising Exp.
 */
#include <iterator>

#include "tables/AchievementDicTable.h"
#include "tables/BuildDicTable.h"
#include "tables/ConfigDicTable.h"
#include "tables/HomeLevelDicTable.h"
#include "tables/LanguageDicTable.h"
#include "tables/ModuleDicTable.h"

namespace tables {

const LanguageDicVo* LanguageDicTable::GetLanguageById(LanID id) const {
    return GetOrDefault(id);
}

const ConfigDicVo* ConfigDicTable::GetConfigDicVoById(ConfigId id) const {
    return GetOrDefault(id);
}

const ModuleDicVo* ModuleDicTable::GetModuleConfigByModuleName(std::string_view moduleName) const {
    return First([&](const Record& row) { return row.ModuleName == moduleName; });
}

const AchievementDicVo* AchievementDicTable::GetAchievementDicVoById(AchievementId achievementId) const {
    return GetOrDefault(achievementId);
}

AchievementDicTable::Rows AchievementDicTable::GetRankAchievementDicVos() const {
    return All([](const Record& row) { return row.IsRank; });
}

const HomeLevelDicVo* HomeLevelDicTable::GetHomeLevelDicVoByLevel(int level) const {
    return First([&](const Record& row) { return row.Level == level; });
}

// Exp is the total at which a level begins. With rows at 0, 100 and 250, 99 gives the first, 100
// the second and 900 the last. Never null: too little experience still gives the first row. The
// test against Back comes first, so std::next is not read past the end.
const HomeLevelDicVo* HomeLevelDicTable::GetHomeLevelDicVoByExp(int exp) const {
    const Record* row = &Front();
    while (row != &Back() && exp >= std::next(row)->Exp) ++row;
    return row;
}

// Compares with every higher Level, so row order does not matter, and a level beyond the top
// counts as the maximum too.
bool HomeLevelDicTable::IsMaxLevel(int level) const {
    return First([&](const Record& row) { return row.Level > level; }) == nullptr;
}

const BuildDicVo* BuildDicTable::GetBuildDicVoById(BuildId buildId) const {
    return GetOrDefault(buildId);
}

// Buildings that are not open are left out, although the name does not say so.
BuildDicTable::Rows BuildDicTable::GetBuildsByBuildType(BuildType buildType) const {
    return All([&](const Record& row) { return row.BuildType == buildType && row.IsOpen; });
}

// Narrows GetBuildsByBuildType further: a special lock keeps a building out however high the
// prosperity is. Reaching UnlockProsperity exactly is enough.
BuildDicTable::Rows BuildDicTable::GetUnlockBuildsByBuildType(BuildType buildType, int prosperity) const {
    return All([&](const Record& row) {
        return row.BuildType == buildType && row.IsOpen && !row.IsSpecialLock && row.UnlockProsperity <= prosperity;
    });
}

}  // namespace tables
