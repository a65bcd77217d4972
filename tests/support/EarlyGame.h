#pragma once

#include "data/ItemUtl.h"
#include "data/proxies/EquipDataProxy.h"
#include "data/proxies/FightDataProxy.h"
#include "data/proxies/GeneralDataProxy.h"
#include "data/proxies/GuideDataProxy.h"
#include "data/proxies/ItemDataProxy.h"
#include "data/proxies/PlayerDataProxy.h"
#include "data/proxies/TechnologyDataProxy.h"
#include "tables/DicManager.h"

namespace test {

/// Turns a new player's running data into that of one who has just finished the tutorial: the first chapter cleared and
/// its rewards unspent, and generals 1 and 2 in a formation of two slots.
inline void MakeEarlyGame() {
    auto& fights = data::FightDataProxy::Inst();
    auto& generals = data::GeneralDataProxy::Inst();
    data::PlayerDataProxy::Inst().SetPlayerName("Liu An");
    data::PlayerDataProxy::Inst().SetPlayerId(20'481'234);
    data::GuideDataProxy::Inst().SkipGuide();

    for (const auto* level : tables::DicManager::Inst().LevelDicTable().GetChapterLevelDicVos(1)) {
        fights.CompleteEcsFight(level->Id, 90);
        data::ItemDataProxy::Inst().AddItems(data::ItemUtl::ParseIteamBeans(level->Rewards));
        for (const auto& piece : level->EquipRewards) data::EquipDataProxy::Inst().AddNewEquip(piece.Id, 1);
    }

    data::TechnologyDataProxy::Inst().UnlockTechnology(tables::TechnologyId{608001}, 1);
    generals.VisitGeneral(1);
    generals.VisitGeneral(2);
    generals.SelectFirstGeneral(1);
    fights.fightEcsFormation()[data::GeneralDataProxy::autoIndexs[1]] = 2;
}

}  // namespace test
