/*
 * Works out a troop's figures with one formula: the unit's base value times the level's factor,
 * plus a bonus. `Equipped` passes the general himself as the bonus, `Bare` passes empty sums.
 */
#include "shell/common/TroopFigures.h"

#include "data/values/GeneralVo.h"
#include "tables/DicManager.h"

namespace shell {

namespace {

// Hp 100, factor 1.5 and bonus 20.7 make 170.7, and the cast drops the fraction to give 170. A
// speed bonus of 15 gives 115.
TroopFigures Compute(tables::UnitId unitId, const tables::GeneralLevelDicVo& level, const data::BattleSums& bonus) {
    const auto* unit = tables::DicManager::Inst().EcsUnitDicTable().GetEcsUnitDicVoById(unitId);
    const float hp = unit != nullptr ? unit->Hp : 0;
    const float attack = unit != nullptr ? unit->Attack : 0;
    return {.troops = level.Leader,
            .hp = static_cast<int>(hp * level.HpAdd + bonus.hpAdd),
            .attack = static_cast<int>(attack * level.AttAdd + bonus.attAdd),
            .attackSpeed = bonus.attSpeedAdd + 100};
}

}  // namespace

TroopFigures TroopFigures::Equipped(const data::GeneralVo& general) {
    return Compute(general.unitId, *general.generalLevelDicVo, general);
}

TroopFigures TroopFigures::Bare(const data::GeneralVo& general, const tables::GeneralLevelDicVo& level) {
    return Compute(general.unitId, level, {});
}

}  // namespace shell
