/*
 * Drives the card choice screen with tables cut down to one card of one level, so a single upgrade
 * uses up the supply and the next deal is empty. Tests open the screen, click or let time run,
 * then read the held level and whether the screen is still open. The fight driver's
 * automatic-selection and pause flags are shared with the screen through a singleton.
 */
#include "battle/driver/EcsFightManager.h"
#include "data/proxies/TechnologyDataProxy.h"
#include "screens/Screens.h"
#include "screens/cards/UI_CardChooseMain.h"
#include "screens/cards/UI_CardChooseRender.h"
#include "support/FakeServices.h"
#include "support/TestTables.h"
#include "support/WidgetTest.h"

namespace screens {
namespace {

using data::TechnologyDataProxy;

constexpr auto kCard = tables::TechnologyId{605001};

/// A game with one card, of one level.
class CardChooseTest : public test::WidgetTest {
protected:
    void ProvideTables() override {
        test::LoadShippedTables(
            {test::Replace<tables::TechnologyDicTable>(
                 R"([{"id": 605001, "techType": 6, "maxLv": 1, "effectTarget": 11, "valueType": 2}])"),
             test::Replace<tables::TechnologyLevelDicTable>(R"([{"id": 1, "technologyId": 605001, "level": 1}])")});
    }

    UI_CardChooseMain& OpenCards() {
        RegisterScreens();
        return Open(frame::ModuleName::CardChoose).Cast<UI_CardChooseMain>();
    }

    static bool IsOpen() { return shell::GameUIManager::Inst().HasOpen(frame::ModuleName::CardChoose); }
    static int CardLevel() {
        // A card that was not picked yet has no entry, which counts as level 0.
        const data::TechnologyPtr held = TechnologyDataProxy::Inst().GetTechnologyVoById(kCard);
        return held ? held->lv : 0;
    }
};

TEST_F(CardChooseTest, AutomaticSelectionTakesTheFirstCardAndClosesWhenThereIsNone) {
    auto& driver = battle::EcsFightManager::Inst();
    driver.isAutoSelectTechnology = true;
    // The first pass deals the card and takes it to level 1. That is its top, so the second pass
    // deals 0 cards, and the level stays 1.
    for (const int dealt : {1, 0}) {
        EXPECT_EQ(OpenCards().list_Skill->ItemCount(), dealt);
        EXPECT_TRUE(driver.isPauseGame);
        // Nothing is clicked: this second has to cover the automatic choice and the closing, which
        // also lifts the pause.
        RunSeconds(1);
        EXPECT_FALSE(IsOpen() || driver.isPauseGame);
        EXPECT_EQ(CardLevel(), 1);
    }
}

TEST_F(CardChooseTest, SkippingBeforeTheDealHasEndedPicksNothing) {
    battle::EcsFightManager::Inst().isAutoSelectTechnology = true;
    OpenCards().btn_Cancel->FireClick();
    // Gives a pending automatic choice time to land; level 0 afterwards shows that it was dropped.
    RunSeconds(1);
    EXPECT_EQ(CardLevel(), 0);
}

TEST_F(CardChooseTest, ACardThatReachedItsTopMeanwhileOnlyClosesTheScreen) {
    UI_CardChooseMain& cards = OpenCards();
    int changes = 0;
    RegistNotice(true, frame::NoticeEvent::ECS_TECHNOLOGY_CHANGE,
                 engine::Callback<tables::TechnologyId>([&] { ++changes; }));
    // Raises the card behind the open screen, so the one on show is out of date. The listener is
    // already registered, so the count of 0 covers this call as well as the click.
    TechnologyDataProxy::Inst().UpgradeTechnology(kCard, 1);
    cards.list_Skill->ChildAt(0)->FireClick();
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(CardLevel(), 1);
    EXPECT_EQ(changes, 0);
}

TEST_F(CardChooseTest, OnlyAVideoWatchedToItsEndDealsAgainButEachIsReported) {
    const auto& analytics = test::UseKit<test::FakeAnalytics>(&engine::Services::analytics);
    const auto& ads = test::UseKit<test::FakeAds>(&engine::Services::ads);
    UI_CardChooseMain& cards = OpenCards();
    TechnologyDataProxy::Inst().UpgradeTechnology(kCard, 1);  // So that a new deal is an empty one.

    // The unrewarded pass must come first, since the rewarded one empties the list and hides the
    // button.
    for (const bool rewarded : {false, true}) {
        cards.btn_VideoChange->FireClick();
        On(shell::ModuleLayerType::alert).back()->Cast<engine::ui::Component>().FindChild("btn_Sure")->FireClick();
        ads.newest->ready = true;
        RunFrames(2);
        // A video broken off differs only in lacking this call; the close follows in both cases.
        if (rewarded) ads.newest->showing->OnRewardVerify(*ads.newest, {});
        ads.newest->showing->OnAdClose(*ads.newest);
        RunFrames(3);
        EXPECT_EQ(cards.list_Skill->ItemCount(), rewarded ? 0 : 1);
        EXPECT_EQ(cards.btn_VideoChange->IsShown(), !rewarded);
    }
    EXPECT_THAT(analytics.events,
                testing::AllOf(testing::SizeIs(2), testing::Each(testing::StartsWith("#VideoChangeTechnology"))));
}

}  // namespace
}  // namespace screens
