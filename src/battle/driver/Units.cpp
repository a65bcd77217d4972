/*
 * Finds units, gives them targets, starts and stops them, and takes them off the field. The living
 * lists are plain pointers copied out of the armies by ListLivingUnits, and the target search
 * draws on them. Removal has two stages: RemoveUnit kills and marks a unit but leaves it in its
 * lists, and SweepRemovedUnits later erases all marked ones together, so a loop over an army is
 * not upset by a removal.
 */
#include <algorithm>
#include <utility>

#include "battle/driver/EcsFightManager.h"
#include "battle/numbers/Chance.h"
#include "frame/notices/NoticeEvent.h"

namespace battle {
namespace {

// A reach of 4 is raised to 10; a reach of 15 stays.
constexpr float kLeastSight = 10;  // How far a unit with a short reach still looks for enemies.

// A snapshot: a unit that dies afterwards stays listed until the next call, or until it is removed
// and swept.
void ListLiving(const std::vector<UnitPtr>& units, std::vector<EcsUnitVo*>& living) {
    living.clear();
    for (const UnitPtr& unit : units) {
        if (unit->IsAlive()) living.push_back(unit.get());
    }
}

}  // namespace

EcsUnitVo* EcsFightManager::GetEcsUnitVoByKey(int key) const {
    // The gate is compared apart from the index and before it.
    return redGateUnitVo && redGateUnitVo->key == key ? redGateUnitVo.get() : unitIndex_.Find(key);
}

EcsUnitVo* EcsFightManager::GetRandomEnemyUnitVo(const EcsUnitVo& selfUnitVo) const {
    const std::vector<EcsUnitVo*>& enemies = selfUnitVo.IsRed() ? blueAliveUnitVos : redAliveUnitVos;
    return enemies.empty() ? nullptr : AnyOf(enemies);
}

void EcsFightManager::ListLivingUnits() {
    ListLiving(redUnitVos, redAliveUnitVos);
    ListLiving(blueUnitVos, blueAliveUnitVos);
}

void EcsFightManager::SearchEnemyTarget(const std::vector<EcsUnitVo*>& ecsUnitVos, float durTime) {
    for (EcsUnitVo* unit : ecsUnitVos) {
        unit->searchCd -= durTime;
        if (!unit->NeedChangeTarget()) continue;
        unit->ResetSearchCd();
        EcsUnitVo* target = ChooseTarget(*unit);
        // The target is held by a shared pointer, so it can still be asked whether it lives after
        // the sweep has dropped it from the armies.
        unit->targetUnitVo = target != nullptr ? target->shared_from_this() : nullptr;
        if (target == nullptr) unit->StopMove();
    }
}

// Prefers an enemy in sight, the farthest for shells and the nearest for others. Failing that, it
// keeps a target that still lives; then red picks any living enemy, while blue turns to the gate,
// or gets null once that has fallen.
EcsUnitVo* EcsFightManager::ChooseTarget(const EcsUnitVo& unit) {
    // With no enemy left, a whole army would otherwise comb the empty cells around it in every frame.
    if (!(unit.IsRed() ? blueAliveUnitVos : redAliveUnitVos).empty()) {
        const float sight = std::max(unit.AttackRange(), kLeastSight);
        EcsUnitVo* found = unit.ecsUnitDicVo->AttackId == attack_kind::kShell
                               ? gridContainer.GetFarthestEnemyInAttackRange(unit, sight)
                               : gridContainer.GetNearestEnemyInRange(unit, sight);
        if (found != nullptr) return found;
    }
    if (unit.HasLivingTarget()) return unit.targetUnitVo.get();
    if (unit.IsRed()) return GetRandomEnemyUnitVo(unit);
    return redGateUnitVo && redGateUnitVo->IsAlive() ? redGateUnitVo.get() : nullptr;
}

void EcsFightManager::UpdateUnitsSpeed(const std::vector<UnitPtr>& ecsUnitVos) {
    for (const UnitPtr& unit : ecsUnitVos) {
        const bool canWalk = unit->IsAlive() && !unit->isSleep && !unit->isFrozen;
        if (canWalk && unit->HasLivingTarget() && !unit->InAttackRange()) {
            unit->Move(0);
        } else {
            unit->StopMove();
        }
    }
}

void EcsFightManager::RemoveUnit(tables::ForceType forceType, int key) {
    EcsUnitVo* unit = GetEcsUnitVoByKey(forceType, key);
    if (unit == nullptr) return;

    // Keys only grow, so a key below firstKeyOfLevel_ belongs to a unit from before this level,
    // which leaves no boxes.
    if (unit->IsBlue() && hasRewardBox && key >= firstKeyOfLevel_) DropBoxes(*unit);
    RemoveBuffer(*unit);
    // Must be asked before Kill: removing a unit that still lives changes the number of the
    // living.
    if (unit->IsAlive()) recountedGenerals_.clear();
    unit->Kill();
    // Two units that target each other would otherwise keep each other in memory for good.
    unit->targetUnitVo.reset();
    unit->isRemoved = true;
    unitIndex_.Remove(*unit);
    hasRemovedUnits_ = true;

    if (unit->IsRed() && unit->IsGeneral()) {
        RecountAfterRemoval(unit->generalVo->generalId);
        SendNotice(frame::NoticeEvent::ECS_GENERAL_UNIT_CHANGE, unit->generalVo->generalId);
    }
}

void EcsFightManager::SweepRemovedUnits() {
    if (!std::exchange(hasRemovedUnits_, false)) return;
    recountedGenerals_.clear();

    // First what only borrows the units, then their owners.
    gridContainer.ClearGridInfo();
    const auto isRemoved = [](const auto& unit) { return unit->isRemoved; };
    std::erase_if(redAliveUnitVos, isRemoved);
    std::erase_if(blueAliveUnitVos, isRemoved);
    std::erase_if(redUnitVos, isRemoved);
    std::erase_if(blueUnitVos, isRemoved);
}

}  // namespace battle
