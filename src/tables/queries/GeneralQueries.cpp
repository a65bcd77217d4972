/*
 * Looks up generals, their levels and the ranks that generals and the player earn. Level rows are
 * indexed by general once, in the constructor, and later queries read that index instead of
 * scanning the table. Ranks are found by threshold: the current one is the last row reached, the
 * next one the first row not yet reached, so rank rows must be sorted by rising threshold.
 */
#include "tables/GeneralDicTable.h"
#include "tables/GeneralLevelDicTable.h"
#include "tables/GeneralOfficialDicTable.h"
#include "tables/WorldOfficialDicTable.h"

namespace tables {

const GeneralDicVo* GeneralDicTable::GetGenralDicById(int id) const {
    return GetOrDefault(id);
}

GeneralDicTable::Rows GeneralDicTable::GetFirstGenerals() const {
    return All([](const Record& row) { return row.FirstGeneral; });
}

// Both ends count, and the bounds are compared with UnlockProsperity. A minimum above the maximum
// gives no rows.
GeneralDicTable::Rows GeneralDicTable::GetGeneralDicVosByPrestige(int minPrestige, int maxPrestige) const {
    return All(
        [&](const Record& row) { return minPrestige <= row.UnlockProsperity && row.UnlockProsperity <= maxPrestige; });
}

GeneralDicTable::Rows GeneralDicTable::GetGeneralDicVoByQuality(int quality) const {
    return All([&](const Record& row) { return row.Quality == quality; });
}

GeneralDicTable::Rows GeneralDicTable::GetUnlockGeneralDicVos(int prosperity) const {
    return All([&](const Record& row) { return row.UnlockProsperity <= prosperity; });
}

// The base constructor has to run first, since the loop indexes the rows it has loaded.
GeneralLevelDicTable::GeneralLevelDicTable(const engine::JsonNode& file) : Table(file) {
    for (const Record& row : DataList()) byGeneralId_.Add(row.GeneralId, row);
}

const GeneralLevelDicVo* GeneralLevelDicTable::GetGenralLevelDicByIdAnLevel(int generalId, int level) const {
    return byGeneralId_.Find(generalId, level);
}

GeneralLevelDicTable::Rows GeneralLevelDicTable::GetGeneralLevelDicVos(int generalId) const {
    return byGeneralId_.Of(generalId);
}

// With ranks at 0, 100 and 300, an exploit of 250 gives the row at 100, and
// GetNextGeneralOfficialDicVo gives the one at 300. Null when even the first threshold is not
// reached.
const GeneralOfficialDicVo* GeneralOfficialDicTable::GetCurrentGeneralOfficialDicVo(int exploit) const {
    return Last([&](const Record& row) { return row.Exploit <= exploit; });
}

const GeneralOfficialDicVo* GeneralOfficialDicTable::GetNextGeneralOfficialDicVo(int exploit) const {
    return First([&](const Record& row) { return row.Exploit > exploit; });
}

const GeneralOfficialDicVo* GeneralOfficialDicTable::GetGeneralOfficialDicVoByLevel(int level) const {
    return GetOrDefault(level);
}

// Below the first threshold this falls back to the first rank, and GetNextOfficialDicVo returns
// that same row. With a first rank at 10, an honour of 5 gives it from both.
const WorldOfficialDicVo* WorldOfficialDicTable::GetCurrentOfficialDicVo(int honor) const {
    const Record* rank = Last([&](const Record& row) { return row.Honor <= honor; });
    return rank != nullptr ? rank : &Front();
}

const WorldOfficialDicVo* WorldOfficialDicTable::GetNextOfficialDicVo(int honor) const {
    return First([&](const Record& row) { return row.Honor > honor; });
}

}  // namespace tables
