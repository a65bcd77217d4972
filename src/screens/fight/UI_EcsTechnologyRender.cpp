/*
 * Shows a technology's icon next to a badge for the troop it affects.
 */
#include "screens/fight/UI_EcsTechnologyRender.h"

#include "battle/records/Ids.h"
#include "data/values/TechnologyVo.h"
#include "shell/common/RenderUtl.h"
#include "tables/TechnologyDicTable.h"

namespace screens::fight {

namespace troop = battle::troop;

void UI_EcsTechnologyRender::UpdateTechnology(const data::TechnologyVo& technologyVo) {
    shell::RenderUtl::ShowPicture(*img_Icon, technologyVo.dicVo->Icon);
    const auto target = static_cast<tables::UnitType>(technologyVo.dicVo->EffectTarget);
    // A target that is neither a regular troop nor the value for every troop falls back to the
    // infantry badge.
    comUnitType->ShowUnitType(troop::IsRegular(target) || target == troop::kEvery ? target : troop::kInfantry);
}

}  // namespace screens::fight
