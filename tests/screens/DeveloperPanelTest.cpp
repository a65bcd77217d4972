/*
 * Taps the developer panel's commands and checks what they did to the proxies and managers rather
 * than to the panel. The fixture patches two level rows to make drops predictable, then opens the
 * panel and waits for it to ease in. State lives in singletons, so the effect of one tap carries
 * over to the next tap in the same test.
 */
#include <limits>
#include <set>

#include "battle/driver/EcsFightManager.h"
#include "data/proxies/EquipDataProxy.h"
#include "data/proxies/FightDataProxy.h"
#include "data/proxies/GuideDataProxy.h"
#include "data/proxies/PlayerDataProxy.h"
#include "data/proxies/TechnologyDataProxy.h"
#include "screens/Screens.h"
#include "screens/gm/UI_GmMain.h"
#include "support/NoticeLog.h"
#include "support/TestTables.h"
#include "support/WidgetTest.h"
#include "tables/GameConfigManager.h"

namespace screens {
namespace {

using tables::ItemID;

class DeveloperPanelTest : public test::WidgetTest {
protected:
    void ProvideTables() override {
        // Level 1 drops nothing. Level 2 has two possible pieces, one of them with weight 0, and a
        // narrow level range of 7 to 8.
        test::LoadShippedTables({test::Patch<tables::LevelDicTable>(R"([
            {"id": 1, "dropConfig": []},
            {"id": 2, "minEquipLvAdd": 7, "maxEquipLvAdd": 8,
             "dropConfig": [{"id": 211001, "weight": 0}, {"id": 211004, "weight": 100}]}])")});
    }

    void SetUp() override {
        WidgetTest::SetUp();
        RegisterScreens();
        panel = &Open(frame::ModuleName::GM).Cast<UI_GmMain>();
        RunSeconds(0.3F);
    }

    UI_GmMain* panel = nullptr;
};

TEST_F(DeveloperPanelTest, CompletingLevelsGoesOnFromTheHighestAndKeepsRealTimes) {
    auto& fights = data::FightDataProxy::Inst();
    Tap(panel->btn_Complete5);
    // With nothing completed before, the five levels end at 6 and level 1 is left out.
    EXPECT_FALSE(fights.IsCompleteLevel(1));
    EXPECT_EQ(fights.GetMaxCompleteLevelId(), 6);
    // Level 3 lies within the range just completed by command, so this real time has to replace
    // the filled-in one and then survive the next command.
    fights.CompleteEcsFight(3, 70);

    Tap(panel->btn_AllComplete);
    // Tapped with every level done, to show that the highest level stops at the last table row.
    Tap(panel->btn_Complete5);
    EXPECT_EQ(fights.GetMaxCompleteLevelId(), tables::DicManager::Inst().LevelDicTable().GetLastLevelDicVo()->Id);
    // Levels completed by command get the largest int as their time, so no real time can be
    // longer.
    EXPECT_EQ(fights.GetLevelCompleteVo(1)->time, std::numeric_limits<int>::max());
    EXPECT_EQ(fights.GetLevelCompleteVo(3)->time, 70);
}

TEST_F(DeveloperPanelTest, DropsComeFromTheChosenLevelWhateverTheirWeight) {
    // A reference to the live list, so it shows the pieces added by later taps without being
    // fetched again.
    const data::EquipList& pieces = data::EquipDataProxy::Inst().GetEquips();
    Tap(panel->btn_AddEquip);
    EXPECT_TRUE(pieces.empty());

    panel->comBoxLevel->SetSelectedIndex(1);
    Tap(panel->btn_AddEquip);
    EXPECT_EQ(pieces.size(), 10);
    std::set<int> drawn;
    // Ids and levels share one set, as their values cannot collide. Ten pieces must yield both
    // ids, even the one of weight 0, and both levels.
    for (const auto& piece : pieces) drawn.insert({piece->equipId, piece->level});
    EXPECT_THAT(drawn, testing::ElementsAre(7, 8, 211001, 211004));
}

TEST_F(DeveloperPanelTest, EmptyingTheStocksSparesTokens) {
    constexpr auto kIron = static_cast<ItemID>(7);
    for (const ItemID item : {kIron, ItemID::LINGPAI, ItemID::COIN}) Own(item, 9);
    // Created after the stocks are filled, so it holds just the changes made by the tap.
    test::NoticeLog<ItemID, int> changes(frame::NoticeEvent::ITEM_NUM_CHANGE);
    Tap(panel->btn_Res0);
    // Both emptied items report their new number, 0. The absence of LINGPAI shows that its stock
    // was not touched.
    EXPECT_THAT(changes.Take(), testing::ElementsAre(std::tuple(ItemID::COIN, 0), std::tuple(kIron, 0)));
}

TEST_F(DeveloperPanelTest, EachSmallCommandReachesItsOwnSetting) {
    constexpr tables::TechnologyId kSecondSlot{608001};
    // This unlock and the pickup time of 60 give the clearing commands something to clear;
    // otherwise their checks could pass without any effect.
    data::TechnologyDataProxy::Inst().UnlockTechnology(kSecondSlot, 1);
    data::FightDataProxy::Inst().SetAutoPickupTime(60);
    const int visits = data::GeneralDataProxy::Inst().FreeVisitNum();
    const int talent = data::PlayerDataProxy::Inst().Natural();

    // Tapped before an amount is picked, so visits grow by 1. The fourth amount then makes the
    // later talent tap add 10,000.
    Tap(panel->btn_VisitNum);
    Tap(panel->list_Amount->ChildAt(3));
    for (const auto* button : {panel->btn_NaturalNum, panel->btn_StudySpeed5, panel->btn_AutoSelectTechnology,
                               panel->btn_SkipGuide, panel->btn_ClearPicTime, panel->btn_ClearUnlockTechnology}) {
        Tap(button);
    }
    EXPECT_EQ(data::GeneralDataProxy::Inst().FreeVisitNum(), visits + 1);
    EXPECT_EQ(data::PlayerDataProxy::Inst().Natural(), talent + 10'000);
    EXPECT_EQ(tables::GameConfigManager::Inst().studySpeed, 5);
    EXPECT_TRUE(battle::EcsFightManager::Inst().isAutoSelectTechnology);
    EXPECT_EQ(data::GuideDataProxy::Inst().CurrentGuideId(), data::GuideDataProxy::kLastStep);
    EXPECT_EQ(data::FightDataProxy::Inst().AutoPickupTime(), 0);
    EXPECT_EQ(data::TechnologyDataProxy::Inst().GetUnlockTechnologyVo(kSecondSlot, 1), nullptr);
}

}  // namespace
}  // namespace screens
