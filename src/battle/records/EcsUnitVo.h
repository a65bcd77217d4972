#pragma once

#include <memory>
#include <vector>

#include "battle/records/Buffs.h"
#include "battle/records/Ids.h"
#include "data/values/GeneralVo.h"
#include "engine/core/Math.h"
#include "engine/crowd/CrowdAgent.h"
#include "tables/EcsUnitDicTable.h"

namespace tables {
struct EquipDicVo;
}

namespace battle {

/// How far a unit's animation and death have come. The entity systems write it.
enum class UnitState { Alive, AttackAni, DeadthAni, Deadth };

struct EcsUnitVo;

/// Units are shared: one that has left the field stays readable, dead and at its last position, while it is held.
using UnitPtr = std::shared_ptr<EcsUnitVo>;

/// One soldier of either force, or the red gate. The fields that every frame reads come first, close together.
struct EcsUnitVo : std::enable_shared_from_this<EcsUnitVo> {
    float hp = 0;
    tables::ForceType forceType = tables::ForceType::Red;  ///< Red or Blue; a boss is Blue.
    const tables::EcsUnitDicVo* ecsUnitDicVo = nullptr;    ///< Null only for the gate.
    engine::CrowdAgentPtr orcaAgent;                       ///< Null only for the gate.
    UnitPtr targetUnitVo;        ///< Units that fight each other form a ring; the driver cuts it when it removes one.
    data::GeneralPtr generalVo;  ///< The general whose slot spawned it.
    float baseAttackRange = 0;
    float attackRangeAdd = 0;
    float speed = 0;
    float searchCd = 0;       ///< Seconds until it may drop a target that still lives.
    float attackCd = 0;       ///< It may attack while this is below 0.
    float attackResetCd = 0;  ///< The attack interval set last.
    bool isMove = false;
    bool isSleep = false;
    bool isFrozen = false;
    bool isRemoved = false;  ///< Its death has played out; it leaves its force's list with the next step.
    battle::UnitState UnitState = battle::UnitState::Alive;
    std::vector<EcsBufferVo> ecsBufferVos;

    int key = 0;  ///< Never used twice in a run of the game.
    float attack = 0;
    float maxHp = 0;
    int exp = 0;            ///< What killing it earns.
    int baseAttackNum = 1;  ///< Targets of one attack.
    int attackNumAdd = 0;
    engine::Vector3 orcaBuildPosition{0};  ///< Where it stands when it has no agent.
    data::ItemPtr rewardVo;                ///< Left behind in a box, as is the equipment.
    const tables::EquipDicVo* rewardEquipDicVo = nullptr;

    [[nodiscard]] bool IsAlive() const { return hp > 0; }
    [[nodiscard]] bool IsGeneral() const { return generalVo != nullptr; }
    [[nodiscard]] bool IsOfGeneral(int generalId) const { return generalVo && generalVo->generalId == generalId; }
    [[nodiscard]] bool IsBuild() const { return ecsUnitDicVo == nullptr; }
    [[nodiscard]] bool IsRed() const { return forceType == tables::ForceType::Red; }
    [[nodiscard]] bool IsBlue() const { return forceType == tables::ForceType::Blue; }
    /// No named type for the gate.
    [[nodiscard]] tables::UnitType Type() const { return IsBuild() ? tables::UnitType{} : ecsUnitDicVo->UnitType; }
    [[nodiscard]] bool IsInfantry() const { return Type() == troop::kInfantry; }
    [[nodiscard]] bool IsArcher() const { return Type() == troop::kArcher; }
    [[nodiscard]] bool IsCavalry() const { return Type() == troop::kCavalry; }
    [[nodiscard]] bool IsMagician() const { return Type() == troop::kMagician; }

    [[nodiscard]] int AttackNum() const {
        return baseAttackNum + attackNumAdd + (generalVo ? generalVo->attNumAdd : 0);
    }
    [[nodiscard]] float AttackRange() const {
        return baseAttackRange + attackRangeAdd + (generalVo ? generalVo->attRangeAdd : 0.0F);
    }
    [[nodiscard]] float GetBaseAttack() const { return attack * GetGeneralAttAdd(); }
    /// The factors of the general's level; 1 without a general.
    [[nodiscard]] float GetGeneralAttAdd() const;
    [[nodiscard]] float GetGeneralHpAdd() const;

    [[nodiscard]] engine::Vector3 OrcaPosition() const { return orcaAgent ? orcaAgent->position : orcaBuildPosition; }
    /// Where it aims; the origin without a target. The gate is a line across the field, to be walked at straight.
    [[nodiscard]] engine::Vector3 TargetOrcaPosition() const {
        if (!targetUnitVo) return engine::Vector3(0);
        const engine::Vector3 target = targetUnitVo->OrcaPosition();
        return targetUnitVo->IsBuild() ? engine::Vector3(OrcaPosition().x, 0, target.z) : target;
    }
    [[nodiscard]] bool HasLivingTarget() const { return targetUnitVo && targetUnitVo->IsAlive(); }
    [[nodiscard]] bool InAttackRange() const {
        if (!orcaAgent || !HasLivingTarget()) return false;
        const engine::Vector3 way = TargetOrcaPosition() - orcaAgent->position;
        const float range = AttackRange();
        return glm::dot(way, way) < range * range;
    }
    /// A living target is kept while `searchCd` runs, and after that only if it is a soldier within reach.
    [[nodiscard]] bool NeedChangeTarget() const {
        return !HasLivingTarget() || (searchCd < 0 && (targetUnitVo->IsBuild() || !InAttackRange()));
    }
    [[nodiscard]] bool IsReadyAttack() const { return attackCd < 0 && !isSleep && !isFrozen; }

    void AddBuffer(const EcsBufferVo& ecsBufferVo) { ecsBufferVos.push_back(ecsBufferVo); }
    /// Starts the next interval. What the cooldown had run below 0 carries over.
    void ResetAttackCd(float value) {
        attackCd += value;
        attackResetCd = value;
    }
    void ResetSearchCd() { searchCd = 1; }
    /// Heads for the target, `moveSpeedAdd` percent faster than its own speed.
    void Move(int moveSpeedAdd);
    void StopMove() {
        isMove = false;
        if (orcaAgent) orcaAgent->preferredVelocity = engine::Vector3(0);
    }
    void Kill() { hp = 0; }
};

}  // namespace battle
