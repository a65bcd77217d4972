#pragma once

#include <memory>

#include "data/values/GeneralVo.h"
#include "tables/EcsUnitDicTable.h"
#include "tables/GeneralLevelDicTable.h"

namespace battle {

/// A formation slot that holds a general, and the spawner of that general's soldiers.
struct EcsGeneralVo {
    int curUnitNum = 0;  ///< The general's living units, as of the last spawn or removal.
    data::GeneralPtr generalVo;
    const tables::EcsUnitDicVo* ecsUnitDicVo = nullptr;  ///< Null when the general's unit has no row.
    float durTime = 0;                                   ///< Seconds toward the next soldier.
    float spawnerTime = 3;                               ///< Seconds for each soldier.

    [[nodiscard]] int MaxUnitNum() const {
        return generalVo->generalLevelDicVo != nullptr ? generalVo->generalLevelDicVo->Leader : 0;
    }
    [[nodiscard]] bool CanCreate() const { return curUnitNum < MaxUnitNum(); }
    [[nodiscard]] bool IsReadyCreate() const { return durTime >= spawnerTime; }

    void Reset() {
        curUnitNum = 0;
        ResetDurTime();
    }
    void ResetDurTime() { durTime = 0; }
};

/// Null stands for an empty slot.
using EcsGeneralPtr = std::shared_ptr<EcsGeneralVo>;

}  // namespace battle
