#include "screens/fight/UI_EcsTechnologyRender.h"

#include "battle/records/Ids.h"
#include "data/values/TechnologyVo.h"
#include "frame/assets/ResUtl.h"
#include "tables/TechnologyDicTable.h"

namespace screens::fight {

namespace troop = battle::troop;

void UI_EcsTechnologyRender::UpdateTechnology(const data::TechnologyVo& technologyVo) {
    img_Icon->SetUrl(frame::ResUtl::GetCommonUrl(technologyVo.dicVo->Icon));
    const auto target = static_cast<tables::UnitType>(technologyVo.dicVo->EffectTarget);
    comUnitType->ShowUnitType(troop::IsRegular(target) || target == troop::kEvery ? target : troop::kInfantry);
}

}  // namespace screens::fight
