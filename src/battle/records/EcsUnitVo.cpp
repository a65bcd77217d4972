/*
 * Computes what a unit gets from its general's level row, with a factor of 1 when the general or
 * the row is missing, and steers its crowd agent.
 */
#include "battle/records/EcsUnitVo.h"

#include "tables/GeneralLevelDicTable.h"

namespace battle {

float EcsUnitVo::GetGeneralAttAdd() const {
    return generalVo && generalVo->generalLevelDicVo != nullptr ? generalVo->generalLevelDicVo->AttAdd : 1.0F;
}

float EcsUnitVo::GetGeneralHpAdd() const {
    return generalVo && generalVo->generalLevelDicVo != nullptr ? generalVo->generalLevelDicVo->HpAdd : 1.0F;
}

void EcsUnitVo::Move(int moveSpeedAdd) {
    isMove = true;
    if (!orcaAgent) return;
    // With a `moveSpeedAdd` of 20, a speed of 5 becomes 6.
    const float pace = speed * (1 + static_cast<float>(moveSpeedAdd) * 0.01F);
    orcaAgent->preferredVelocity = engine::NormalizeOrZero(TargetOrcaPosition() - orcaAgent->position) * pace;
    orcaAgent->maxSpeed = pace;
}

}  // namespace battle
