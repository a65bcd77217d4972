/*
 * Brings units onto the field, from the level's waves for blue and from the general slots for red.
 * AutoSpawnUnit drives both with the frame time: waves start once firstStepTime has run out, and
 * the slots once defendStepTime has, each on its own clock. All ways of spawning end in the first
 * AddUnit, which fills the unit in, gives it a crowd agent, files it in its army's list and in the
 * key index, and leaves an entry in waitBirthUnitVos for its model.
 */
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "battle/crowd/EcsOrcaManager.h"
#include "battle/driver/EcsFightManager.h"
#include "battle/numbers/Chance.h"
#include "engine/core/Time.h"
#include "frame/LogUtl.h"
#include "frame/notices/NoticeEvent.h"
#include "tables/DicManager.h"

namespace battle {
namespace {

using tables::ForceType;
namespace NoticeEvent = frame::NoticeEvent;

constexpr float kUnitRadius = 0.5F;
constexpr float kUnitTimeHorizon = 1;
constexpr float kBurstSpacing = 6;
constexpr float kBurstCentreX = -10;

/// Counts a running timer down, and tells whether that ended it.
bool RunsOut(float& timer, float delta) {
    // A timer at or below zero reports nothing, so its end is told exactly once: 0.01 less a frame
    // of 0.02 gives true, and the next call false.
    if (timer <= 0) return false;
    timer -= delta;
    return timer <= 0;
}

/// A unit that changes its look with the waves keeps it even under a general.
int ModelOf(const tables::EcsUnitDicVo& row, const data::GeneralPtr& general, int step) {
    // Without a list of wave models, a general's own model goes before the row's. With one, the
    // first entry whose Step is not below the current step wins: with entries for 3 and 6, step 2
    // wears the first, step 4 the second, and step 9, past them all, the last.
    if (row.Models.empty()) {
        return general && general->generalDicVo != nullptr ? general->generalDicVo->Model : row.Model;
    }
    const auto worn = std::ranges::find_if(row.Models, [step](const auto& model) { return model.Step >= step; });
    return worn != row.Models.end() ? worn->Model : row.Models.back().Model;
}

}  // namespace

void EcsFightManager::AutoSpawnUnit() {
    if (isPauseSpawner) return;
    const float delta = engine::Instance<engine::Time>().Delta();

    if (ecsLevelVo->firstStepTime <= 0) {
        // The frame that ends the first timer only sends the notice; the wave itself begins with
        // the next call.
        SpawnWave(delta);
    } else if (RunsOut(ecsLevelVo->firstStepTime, delta)) {
        SendNotice(NoticeEvent::ECS_LEVEL_FIRST_STEP);
    }

    if (RunsOut(ecsLevelVo->defendStepTime, delta)) {
        redAutoSpawner = true;
        SendNotice(NoticeEvent::ECS_FIRST_DEFEND_STEP);
    }
    if (redAutoSpawner) SpawnFromSlots(delta);
}

void EcsFightManager::SpawnWave(float delta) {
    ecsLevelVo->DoUpdate(delta);
    // Units are spawned before the step advances, so those of this frame still draw their rewards
    // at the rates of the old step.
    if (ecsLevelVo->spawnNum > 0) SpawnStepUnit(ecsLevelVo->UnitSpawn());
    if (ecsLevelVo->AdvanceStep()) AnnounceNewStep();
}

void EcsFightManager::AnnounceNewStep() {
    drops.CalculateItemDropRate(ecsLevelVo->StepDropConfig());
    SendNotice(NoticeEvent::ECS_NEW_LEVEL_STEP);
}

void EcsFightManager::SpawnFromSlots(float delta) {
    for (std::size_t index = 0; index < ecsGeneralVos.size(); ++index) {
        // The slot is held by its own pointer, so it outlives this pass even if its place in the
        // list is changed meanwhile.
        const EcsGeneralPtr slot = ecsGeneralVos[index];
        if (!slot) continue;
        // Time gathers only while the slot may create a unit; otherwise it stands still and is not
        // lost.
        if (slot->CanCreate()) slot->durTime += delta;
        if (!slot->IsReadyCreate()) continue;

        const Vector3 aside(engine::Instance<engine::Random>().Range(-1, 1), 0, 0);
        AddUnit(ForceType::Red, slot->ecsUnitDicVo, slot->generalVo,
                redUnitBirthPos[index % redUnitBirthPos.size()] + aside);
        UpdateEcsGeneralUnitNum(slot.get());
        slot->ResetDurTime();
        SendNotice(NoticeEvent::ECS_GENERAL_UNIT_CHANGE, slot->generalVo->generalId);
    }
}

void EcsFightManager::SpawnStepUnit(const std::vector<tables::UnitId>& unitIds) {
    // Centres the row on kBurstCentreX: three units give -10 - 6 * 2 / 2 = -16, and so stand at
    // -16, -10 and -4. A unit without a row leaves its place empty.
    const float leftX = kBurstCentreX - kBurstSpacing * (static_cast<float>(unitIds.size()) - 1) / 2;
    for (std::size_t i = 0; i < unitIds.size(); ++i) {
        const auto* row = tables::DicManager::Inst().EcsUnitDicTable().GetEcsUnitDicVoById(unitIds[i]);
        if (row == nullptr) {
            frame::LogUtl::LogError(fmt::format("A wave names the unit {}, which has no row.", ToString(unitIds[i])));
            continue;
        }
        const Vector3 position(leftX + kBurstSpacing * static_cast<float>(i), 0, activeRect.w);
        // The row was checked above, and a missing row is the only case in which AddUnit returns
        // null, so the result can be used at once.
        const UnitPtr unit = AddUnit(ForceType::Blue, row, nullptr, position);
        unit->rewardVo = drops.DrawItem();
        unit->rewardEquipDicVo = drops.DrawEquip();
        if (row->ForeType == ForceType::BlueBoss) {
            bossUnitVo = unit;
            SendNotice(NoticeEvent::ECS_BOSS_APPEAR);
        }
    }
}

// Returns null, after logging, when there is no row. The order inside matters: the force must be
// set before IsRed and IsBlue are asked, and the speed before the agent takes it as its limit.
UnitPtr EcsFightManager::AddUnit(ForceType forceType, const tables::EcsUnitDicVo* ecsUnitDicVo,
                                 const data::GeneralPtr& generalVo, Vector3 birthPosition) {
    if (ecsUnitDicVo == nullptr) {
        frame::LogUtl::LogError("A unit that has no row was not spawned.");
        return nullptr;
    }
    const tables::EcsUnitDicVo& row = *ecsUnitDicVo;
    auto unit = std::make_shared<EcsUnitVo>();
    unit->key = unitKey_++;
    unit->ecsUnitDicVo = &row;
    unit->generalVo = generalVo;
    // Any force but red fights as blue, a blue boss included; what tells the boss apart is its
    // row.
    unit->forceType = forceType == ForceType::Red ? ForceType::Red : ForceType::Blue;
    unit->attack = row.Attack;
    unit->speed = row.Speed;
    unit->baseAttackRange = row.AttRange;
    unit->baseAttackNum = row.AttackNum;

    // Bonuses differ by side: regular red troops gain range and number of attacks, while blue
    // units have their attack multiplied by the level and carry the experience of the current
    // step.
    if (unit->IsRed() && troop::IsRegular(row.UnitType)) {
        unit->attackRangeAdd = calculate.AttRangeAdd(row.UnitType);
        unit->attackNumAdd = calculate.AttNumAdd(row.UnitType);
    } else if (unit->IsBlue() && ecsLevelVo) {
        unit->attack *= static_cast<float>(ecsLevelVo->AttAdd());
        unit->exp = ecsLevelVo->StepExp();
    }
    ResetAttackCd(*unit);
    UpdateHp(*unit, true);

    // The agent moves on the ground plane, so the height of the birth position is dropped here,
    // though the entry for the model keeps it.
    unit->orcaAgent = EcsOrcaManager::Inst().AddAgent({birthPosition.x, 0, birthPosition.z});
    unit->orcaAgent->radius = kUnitRadius;
    unit->orcaAgent->timeHorizon = kUnitTimeHorizon;
    unit->orcaAgent->maxSpeed = unit->speed;
    unit->StopMove();

    (unit->IsRed() ? redUnitVos : blueUnitVos).push_back(unit);
    // The index holds a plain pointer; the army list filled above is what keeps the unit alive.
    unitIndex_.Add(*unit);
    const int model = ModelOf(row, generalVo, ecsLevelVo ? ecsLevelVo->curStep : 1);
    waitBirthUnitVos.push_back({unit->key, unit->forceType, model, birthPosition, row.ModelScale});
    return unit;
}

UnitPtr EcsFightManager::AddUnit(ForceType forceType, const tables::EcsUnitDicVo* ecsUnitDicVo,
                                 const data::GeneralPtr& generalVo) {
    // The rectangle holds the two ends of the x axis in x and z, and those of the z axis in y and
    // w. Red enters at the y edge, all others at the w edge.
    const float x = engine::Instance<engine::Random>().Range(activeRect.x, activeRect.z);
    return AddUnit(forceType, ecsUnitDicVo, generalVo,
                   {x, 0, forceType == ForceType::Red ? activeRect.y : activeRect.w});
}

void EcsFightManager::AddUnit(ForceType forceType, int num, const data::GeneralPtr& generalVo) {
    const auto rows = tables::DicManager::Inst().EcsUnitDicTable().GetEcsUnitDicVosByForceType(forceType);
    // A force without rows spawns nothing, since there is nothing to choose from.
    for (int i = 0; i < num && !rows.empty(); ++i) AddUnit(forceType, AnyOf(rows), generalVo);
}

void EcsFightManager::SpawnRedGeneral(const EcsGeneralVo& ecsGeneralVo, int index) {
    AddUnit(ForceType::Red, ecsGeneralVo.ecsUnitDicVo, ecsGeneralVo.generalVo,
            redGeneralBirthPos[index % redGeneralBirthPos.size()]);
}

void EcsFightManager::SpawnAllRedUnit() {
    constexpr int kAbreast = 3;
    // One gap more than there are slots keeps the troops off both edges. From -12 to 12 with three
    // slots, the gap is 24 / 4 = 6 and the fronts stand at -6, 0 and 6. The sum is the width only
    // while the left edge is not above zero.
    const float spacing = (activeRect.z + std::abs(activeRect.x)) / static_cast<float>(ecsGeneralVos.size() + 1);
    for (std::size_t index = 0; index < ecsGeneralVos.size(); ++index) {
        const EcsGeneralPtr& slot = ecsGeneralVos[index];
        if (!slot) continue;
        slot->curUnitNum = slot->MaxUnitNum();
        const Vector3 front(spacing * static_cast<float>(index + 1) + activeRect.x, 0, activeRect.y);
        for (int i = 0; i < slot->MaxUnitNum(); ++i) {
            // Fills ranks of three, from left to right and then along z: unit 4 gets 4 % 3 - 1 = 0
            // and 4 / 3 = 1, the middle of the second rank.
            const Vector3 place(i % kAbreast - 1, 0, i / kAbreast);
            AddUnit(ForceType::Red, slot->ecsUnitDicVo, slot->generalVo, front + place);
        }
    }
}

}  // namespace battle
