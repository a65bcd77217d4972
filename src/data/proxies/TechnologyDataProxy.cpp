/*
 * Tracks what was studied in the tree and what is in force in the current run, and tells listeners
 * about most changes to either. UnlockTechnology records a level, sends its notice and hands over
 * to UnlockFollowUps, which may call it again for tied technologies. UpgradeTechnology, the
 * removals and SyncTechnology work on the run's list instead. Lookups search the lists afresh on
 * each call, so there is no cache to refresh.
 */
#include "data/proxies/TechnologyDataProxy.h"

#include <algorithm>

#include "data/Lists.h"
#include "data/Rows.h"
#include "data/Saturate.h"
#include "data/TreeTechnologies.h"
#include "data/proxies/DataProxyExtension.h"
#include "data/proxies/GuideDataProxy.h"

namespace data {

namespace NoticeEvent = frame::NoticeEvent;
using tables::TechnologyId;

namespace {

/// The tutorial step that asks for a second formation slot, and the one after it.
constexpr auto kStudyMoreGeneralsStep = tables::GuideId::ID_10021;
constexpr auto kMoreGeneralsStudiedStep = tables::GuideId::ID_10022;

}  // namespace

void TechnologyDataProxy::Init() {
    technologyFile_ = DataProxyExtension::GetFileData<TechnologyFile>();
    // Only the run's list is loaded here; the level row of an unlock is looked up when it is asked
    // for.
    for (const TechnologyPtr& technology : GetOwneTechnologyVos()) technology->LoadInit();
}

void TechnologyDataProxy::UnlockTechnology(TechnologyId technologyId, int level) {
    if (!GetUnlockTechnologyVo(technologyId, level)) {
        const UnlockTechnologyVo unlock{technologyId, level};
        // The row is checked on a local object first, so an unknown technology is neither stored
        // nor announced, and has no follow-ups.
        if (!unlock.HasRow()) return LogUnknown("technology", technologyId);
        technologyFile_->unLockTechnologyVoList.push_back(std::make_shared<UnlockTechnologyVo>(unlock));
    }
    // A level that was already recorded still sends the notice and runs the follow-ups.
    SendNotice(NoticeEvent::TECHNOLOGY_UNLOCK, technologyId);
    UnlockFollowUps(technologyId);
}

void TechnologyDataProxy::UnlockFollowUps(TechnologyId technologyId) {
    using namespace TreeTechnologies;
    if (technologyId == kMoreGenerals) {
        GuideDataProxy& guide = GuideDataProxy::Inst();
        // The guide moves on only from exactly this step; studying the technology earlier or later
        // leaves it where it is.
        if (guide.CurrentGuideId() == kStudyMoreGeneralsStep) guide.NextGuide(kMoreGeneralsStudiedStep);
    } else if (std::ranges::count(kEquipDrops, technologyId) > 0) {
        // The check avoids a second notice, because UnlockTechnology announces known levels too.
        if (!GetUnlockTechnologyVo(kEquipDropChance, 1)) UnlockTechnology(kEquipDropChance, 1);
    } else if (technologyId == kBuffDropChance) {
        for (const TechnologyId buff : kFieldBuffs) UnlockTechnology(buff, 1);
    }
}

// Each studied level has its own record, so levels 1 and 2 of one technology are two entries and
// both values must match.
UnlockTechnologyPtr TechnologyDataProxy::GetUnlockTechnologyVo(TechnologyId technologyId, int level) const {
    for (const UnlockTechnologyPtr& unlock : technologyFile_->unLockTechnologyVoList) {
        if (unlock->technologyId == technologyId && unlock->level == level) return unlock;
    }
    return nullptr;
}

UnlockTechnologyPtr TechnologyDataProxy::GetUnlcokMaxTechnologyVo(TechnologyId technologyId) const {
    UnlockTechnologyPtr highest;
    for (const UnlockTechnologyPtr& unlock : technologyFile_->unLockTechnologyVoList) {
        // Starting from 0 with a strict comparison skips records at level 0 and below; recorded
        // levels 1, 3 and 2 give the one of level 3.
        if (unlock->technologyId == technologyId && unlock->level > (highest ? highest->level : 0)) highest = unlock;
    }
    return highest;
}

const tables::TechnologyLevelDicVo* TechnologyDataProxy::GetUnlcokMaxTechnologyLevelDicVo(
    TechnologyId technologyId) const {
    const UnlockTechnologyPtr highest = GetUnlcokMaxTechnologyVo(technologyId);
    if (!highest) return nullptr;
    return Tables().TechnologyLevelDicTable().GetTechnologyLevelDicVoByIdAndLevel(technologyId, highest->level);
}

int TechnologyDataProxy::GetUnlcokMaxTechnologyVoAddValue(TechnologyId technologyId) const {
    const auto* row = GetUnlcokMaxTechnologyLevelDicVo(technologyId);
    // The row is null both when nothing is unlocked and when the table lacks that level; either
    // way the value is 0.
    return row != nullptr ? row->AddValue : 0;
}

void TechnologyDataProxy::UpgradeTechnology(TechnologyId technologyId, int upgradeValue) {
    TechnologyPtr technology = GetTechnologyVoById(technologyId);
    if (!technology) {
        technology = std::make_shared<TechnologyVo>(technologyId);
        if (technology->dicVo == nullptr) return LogUnknown("technology", technologyId);
        technologyFile_->technologyVoList.push_back(technology);
    }
    const int valueType = Linked(technology->dicVo).ValueType;
    // A card grows by level whatever its value type. With an upgradeValue of 5, a technology that
    // grows by value goes from addValue 10 to 15 and keeps its level. Other value types change
    // neither number.
    if (technology->IsCard() || valueType == TechnologyVo::kGrowsByLevel) {
        technology->lv = SaturatingAdd(technology->lv, upgradeValue);
    } else if (valueType == TechnologyVo::kGrowsByValue) {
        technology->addValue = SaturatingAdd(technology->addValue, upgradeValue);
    }
    // The technology is loaded again before the notice, so that listeners read it in its new
    // state.
    technology->LoadInit();
    SendNotice(NoticeEvent::TECHNOLOGY_CHANGE, technologyId);
}

void TechnologyDataProxy::RemoveTechnology(TechnologyId technologyId) {
    const TechnologyPtr technology = GetTechnologyVoById(technologyId);
    if (!technology) return;
    Remove(technologyFile_->technologyVoList, technology.get());
    SendNotice(NoticeEvent::TECHNOLOGY_CHANGE, technologyId);
}

void TechnologyDataProxy::RemoveTechnologyByType(tables::TechnologyType technologyType) {
    // The loop runs over a separate list of matches, so taking entries out of the file's list does
    // not disturb it.
    for (const TechnologyPtr& technology : GetTechnologysByType(technologyType)) {
        Remove(technologyFile_->technologyVoList, technology.get());
    }
}

void TechnologyDataProxy::SyncTechnology(const TechnologyList& technologyVos) {
    // The copies are complete before the old list is replaced, so the argument may even be the
    // run's own list. Cloning keeps upgrades made during the run from changing the source objects,
    // such as the player's lasting talents.
    TechnologyList copies;
    copies.reserve(technologyVos.size());
    for (const TechnologyPtr& technology : technologyVos) copies.push_back(technology->Clone());
    technologyFile_->technologyVoList = std::move(copies);
    SendNotice(NoticeEvent::TECHNOLOGY_SYNC);
}

TechnologyPtr TechnologyDataProxy::GetTechnologyVoById(TechnologyId technologyId) const {
    return FindBy(GetOwneTechnologyVos(), &TechnologyVo::technologyId, technologyId);
}

bool TechnologyDataProxy::HasStudyTechnology(TechnologyId technologyId) const {
    return GetTechnologyVoById(technologyId) != nullptr;
}

int TechnologyDataProxy::GetTechnologyAddValueById(TechnologyId technologyId) const {
    const TechnologyPtr technology = GetTechnologyVoById(technologyId);
    return technology ? technology->AddValue() : 0;
}

TechnologyList TechnologyDataProxy::GetTechnologysByType(tables::TechnologyType technologyType) const {
    return Filter(GetOwneTechnologyVos(),
                  [&](const TechnologyVo& technology) { return Linked(technology.dicVo).TechType == technologyType; });
}

}  // namespace data
