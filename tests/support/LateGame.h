#pragma once

#include <algorithm>
#include <cstddef>

#include "data/proxies/EquipDataProxy.h"
#include "data/proxies/FightDataProxy.h"
#include "data/proxies/GeneralDataProxy.h"
#include "data/proxies/GuideDataProxy.h"
#include "data/proxies/ItemDataProxy.h"
#include "data/proxies/PlayerDataProxy.h"
#include "data/proxies/TechnologyDataProxy.h"
#include "data/proxies/TimeDataProxy.h"
#include "tables/DicManager.h"

namespace test {

namespace late_game {

inline constexpr int kLevelsLeft = 4;
inline constexpr int kIdleMinutes = 60;

inline void ClearLevelsAndStudy() {
    const auto& tables = tables::DicManager::Inst();
    auto& fights = data::FightDataProxy::Inst();
    const auto& levels = tables.LevelDicTable().DataList();
    for (int i = 0; i < std::ssize(levels) - kLevelsLeft; ++i) fights.CompleteEcsFight(levels[i].Id, 75 + i * 7);
    for (const auto& node : tables.TechnologyUnlockDicTable().DataList()) {
        if (node.LevelId > fights.GetMaxCompleteLevelId()) continue;
        data::TechnologyDataProxy::Inst().UnlockTechnology(node.TechId, node.TechLv);
    }
}

inline void FillStacks() {
    auto& items = data::ItemDataProxy::Inst();
    int count = 1'234'567;
    for (const auto& item : tables::DicManager::Inst().ItemDicTable().DataList()) {
        items.AddItem(item.Id, count - items.GetItemNum(item.Id));
        count = 1'000'000 + count * 7 % 9'000'000;
    }
}

/// The first is at the top level and rank; the others spread over all levels and ranks.
inline void RecruitEveryone() {
    const auto& tables = tables::DicManager::Inst();
    const auto& ranks = tables.GeneralOfficialDicTable().DataList();
    auto& generals = data::GeneralDataProxy::Inst();
    std::size_t behind = 0;
    for (const auto& row : tables.GeneralDicTable().DataList()) {
        generals.VisitGeneral(row.Id);
        const auto levels = tables.GeneralLevelDicTable().GetGeneralLevelDicVos(row.Id);
        const data::GeneralPtr general = generals.GetGeneral(row.Id);
        general->level = levels[levels.size() - 1 - behind % levels.size()]->Level;
        general->exploit = ranks[ranks.size() - 1 - behind % ranks.size()].Exploit;
        general->LoadInit();
        ++behind;
    }
}

inline void FillBag() {
    const auto& rows = tables::DicManager::Inst().EquipDicTable().DataList();
    auto& equips = data::EquipDataProxy::Inst();
    for (int n = static_cast<int>(equips.GetEquips().size());
         std::ssize(equips.GetUnusedEquips()) < equips.EquipMaxNum(); ++n) {
        equips.AddNewEquip(rows[n * 37 % rows.size()].Id, 1 + n % 40)->intensity = n % 13;
    }
}

/// Gives the general a whole suit.
inline void Dress(const data::GeneralPtr& general, tables::SuitId suit) {
    auto& equips = data::EquipDataProxy::Inst();
    for (const auto& row : tables::DicManager::Inst().EquipDicTable().DataList()) {
        if (row.SuitId != suit) continue;
        const int slot = static_cast<int>(row.EquipType) - 1;
        if (!general->GetEquipByIndex(slot)) equips.ChangeEquip(general, slot, equips.AddNewEquip(row.Id, 40));
    }
    equips.UpdateCacheData(general);
}

inline void Deploy() {
    auto& generals = data::GeneralDataProxy::Inst();
    auto& fights = data::FightDataProxy::Inst();
    const data::GeneralList& roster = generals.GeneralVos();
    generals.SelectFirstGeneral(roster.front()->generalId);
    Dress(roster.front(), tables::SuitId::QingLong);

    auto next = roster.begin();
    for (int i = 0; i < std::min(generals.GetMaxFightGeneralNums(), data::kFormationSlots); ++i, ++next) {
        fights.fightEcsFormation()[data::GeneralDataProxy::autoIndexs[i]] = (*next)->generalId;
        FillBag();
        if (i > 0) data::EquipDataProxy::Inst().AutoEquip(*next, (*next)->MaxPropType());
    }

    // One team is back from its idle battle, and one is half way.
    const auto& chapters = tables::DicManager::Inst().ChapterDicTable().DataList();
    for (int i = 0; i < 2; ++i) {
        const auto team = std::make_shared<data::HookVo>();
        team->chapterId = chapters.at(i).Id;
        team->totalTime = kIdleMinutes * 60;
        team->durTime = static_cast<float>(team->totalTime) / static_cast<float>(i + 1);
        team->generalIds.assign(data::kHookSlots, data::kEmptySlot);
        for (int place = 0; place < 3; ++place) team->generalIds[place] = (*next++)->generalId;
        fights.AddHookVo(team);
    }
}

}  // namespace late_game

/// Turns a new player's running data into that of one near the end of the game's own campaign: the guide done, all but
/// the last levels cleared and the tree studied as far, every general owned, the formation filled and equipped, two
/// idle battles, a full bag, and seven digits of every item. Call it before the battle reads the formation.
inline void MakeLateGame() {
    data::PlayerDataProxy::Inst().SetPlayerName("诸葛亮");
    data::PlayerDataProxy::Inst().SetPlayerId(20'481'234);
    data::GuideDataProxy::Inst().SkipGuide();
    data::TimeDataProxy::Inst().ChangeTime(43'210);
    data::FightDataProxy::Inst().SetTotalLevelTime(21'600);
    late_game::ClearLevelsAndStudy();
    late_game::RecruitEveryone();
    late_game::Deploy();
    late_game::FillBag();
    late_game::FillStacks();
}

}  // namespace test
