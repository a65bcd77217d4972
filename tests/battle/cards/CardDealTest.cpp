/*
 * Checks which cards the player may be offered and how a hand is drawn from them. EligibleCards
 * filters the technology table by the state of the battle and of the player, and DealCards draws
 * up to three rows from a list. The first test therefore needs a started level, while the others
 * hand rows to DealCards directly. Draws are random, so those tests repeat them.
 */
#include "battle/cards/CardDeal.h"

#include <map>

#include "battle/driver/EcsFightManager.h"
#include "data/proxies/GeneralDataProxy.h"
#include "data/proxies/TechnologyDataProxy.h"
#include "support/DataTest.h"
#include "support/TestTables.h"

namespace battle {
namespace {

using tables::TechnologyId;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

class CardDeal : public test::DataTest {
protected:
    void ProvideTables() override {
        // The shipped tables stay, apart from these two. Cards 1 and 2 share a group, 3 is for
        // another troop, 4 needs an unlock, 5 and 6 have a condition and 7 is of another type.
        // Each has a single level row, so one upgrade uses a card up.
        test::LoadShippedTables({test::Replace<tables::TechnologyDicTable>(R"([
            {"id": 1, "techType": 6, "effectTarget": 1, "chooseGroup": 7},
            {"id": 2, "techType": 6, "effectTarget": 11, "chooseGroup": 7},
            {"id": 3, "techType": 6, "effectTarget": 2}, {"id": 4, "techType": 6, "needUnlock": true},
            {"id": 5, "techType": 6}, {"id": 6, "techType": 6}, {"id": 7, "techType": 5}])"),
                                 test::Replace<tables::TechnologyLevelDicTable>(R"([
            {"id": 1, "technologyId": 1, "level": 1}, {"id": 2, "technologyId": 2, "level": 1},
            {"id": 3, "technologyId": 3, "level": 1}, {"id": 4, "technologyId": 4, "level": 1},
            {"id": 5, "technologyId": 5, "level": 1, "limitType": 1, "limitValue": 1},
            {"id": 6, "technologyId": 6, "level": 1, "limitType": 3, "limitValue": 2},
            {"id": 7, "technologyId": 7, "level": 1}])")});
    }

    static std::vector<int> Ids(const Cards& cards) {
        std::vector<int> ids;
        for (const auto* card : cards) ids.push_back(static_cast<int>(card->Id));
        return ids;
    }

    static Cards Rows(std::initializer_list<int> ids) {
        Cards cards;
        // These point into the loaded tables, so the cards are good only as long as the tables
        // stay.
        for (const int id : ids) cards.push_back(&tables::DicManager::Inst().TechnologyDicTable()[TechnologyId{id}]);
        return cards;
    }
};

TEST_F(CardDeal, ACardNeedsItsTroopItsUnlockItsConditionAndANextLevel) {
    auto& generals = data::GeneralDataProxy::Inst();
    auto& technologies = data::TechnologyDataProxy::Inst();
    EcsFightManager& fight = EcsFightManager::Inst();
    const int infantryGeneral = tables::DicManager::Inst().GeneralDicTable().GetFirstGenerals().at(0)->Id;
    // The general has to be chosen before the level starts, as the troop in the field decides
    // which cards fit.
    generals.VisitGeneral(infantryGeneral);
    generals.SelectFirstGeneral(infantryGeneral);
    fight.Init();
    fight.StartLevel(*tables::DicManager::Inst().LevelDicTable().GetFirstLevelDicVo(), true);
    EXPECT_THAT(Ids(EligibleCards()), ElementsAre(1, 2));

    // Card 1 now has no next level and drops out. The unlock lets 4 in, and with the changed state
    // the conditions of 5 and 6 hold as well. Cards 3 and 7 stay out.
    technologies.UpgradeTechnology(TechnologyId{1}, 1);
    technologies.UnlockTechnology(TechnologyId{4}, 1);
    fight.ecsLevelVo->curStep = 2;
    EXPECT_THAT(Ids(EligibleCards()), ElementsAre(2, 4, 5, 6));
}

TEST_F(CardDeal, AHandHasNoTwoOfAGroupAndMayBeShort) {
    EXPECT_THAT(DealCards({}), IsEmpty());
    // None of these rows names a group, and that must not count as sharing one, or the hand would
    // have a single card.
    EXPECT_EQ(DealCards(Rows({3, 4, 5, 6})).size(), 3U);
    for (int deal = 0; deal < 20; ++deal) {
        // Three rows give only two cards, as 1 and 2 exclude each other.
        EXPECT_THAT(Ids(DealCards(Rows({1, 2, 3}))), UnorderedElementsAre(::testing::AnyOf(1, 2), 3));
    }
}

TEST_F(CardDeal, ACardGrowsLikelierWithItsLevel) {
    data::TechnologyDataProxy::Inst().UpgradeTechnology(TechnologyId{1}, 2);
    std::map<int, int> dealt;
    // Both cards are of one group, so a hand is a single card and the first entry is the one
    // drawn.
    for (int deal = 0; deal < 1000; ++deal) ++dealt[Ids(DealCards(Rows({1, 2}))).at(0)];
    // Card 1 at level 2 is drawn three times as often as the unheld card 2, which makes 750 of
    // 1000. The spread of such a count is about 14, so 50 leaves ample room for chance.
    EXPECT_NEAR(dealt[1], 750, 50);
}

}  // namespace
}  // namespace battle
