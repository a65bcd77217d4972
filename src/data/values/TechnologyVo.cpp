/*
 * Links a technology to its rows and works out the value of its effect. A card takes it from the
 * row of its level; any other technology takes the stored addValue or grows by level.
 */
#include "data/values/TechnologyVo.h"

#include "data/Rows.h"
#include "data/Saturate.h"

namespace data {

TechnologyVo::TechnologyVo(tables::TechnologyId id) : technologyId(id) {
    LoadInit();
}

void TechnologyVo::LoadInit() {
    dicVo = Tables().TechnologyDicTable().GetTechnologyDicVoById(technologyId);
    // IsCard reads dicVo, so the row has to be linked before this test.
    if (!IsCard()) return;
    const auto& levels = Tables().TechnologyLevelDicTable();
    levelDicVo = levels.GetTechnologyLevelDicVoByIdAndLevel(technologyId, lv);
    nextLevelDicVo = levels.GetTechnologyLevelDicVoByIdAndLevel(technologyId, SaturatingAdd(lv, 1));
}

bool TechnologyVo::HasRow() const {
    return Tables().TechnologyDicTable().GetTechnologyDicVoById(technologyId) != nullptr;
}

int TechnologyVo::AddValue() const {
    if (dicVo == nullptr) return 0;
    if (IsCard()) return levelDicVo != nullptr ? levelDicVo->AddValue : 0;
    return dicVo->ValueType == kGrowsByValue ? addValue : GrowByLevel(dicVo->BaseValue, dicVo->LvAdd, lv);
}

}  // namespace data
