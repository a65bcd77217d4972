/*
 * Looks after the generals of the live document: their stored values, their worn equipment and how
 * many may fight. Init repairs and links each general using only what this proxy and the tables
 * hold. Run does what needs other proxies, namely technology and equipment, whose own Init comes
 * later than this one. After that, notices keep the cached technology values current. The slots'
 * keys are what is saved of who wears what, and the pointers are rebuilt from them at each Run.
 */
#include "data/proxies/GeneralDataProxy.h"

#include <algorithm>

#include "data/Lists.h"
#include "data/Neighbours.h"
#include "data/Rows.h"
#include "data/Saturate.h"
#include "data/TreeTechnologies.h"
#include "data/proxies/DataProxyExtension.h"
#include "data/proxies/EquipDataProxy.h"
#include "data/proxies/FightDataProxy.h"
#include "data/proxies/KeyCounter.h"
#include "data/proxies/TechnologyDataProxy.h"

namespace data {

namespace NoticeEvent = frame::NoticeEvent;
using tables::UnitId;

namespace {

// A unit counts as known when either of the two tables has a row for it.
bool IsKnownUnit(UnitId unitId) {
    return Tables().EcsUnitDicTable().GetEcsUnitDicVoById(unitId) != nullptr ||
           Tables().UnitDicTable().GetUnitDicVoById(unitId) != nullptr;
}

}  // namespace

void GeneralDataProxy::Init() {
    generalFile_ = DataProxyExtension::GetFileData<GeneralFile>();
    LiftToZero(generalFile_->freeVisitNum);
    for (const GeneralStudyPtr& study : GeneralStudyVos()) LiftToZero(study->allTime, study->studyTime);
    for (const GeneralPtr& general : GeneralVos()) {
        LiftToZero(general->level, general->exploit, general->basePropAddCommand, general->basePropAddForce,
                   general->basePropAddIntelligence);
        for (const GeneralSkillPtr& skill : general->generalSkillVos) LiftToZero(skill->level);
        general->LoadInit();
        // Follows LoadInit, because the replacement is chosen by the unit type in the general's
        // row.
        if (!IsKnownUnit(general->unitId)) general->unitId = GetRedGeneralUnitId(general->generalDicVo->UnitType);
    }
    RaiseAboveKeys(generalFile_->generalKeyId, generalFile_->generalVos);
    // Looked up again at each Init, since the former pointer belongs to the document that was
    // replaced. Null when no general has the saved id.
    firstGeneralVo = GetGeneral(generalFile_->firstGeneralId);
}

void GeneralDataProxy::Run() {
    UpdateUnlockPrestige();
    UpdateCacheData();
    // Needs the pieces and shelved keys of the current equipment document, so it can't move into
    // Init, where EquipDataProxy may still hold the former one.
    RebuildWornEquipment();
    RegistNotice(true, NoticeEvent::TIME_ONE_DAY, this, &GeneralDataProxy::DayChange);
    RegistNotice(true, NoticeEvent::TIME_ONE_MONTH, this, &GeneralDataProxy::MonthChange);
    RegistNotice(true, NoticeEvent::ITEM_NUM_CHANGE, this, &GeneralDataProxy::ItemNumChange);
    RegistNotice(true, NoticeEvent::BUILD_NEW_BUILD_UNLOCK, this, &GeneralDataProxy::NewBuildUnlock);
    RegistNotice(true, NoticeEvent::TECHNOLOGY_UNLOCK, this, &GeneralDataProxy::TechnologyChange);
    RegistNotice(true, NoticeEvent::TECHNOLOGY_SYNC, this, &GeneralDataProxy::UpdateCacheData);
}

// Who wears what is stored twice, in the slots and on the pieces, and the two disagree when either document was lost.
// The slots decide: a piece goes to the first one that names it. A piece that waits for its row keeps that slot, which
// stays empty until the row returns; a slot whose piece is gone altogether is emptied.
void GeneralDataProxy::RebuildWornEquipment() {
    const EquipDataProxy& equips = EquipDataProxy::Inst();
    // Clears each wearer before the slots are read: 7 becomes 0, while 0 and negative values stay
    // as they are.
    for (const EquipPtr& piece : equips.GetEquips()) piece->generalId = std::min(piece->generalId, 0);
    std::vector<int> waiting = equips.GetShelvedKeys();
    for (const GeneralPtr& general : GeneralVos()) {
        for (int index = 0; index < kEquipSlots; ++index) {
            int& key = general->equipIdList[index];
            EquipPtr piece = key != kEmptySlot ? equips.GetEquipByKeyId(key) : nullptr;
            general->equipVos[index] = nullptr;
            // The first slot to name a piece marks it as used. If two generals both name key 12,
            // the first gets the piece and the second finds it used, so his slot falls through to
            // the last branch and is emptied.
            if (piece && !piece->IsUsed()) {
                piece->generalId = general->generalId;
                general->equipVos[index] = std::move(piece);
            } else if (const auto shelved = std::ranges::find(waiting, key); !piece && shelved != waiting.end()) {
                // Each shelved key is struck off once claimed, so a second slot with the same key
                // is emptied too.
                waiting.erase(shelved);
            } else {
                key = kEmptySlot;
            }
        }
        // Needs all of this general's slots settled, hence after the inner loop.
        general->UpdateSuitAndBonuses();
    }
}

GeneralPtr GeneralDataProxy::GetGeneral(int generalId) const {
    return FindBy(GeneralVos(), &GeneralVo::generalId, generalId);
}

UnitId GeneralDataProxy::GetRedGeneralUnitId(tables::UnitType unitType) {
    switch (unitType) {
        using enum tables::UnitType;
        case TYPE_1: return UnitId::UNIT_1101;
        case TYPE_3: return UnitId::UNIT_1301;
        case TYPE_4: return UnitId::UNIT_1401;
        case TYPE_5: return UnitId::UNIT_1501;
        default: return UnitId::UNIT_1201;
    }
}

void GeneralDataProxy::SelectFirstGeneral(int generalId) {
    generalFile_->firstGeneralId = generalId;
    firstGeneralVo = GetGeneral(generalId);
    // A player whose own document was lost comes here again, with a formation.
    std::vector<int>& slots = FightDataProxy::Inst().fightEcsFormation();
    // Clears the general's old place before he is written to the first automatic one, so he never
    // stands twice. If that index is 0, choosing 3 turns 5, 8, 3 into 3, 8, empty, and general 5
    // leaves the formation.
    std::ranges::replace(slots, generalId, kEmptySlot);
    slots.at(autoIndexs.front()) = generalId;
}

void GeneralDataProxy::UpdateCacheData() {
    const TechnologyDataProxy& technologies = TechnologyDataProxy::Inst();
    unlockTechnologyVo_608001_ = technologies.GetUnlcokMaxTechnologyVo(TreeTechnologies::kMoreGenerals);
    generalNumAdd_ = technologies.GetUnlcokMaxTechnologyVoAddValue(TreeTechnologies::kMoreGenerals);
}

void GeneralDataProxy::TechnologyChange(tables::TechnologyId technologyId) {
    if (technologyId == TreeTechnologies::kMoreGenerals) UpdateCacheData();
}

int GeneralDataProxy::GetMaxFightGeneralNums() const {
    // One general may fight without any bonus; a bonus of 2 allows three.
    return SaturatingAdd(generalNumAdd_, 1);
}

void GeneralDataProxy::CheckGeneralAutoFormation(const GeneralPtr& generalVo) {
    const auto& formation = Neighbours::Inst().formation;
    if (!formation) return;
    for (const int index : autoIndexs) {
        // Takes the first free index in the order of autoIndexs and stops there, so the general is
        // placed once. When all are taken nothing changes.
        if (!formation->HasGeneralInFormationByIndex(index)) return formation->ChangeFormationGeneral(index, generalVo);
    }
}

}  // namespace data
