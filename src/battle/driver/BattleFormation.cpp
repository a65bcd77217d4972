/*
 * Forwards each call to the EcsFightManager singleton and keeps no state of its own, so an answer
 * reflects the driver's formation at the moment of asking.
 */
#include "battle/driver/BattleFormation.h"

#include "battle/driver/EcsFightManager.h"

namespace battle {

bool BattleFormation::IsGeneralFree(int generalId) {
    return EcsFightManager::Inst().IsGeneralFree(generalId);
}

bool BattleFormation::HasGeneralInFormationByIndex(int index) {
    return EcsFightManager::Inst().HasGeneralInFormationByIndex(index);
}

void BattleFormation::ChangeFormationGeneral(int index, const data::GeneralPtr& generalVo) {
    EcsFightManager::Inst().ChangeFormationGeneral(index, generalVo);
}

}  // namespace battle
