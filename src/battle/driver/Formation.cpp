/*
 * Keeps the formation as a list of slots that runs parallel to the saved list of general ids, with
 * null for an empty slot. Edits address a slot by index, lookups by the general's id, and a slot
 * that changes hands first has the old general's soldiers killed. A general is free when neither a
 * slot nor a hook team holds that id. Soldier counts are taken afresh from the red unit list
 * instead of being adjusted one by one.
 */
#include <algorithm>

#include "battle/driver/EcsFightManager.h"
#include "data/proxies/FightDataProxy.h"
#include "data/proxies/GeneralDataProxy.h"
#include "data/values/HookVo.h"
#include "data/values/Slots.h"
#include "tables/DicManager.h"

namespace battle {
namespace {

using data::FightDataProxy;
using data::GeneralDataProxy;

// A null general gives a null slot, the mark of an empty place that the searches for `nullptr`
// below rely on.
EcsGeneralPtr SlotFor(const data::GeneralPtr& general) {
    if (!general) return nullptr;
    auto slot = std::make_shared<EcsGeneralVo>();
    slot->generalVo = general;
    slot->ecsUnitDicVo = tables::DicManager::Inst().EcsUnitDicTable().GetEcsUnitDicVoById(general->unitId);
    return slot;
}

template <class T>
bool HasIndex(const std::vector<T>& list, int index) {
    // `std::ssize` is signed, so the comparison mixes no signs, and -1 is turned away by the first
    // test.
    return index >= 0 && index < std::ssize(list);
}

template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
    return std::ranges::find(list, value) != list.end();
}

}  // namespace

void EcsFightManager::Init() {
    ecsGeneralVos.clear();
    for (const int id : FightDataProxy::Inst().fightEcsFormation()) {
        ecsGeneralVos.push_back(SlotFor(GeneralDataProxy::Inst().GetGeneral(id)));
    }
}

bool EcsFightManager::HasGeneralInFormationByIndex(int index) const {
    return !HasIndex(ecsGeneralVos, index) || ecsGeneralVos[index] != nullptr;
}

void EcsFightManager::ChangeFormationGeneral(int index, const data::GeneralPtr& generalVo) {
    std::vector<int>& saved = FightDataProxy::Inst().fightEcsFormation();
    if (!HasIndex(ecsGeneralVos, index) || !HasIndex(saved, index)) return;

    EcsGeneralPtr& slot = ecsGeneralVos[index];
    // Must come before the slot is overwritten, because the slot is what still names the general
    // who leaves. Putting the same general back in also costs the soldiers their lives.
    if (slot) RemoveGeneralUnitById(slot->generalVo->generalId);
    // The saved id and the slot change together, so that a later `Init` rebuilds the same
    // formation.
    saved[index] = generalVo ? generalVo->generalId : data::kEmptySlot;
    slot = SlotFor(generalVo);
}

void EcsFightManager::AddGeneralToFight(const data::GeneralPtr& generalVo) {
    if (!generalVo) return;
    // The saved ids are not touched, so the loan is gone after the next `Init`. With no empty slot
    // nothing is lent, and the loop below then spawns a unit only for a general who already stands
    // in a slot.
    if (const auto empty = std::ranges::find(ecsGeneralVos, nullptr); empty != ecsGeneralVos.end()) {
        *empty = SlotFor(generalVo);
    }
    for (int index = 0; index < std::ssize(ecsGeneralVos); ++index) {
        const EcsGeneralPtr& slot = ecsGeneralVos[index];
        if (slot && slot->generalVo->generalId == generalVo->generalId) SpawnRedGeneral(*slot, index);
    }
}

void EcsFightManager::RemoveGeneralUnitById(int generalId) {
    for (const UnitPtr& unit : redUnitVos) {
        if (unit->IsOfGeneral(generalId)) unit->Kill();
    }
}

EcsGeneralPtr EcsFightManager::GetGeneralVoByIndex(int index) const {
    return HasIndex(ecsGeneralVos, index) ? ecsGeneralVos[index] : nullptr;
}

int EcsFightManager::GetGeneralInFormationNums() const {
    return static_cast<int>(std::ssize(ecsGeneralVos) - std::ranges::count(ecsGeneralVos, nullptr));
}

// The pointer is borrowed from the slot: use it at once, and do not keep it across a change of the
// formation.
EcsGeneralVo* EcsFightManager::SlotOf(int generalId) const {
    for (const EcsGeneralPtr& slot : ecsGeneralVos) {
        if (slot && slot->generalVo->generalId == generalId) return slot.get();
    }
    return nullptr;
}

bool EcsFightManager::IsGenralInHook(int generalId) const {
    return std::ranges::any_of(FightDataProxy::Inst().hookVos(), [generalId](const data::HookPtr& team) {
        return Contains(team->generalIds, generalId);
    });
}

bool EcsFightManager::IsGeneralFree(int generalId) const {
    return !IsGenralInFight(generalId) && !IsGenralInHook(generalId);
}

data::GeneralList EcsFightManager::GetFreeGenerals() const {
    // Works on a copy, so the proxy's own list keeps the busy generals.
    data::GeneralList generals = GeneralDataProxy::Inst().GeneralVos();
    std::erase_if(generals, [this](const data::GeneralPtr& general) { return !IsGeneralFree(general->generalId); });
    return generals;
}

int EcsFightManager::GetGeneralUnitNum(int generalId) const {
    return static_cast<int>(std::ranges::count_if(
        redUnitVos, [generalId](const UnitPtr& unit) { return unit->IsAlive() && unit->IsOfGeneral(generalId); }));
}

void EcsFightManager::UpdateEcsGeneralUnitNum(int generalId) {
    // A general without a slot gives null here, which the other overload ignores.
    UpdateEcsGeneralUnitNum(SlotOf(generalId));
}

void EcsFightManager::UpdateEcsGeneralUnitNum(EcsGeneralVo* ecsGeneralVo) const {
    if (ecsGeneralVo != nullptr) ecsGeneralVo->curUnitNum = GetGeneralUnitNum(ecsGeneralVo->generalVo->generalId);
}

// The removals of a frame come in one batch and take only the dead, so one count for each general serves them all.
void EcsFightManager::RecountAfterRemoval(int generalId) {
    // If three soldiers of one general are removed in a frame, the first call walks the unit list
    // and the other two return here.
    if (Contains(recountedGenerals_, generalId)) return;
    recountedGenerals_.push_back(generalId);
    UpdateEcsGeneralUnitNum(generalId);
}

void EcsFightManager::UpdateGeneralUnitNum() {
    for (const EcsGeneralPtr& slot : ecsGeneralVos) {
        if (!slot) continue;
        const int generalId = slot->generalVo->generalId;
        // Counts differently from `GetGeneralUnitNum`, which leaves out the dying. Of ten soldiers
        // with two dying and one removed, this gives nine and the other seven.
        slot->curUnitNum = static_cast<int>(std::ranges::count_if(
            redUnitVos, [generalId](const UnitPtr& unit) { return !unit->isRemoved && unit->IsOfGeneral(generalId); }));
    }
}

}  // namespace battle
