/*
 * Spends what the player owns between battles, then fills the formation. The steps keep no state
 * of their own; they read and change the data proxies, so each sees what the one before it gained
 * or used up. Best builds a team greedily by some measure, and the order of its picks decides who
 * is equipped and placed first.
 */
#include "campaign/Camp.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>

#include "battle/driver/EcsFightManager.h"
#include "campaign/Judgement.h"
#include "data/ItemUtl.h"
#include "data/proxies/EquipDataProxy.h"
#include "data/proxies/FightDataProxy.h"
#include "data/proxies/GeneralDataProxy.h"
#include "data/proxies/ItemDataProxy.h"
#include "data/proxies/TechnologyDataProxy.h"
#include "tables/DicManager.h"

namespace campaign {

namespace {

using namespace data;
using tables::DicManager;
using tables::TechnologyId;
using TreeRow = tables::TechnologyUnlockDicVo;

constexpr int kLevelThatOpensTheCamp = 2;
constexpr auto kWarCouncil = TechnologyId::ID_608001;
constexpr float kSameTroopAgain = 0.9F;        ///< A mixed army is worth more than its parts.
constexpr float kLevelBoughtAlready = 1.015F;  ///< What is spent on a general speaks for keeping them.

bool Recruit() {
    return ItemDataProxy::Inst().HasEnoughItem(tables::ItemID::LINGPAI, 1) &&
           GeneralDataProxy::Inst().RandomVisitGeneral(1);
}

bool CanStudy(const TreeRow& row) {
    const auto isStudied = [](TechnologyId id, int level) {
        return TechnologyDataProxy::Inst().GetUnlockTechnologyVo(id, level) != nullptr;
    };
    // The level below must be studied, except for level 1: with levels 1 and 2 studied, only the
    // row of level 3 can pass. ID_0 stands for no prerequisite.
    return !isStudied(row.TechId, row.TechLv) && (row.TechLv == 1 || isStudied(row.TechId, row.TechLv - 1)) &&
           FightDataProxy::Inst().GetMaxCompleteLevelId() >= row.LevelId &&
           (row.PreTechId == TechnologyId::ID_0 || isStudied(row.PreTechId, row.PreTechLv));
}

/// Studies another place in the formation if one is open, and else whatever has been open longest.
bool Study() {
    std::vector<const TreeRow*> open;
    for (const TreeRow& row : DicManager::Inst().TechnologyUnlockDicTable().DataList()) {
        if (CanStudy(row)) open.push_back(&row);
    }
    if (open.empty()) return false;
    // kWarCouncil counts as 0 and so precedes rows with a positive LevelId; among equals the first
    // in the table wins. Only this row is tried, even if a cheaper one is open.
    const TreeRow* row =
        std::ranges::min(open, {}, [](auto* it) { return it->TechId == kWarCouncil ? 0 : it->LevelId; });
    if (!ItemDataProxy::Inst().TryPayItems(ItemUtl::ParseIteamBeans(row->Cost), false)) return false;
    TechnologyDataProxy::Inst().UnlockTechnology(row->TechId, row->TechLv);
    return true;
}

/// The best generals by some measure, as many as the formation has places.
GeneralList Best(const std::function<float(const GeneralVo&)>& measure) {
    GeneralList rest = GeneralDataProxy::Inst().GeneralVos();
    GeneralList best;
    const auto troopOf = [](const GeneralPtr& general) { return general->generalDicVo->UnitType; };
    while (!rest.empty() && std::ssize(best) < GeneralDataProxy::Inst().GetMaxFightGeneralNums()) {
        // Every pick of the same troop costs a factor of 0.9, counted anew each round: after one,
        // a second general measuring 100 counts as 90 and loses to another troop's 95.
        const auto next = std::ranges::max_element(rest, {}, [&](const GeneralPtr& general) {
            return measure(*general) * std::pow(kSameTroopAgain, std::ranges::count(best, troopOf(general), troopOf));
        });
        // Has to copy before the erase, which invalidates `next`.
        best.push_back(*next);
        rest.erase(next);
    }
    return best;
}

GeneralList Strongest() {
    return Best([](const GeneralVo& general) { return StrengthOf(general, general.level); });
}

/// How far the general's own fragments go, up to `limit`.
int ReachableLevel(const GeneralVo& general, int limit) {
    const tables::ItemID fragment = general.generalDicVo->ExchangeItem.ItemId;
    int fragments = ItemDataProxy::Inst().GetItemNum(fragment);
    int level = general.level;
    // A level's row holds the price of leaving it. With 30 fragments at level 3 and prices of 10,
    // 15 and 20, the third step would leave -15, so the answer is 5. Other items are ignored, and
    // a row without a price ends the climb.
    for (; level < limit; ++level) {
        const auto& cost = DicManager::Inst()
                               .GeneralLevelDicTable()
                               .GetGenralLevelDicByIdAnLevel(general.generalId, level)
                               ->UpgradeCost;
        for (const tables::ItemBean& item : cost) fragments -= item.ItemId == fragment ? item.Num : 0;
        if (cost.empty() || fragments < 0) break;
    }
    return level;
}

/// Raises the lowest of the most promising generals, who need not be the strongest yet.
bool Train() {
    // Needs a general and a formation place, as max has no answer for an empty list. Fragments are
    // counted no further than one level past the team's highest.
    const int pace = std::ranges::max(Strongest(), {}, &GeneralVo::level)->level + 1;
    GeneralList pupils = Best([&](const GeneralVo& general) {
        return StrengthOf(general, ReachableLevel(general, pace)) * std::pow(kLevelBoughtAlready, general.level);
    });
    std::ranges::stable_sort(pupils, {}, &GeneralVo::level);
    // Stops at the first upgrade that succeeds, so a call raises one general at most and the next
    // call ranks them afresh.
    return std::ranges::any_of(pupils,
                               [](auto& pupil) { return GeneralDataProxy::Inst().UpgradeGeneral(pupil, false); });
}

float WorthOfPiece(const EquipPtr& piece) {
    return WorthOf(*piece);
}

/// Hands the best pieces out, and sells the worst until the bag is half empty.
void Equip(const GeneralList& team) {
    EquipDataProxy& bag = EquipDataProxy::Inst();
    // Strips everyone, not just the team, so that pieces worn by those left out can be chosen too.
    for (const GeneralPtr& general : GeneralDataProxy::Inst().GeneralVos()) bag.AutoRemoveEquip(general);
    for (const GeneralPtr& general : team) {
        for (int slot = 0; slot < kEquipSlots; ++slot) {
            const EquipList fitting = bag.GetUnusedEquipsByEquipType(EquipDataProxy::GetEquipTypeByIndex(slot),
                                                                     general->generalDicVo->UnitType);
            if (!fitting.empty()) bag.ChangeEquip(general, slot, std::ranges::max(fitting, {}, WorthOfPiece));
        }
        bag.UpdateCacheData(general);
    }
    EquipList spare = bag.GetUnusedEquips();
    std::ranges::stable_sort(spare, std::greater(), WorthOfPiece);
    // The worst are at the back; with room for 50, selling stops at 25 spare pieces.
    for (; std::ssize(spare) > bag.EquipMaxNum() / 2; spare.pop_back()) bag.SellEquip(spare.back());
}

void Form(const GeneralList& team) {
    auto& fight = battle::EcsFightManager::Inst();
    // Emptied first, since a smaller team would otherwise leave former members in the slots it
    // does not reach.
    for (const int slot : GeneralDataProxy::autoIndexs) fight.ChangeFormationGeneral(slot, nullptr);
    for (std::size_t i = 0; i < team.size(); ++i)
        fight.ChangeFormationGeneral(GeneralDataProxy::autoIndexs.at(i), team[i]);
}

}  // namespace

void Camp::Prepare() const {
    if (!FightDataProxy::Inst().IsCompleteLevel(kLevelThatOpensTheCamp)) return;
    if (tutorialOnly_) {
        if (GeneralDataProxy::Inst().GetMaxFightGeneralNums() == 1 && Recruit()) Study();
    } else {
        // A step may return true only when it has changed something, or this loop would never end.
        for (const auto step : {Recruit, Study, Train}) {
            while (step()) continue;
        }
        Equip(Strongest());
    }
    Form(Strongest());
}

std::string Camp::DescribeFormation() {
    std::vector<std::string> generals;
    for (const auto& slot : battle::EcsFightManager::Inst().ecsGeneralVos) {
        if (slot) generals.push_back(fmt::format("{} {}", slot->generalVo->name, slot->generalVo->level));
    }
    return fmt::format("{}", fmt::join(generals, ", "));
}

}  // namespace campaign
