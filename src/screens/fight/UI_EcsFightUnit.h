#pragma once

#include "battle/records/EcsGeneralVo.h"
#include "screens/fight/UI_EcsFightUnitBase.h"

namespace screens::fight {

/// One slot of the formation: its general, how many of their soldiers are out, and the wait for the next.
class UI_EcsFightUnit : public UI_EcsFightUnitBase {
public:
    enum State { kEmpty, kGeneral, kLocked };  ///< The pages of `c_State`.

    int formationIndex = 0;
    battle::EcsGeneralPtr ecsGeneralVo;  ///< Null for an empty slot.
    bool unlock = false;                 ///< True while the slot has yet to be unlocked.

    void UpdateGeneralVo(int index, battle::EcsGeneralPtr general);
    void UpdateGeneralVo();
    void UpdateUnitNum();
    void ChangeToPrepare() { UpdateGeneralVo(); }
    [[nodiscard]] bool IsGeneral(int generalId) const {
        return ecsGeneralVo && ecsGeneralVo->generalVo->generalId == generalId;
    }
};

}  // namespace screens::fight
