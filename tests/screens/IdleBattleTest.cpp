/*
 * Sends free generals on idle fights for chapter 1 and checks who may go, what a returned team
 * pays and when it counts as back. The fixture patches in small reward rates, so the sums can be
 * worked out by hand, and recruits its generals before the game boots. A test then picks a team
 * through the panel or writes one straight into the saved data, opens the panel by notice and
 * presses its buttons. The panel is looked up again at each use, which throws unless exactly one
 * shows, so it has to be opened first.
 */
#include "data/TreeTechnologies.h"
#include "data/proxies/EquipDataProxy.h"
#include "data/proxies/ItemDataProxy.h"
#include "data/proxies/TechnologyDataProxy.h"
#include "screens/BattleScreenTest.h"
#include "screens/fight/map/UI_HookPanel.h"
#include "shell/common/UI_AlertPanel.h"
#include "shell/common/UI_ComGeneralChoosePanel.h"
#include "support/TestTables.h"

namespace screens::fight {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kNobody = data::kEmptySlot;

/// General 1 stands in the formation, and 2, 3 and 4 are free.
class IdleBattleTest : public BattleScreenTest {
protected:
    void ProvideTables() override {
        // hookLevelId 6 leads to the patched level row 6. Its dropConfig has a single entry and
        // its two level bounds are equal, which leaves nothing to chance in a drop.
        test::LoadShippedTables({test::Patch<tables::ChapterDicTable>(R"([{"id": 1, "generalLevel": 4, "hookLevelId": 6,
                "hookItemRewards1": [{"id": 2, "ratio": 0.01}], "hookItemRewards2": [{"id": 2, "ratio": 0.7}],
                "hookItemRewards3": [{"id": 2, "ratio": 2}], "hookItemRewards4": [{"id": 2, "ratio": 3}],
                "hookEquipRewardAdd1": 0, "hookEquipRewardAdd2": 0.05, "hookEquipRewardAdd4": 0.0125}])"),
                                 test::Patch<tables::LevelDicTable>(R"([{"id": 6, "levelId": 6, "minEquipLvAdd": 2,
                "maxEquipLvAdd": 2, "dropConfig": [{"id": 211001, "weight": 1}]}])")});
    }

    void SetUp() override {
        BattleScreenTest::SetUp();
        for (const int id : {2, 3, 4}) data::GeneralDataProxy::Inst().VisitGeneral(id);
        EnterGame();
    }

    static UI_HookPanel& Panel() { return Shown<UI_HookPanel>(); }
    static data::GeneralPtr General(int id) { return data::GeneralDataProxy::Inst().GetGeneral(id); }
    static int Coins() { return data::ItemDataProxy::Inst().GetItemNum(tables::ItemID::COIN); }
    static const auto& Pieces() { return data::EquipDataProxy::Inst().GetEquips(); }
    static void Open() { SendNotice(frame::NoticeEvent::ECS_HOOK_PANEL_SHOW, 1); }

    /// Returns the candidates that were offered.
    static data::GeneralList Place(int slot, int generalId) {
        Panel().list_General->ChildAt(slot)->FireClick();
        auto& chooser = Shown<shell::UI_ComGeneralChoosePanel>();
        // Copied before the click on Select, so the caller can still compare the offer once the
        // choice is made.
        data::GeneralList offered = chooser.generals;
        chooser.selectGeneralVo = General(generalId);
        chooser.btn_Select->FireClick();
        return offered;
    }

    // Saves a team without the panel, so no level check or confirmation comes first. The third
    // value is the time already served: 60 minutes with 1 second left give 3600 and 3599.
    static void AddTeam(int minutes, float secondsLeft, std::vector<int> generalIds) {
        const int seconds = minutes * 60;
        Saved().AddHookVo(std::make_shared<data::HookVo>(
            data::HookVo{1, seconds, static_cast<float>(seconds) - secondsLeft, std::move(generalIds)}));
    }
};

TEST_F(IdleBattleTest, ATeamOfFreeGeneralsNeedsTheAverageLevel) {
    General(2)->level = 3;
    General(3)->level = 4;
    Open();
    Place(0, 2);
    // General 2 has just taken slot 0 and general 1 is in the formation, so neither is offered.
    EXPECT_THAT(Place(2, 3), testing::UnorderedElementsAre(General(3), General(4)));
    // Levels 3 and 4 average 3.5, below the generalLevel of 4, so not even the confirmation comes
    // up.
    Panel().btn_Hook->FireClick();
    EXPECT_FALSE(Shows<shell::UI_AlertPanel>());

    General(2)->level = 4;
    Panel().c_Time->SetPage(2);
    Panel().btn_Hook->FireClick();
    // The click only asks. The team is saved once the alert is confirmed.
    EXPECT_THAT(Saved().hookVos(), IsEmpty());
    Shown<shell::UI_AlertPanel>().SureClick();
    ASSERT_EQ(Saved().hookVos().size(), 1U);
    EXPECT_EQ(Saved().GetHookVo(1)->totalTime, 7200);
    // An empty slot is stored as kNobody, so each general keeps the index of its slot.
    EXPECT_THAT(Saved().GetHookVo(1)->generalIds, ElementsAre(2, kNobody, 3, kNobody, kNobody));
}

TEST_F(IdleBattleTest, ASavedTeamIsPaidByItsOwnDurationAndTheGeneralsStillOwned) {
    data::TechnologyDataProxy::Inst().UnlockTechnology(data::TreeTechnologies::kEquipDrops.front(), 1);
    struct Case {
        int minutes;
        std::vector<int> generalIds;
        int coins;
        std::size_t pieces;
    };
    // Minutes times rate times owned generals, rounded down. 15 * 0.01 gives 0 coins; 60 * 0.7
    // gives 42, as general 46 is not owned; 240 * 3 * 2 gives 1440. 90 minutes use the rates of
    // 60: 63 coins, and 4.5 becomes 4 pieces.
    for (const Case& c :
         {Case{15, {2, kNobody, kNobody, kNobody, kNobody}, 0, 0}, Case{60, {kNobody, 2, kNobody, 46, kNobody}, 42, 3},
          Case{240, {2, kNobody, 3, kNobody, kNobody}, 1440, 6}, Case{90, {2}, 63, 4}}) {
        SCOPED_TRACE(c.minutes);
        const int coins = Coins();
        const std::size_t pieces = Pieces().size();
        AddTeam(c.minutes, 0, c.generalIds);
        Open();
        Panel().btn_GetReward->FireClick();
        // The second click must add nothing, since the sums below allow for one payment.
        Panel().btn_GetReward->FireClick();

        EXPECT_EQ(Coins() - coins, c.coins);
        EXPECT_EQ(Pieces().size() - pieces, c.pieces);
        // The coins are listed even in the 15 minute case, where their number is 0.
        EXPECT_EQ(Panel().hookRewardPanel->rewardItemVos.size(), 1U);
        EXPECT_EQ(Panel().hookRewardPanel->rewardEquipVos.size(), c.pieces);
        EXPECT_THAT(Saved().hookVos(), IsEmpty());
    }
}

TEST_F(IdleBattleTest, EquipmentThatIsNotUnlockedIsNotFound) {
    AddTeam(60, 0, {2, kNobody, kNobody, kNobody, kNobody});
    Open();
    EXPECT_EQ(Panel().list_EquipReward->ItemCount(), 0);
    Panel().btn_GetReward->FireClick();
    EXPECT_THAT(Pieces(), IsEmpty());
    EXPECT_THAT(Saved().hookVos(), IsEmpty());
}

TEST_F(IdleBattleTest, NothingIsPaidUntilTheClockRunsOut) {
    AddTeam(60, 1, {2, kNobody, kNobody, kNobody, kNobody});
    Open();
    const int coins = Coins();
    Panel().btn_GetReward->FireClick();
    EXPECT_EQ(Coins(), coins);
    EXPECT_FALSE(Main().scenePanel->chapter_1->img_RedPoint->IsShown());

    // Passes the one second that was left, after which both the panel and the chapter on the map
    // show the return.
    RunSeconds(1.5F);
    EXPECT_EQ(Panel().c_State->Page(), UI_HookPanel::kBack);
    EXPECT_TRUE(Main().scenePanel->chapter_1->img_RedPoint->IsShown());
}

}  // namespace
}  // namespace screens::fight
