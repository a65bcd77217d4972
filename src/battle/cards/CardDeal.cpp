/*
 * Deals a hand of up to three cards. EligibleCards filters the table by next level, unlocking,
 * condition and formation; DealCards draws from such a list by weight, and after each draw removes
 * what may not follow it. Filter and weight both go by the level that a card would reach, one
 * above the level held.
 */
#include "battle/cards/CardDeal.h"

#include <algorithm>

#include "battle/driver/EcsFightManager.h"
#include "battle/records/Ids.h"
#include "data/proxies/TechnologyDataProxy.h"
#include "data/values/TechnologyVo.h"
#include "engine/core/Instance.h"
#include "engine/core/Random.h"
#include "tables/DicManager.h"

namespace battle {

namespace {

using CardRow = tables::TechnologyDicVo;

constexpr std::size_t kHandSize = 3;
constexpr int kWeightPerLevel = 20;
// Values of LimitType: with this one LimitValue is the id of a card, with the next it is the
// number of a wave.
constexpr int kWhileCardIsHeld = 1;
constexpr int kFromWave = 3;

int NextLevelOf(const CardRow& card) {
    const data::TechnologyPtr held = data::TechnologyDataProxy::Inst().GetTechnologyVoById(card.Id);
    return held ? held->lv + 1 : 1;
}

bool MeetsCondition(const tables::TechnologyLevelDicVo& level) {
    if (level.LimitType == kWhileCardIsHeld) {
        return data::TechnologyDataProxy::Inst().HasStudyTechnology(
            static_cast<tables::TechnologyId>(level.LimitValue));
    }
    const auto& run = EcsFightManager::Inst().ecsLevelVo;
    // Without a run the wave counts as 0. A limit of another type does not restrict the card.
    return level.LimitType != kFromWave || (run ? run->curStep : 0) >= level.LimitValue;
}

bool SuitsFormation(const CardRow& card) {
    const auto type = static_cast<tables::UnitType>(card.EffectTarget);
    // A card for a regular troop needs a general who leads that troop; slots may be empty. Other
    // targets suit any formation.
    return !troop::IsRegular(type) || std::ranges::any_of(EcsFightManager::Inst().ecsGeneralVos, [&](const auto& slot) {
        return slot && slot->ecsUnitDicVo && slot->ecsUnitDicVo->UnitType == type;
    });
}

bool IsEligible(const CardRow& card) {
    const int level = NextLevelOf(card);
    const auto* next =
        tables::DicManager::Inst().TechnologyLevelDicTable().GetTechnologyLevelDicVoByIdAndLevel(card.Id, level);
    // There is no row above the highest level, so a card held at that level drops out.
    if (next == nullptr) return false;
    if (card.NeedUnlock && !data::TechnologyDataProxy::Inst().GetUnlockTechnologyVo(card.Id, level)) return false;
    return MeetsCondition(*next) && SuitsFormation(card);
}

const CardRow& Draw(const Cards& cards) {
    std::vector<int> totals;
    int total = 0;
    // Cards with next levels 1, 2 and 3 weigh 20, 40 and 60, which gives the totals 20, 60 and
    // 120: a roll of 19 takes the first, 20 the second and 60 the third. The list must not be
    // empty, and the roll has to stay below the total.
    for (const CardRow* card : cards) totals.push_back(total += kWeightPerLevel * NextLevelOf(*card));
    const int roll = engine::Instance<engine::Random>().Range(0, total);
    return *cards[std::ranges::upper_bound(totals, roll) - totals.begin()];
}

}  // namespace

Cards EligibleCards() {
    Cards cards =
        tables::DicManager::Inst().TechnologyDicTable().GetTechnologyDicVoByType(tables::TechnologyType::DanJu);
    std::erase_if(cards, [](const CardRow* card) { return !IsEligible(*card); });
    return cards;
}

Cards DealCards(Cards eligible) {
    Cards hand;
    while (hand.size() < kHandSize && !eligible.empty()) {
        const CardRow& drawn = Draw(eligible);
        hand.push_back(&drawn);
        // The drawn card always goes, so the loop ends; a ChooseGroup above 0 takes the rest of
        // its group along, so a hand can end up short. `drawn` refers to the row itself and not to
        // the erased entry, and stays valid.
        std::erase_if(eligible, [&](const CardRow* card) {
            return card == &drawn || (drawn.ChooseGroup > 0 && card->ChooseGroup == drawn.ChooseGroup);
        });
    }
    return hand;
}

}  // namespace battle
