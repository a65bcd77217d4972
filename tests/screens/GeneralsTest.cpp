/*
 * Exercises the generals screen and the panels opened from it: level-up, skill study, promotion,
 * recruit results and equipment sales. The fixture patches the tables with small numbers, so that
 * expected texts can be worked out by hand, and recruits general 1 before each test. Tests set
 * stocks and proxy state, tap a control, and look for the opened panel at the end of its layer or
 * among the screen's children. Notices bring recruit results into the screen and carry sale
 * messages out.
 */
#include "battle/driver/EcsFightManager.h"
#include "data/proxies/EquipDataProxy.h"
#include "data/proxies/FightDataProxy.h"
#include "data/proxies/GuideDataProxy.h"
#include "screens/Screens.h"
#include "screens/general/UI_EquipChangePanel2.h"
#include "screens/general/UI_EquipSellPanel.h"
#include "screens/general/UI_GeneralExploitRewardPanel.h"
#include "screens/general/UI_GeneralMain.h"
#include "screens/general/UI_GeneralSkillRender.h"
#include "screens/general/UI_GeneralUpgradePanel.h"
#include "screens/general/UI_GeneralVisitResultPanel.h"
#include "shell/common/UI_AlertPanel.h"
#include "shell/common/UI_ComGeneralRender.h"
#include "shell/common/UI_ComItemCostRender.h"
#include "shell/common/UI_ComRewardRender.h"
#include "support/NoticeLog.h"
#include "support/TestTables.h"
#include "support/WidgetTest.h"

namespace screens {
namespace {

using data::EquipDataProxy;
using data::GuideDataProxy;
using shell::ModuleLayerType;
using tables::GuideId;
using tables::ItemID;
using testing::ElementsAre;
using testing::IsEmpty;
namespace NoticeEvent = frame::NoticeEvent;

// Has price 0, so selling it brings in nothing but still counts as a sale.
constexpr int kWorthless = 211001;
// Has quality 5, one above the four toggles of the sell panel, so a bulk sale leaves it alone.
constexpr int kBeyondTheToggles = 211004;

class GeneralsTest : public test::WidgetTest {
protected:
    void ProvideTables() override {
        test::LoadShippedTables({
            test::Patch<tables::EquipDicTable>(
                R"([{"id": 211001, "quality": 1, "price": 0}, {"id": 211004, "quality": 5}])"),
            test::Patch<tables::GeneralDicTable>(
                R"([{"id": 1, "quality": 1}, {"id": 2, "quality": 2}, {"id": 3, "quality": 4}])"),
            test::Patch<tables::EcsUnitDicTable>(R"([{"id": 1101, "hp": 101, "attack": 11}])"),
            test::Replace<tables::GeneralLevelDicTable>(R"([
                {"id": 1, "generalId": 1, "level": 0, "hpAdd": 1.5, "attAdd": 1, "leader": 10,
                 "upgradeCost": [{"itemId": 2, "num": 100}]},
                {"id": 2, "generalId": 1, "level": 1, "hpAdd": 2, "attAdd": 2.5, "leader": 12,
                 "skills": [{"ratio": 10, "technologyId": 501001, "level": 1}],
                 "skillCosts": [{"itemId": 2, "num": 50}]},
                {"id": 3, "generalId": 2, "level": 0, "upgradeCost": [{"itemId": 2, "num": 100}]},
                {"id": 4, "generalId": 3, "level": 0}])"),
        });
    }

    void SetUp() override {
        WidgetTest::SetUp();
        RegisterScreens();
        general = Recruit(1);
    }

    UI_GeneralMain& OpenScreen() { return Open(frame::ModuleName::General).Cast<UI_GeneralMain>(); }

    /// Taps, and lets what opens ease in.
    void Press(const engine::ui::Object* object) {
        Tap(object);
        RunSeconds(0.3F);
    }

    template <class T>
    static T& Topmost(ModuleLayerType layer) {
        // The last child of a layer is the newest one, so the panel must have been opened before
        // this is called.
        return On(layer).at(On(layer).size() - 1)->Cast<T>();
    }

    data::GeneralPtr general;
};

TEST_F(GeneralsTest, TheFormationIsListedFirstAndThenTheBestQuality) {
    Recruit(2);
    Recruit(3);
    // General 1 has the lowest quality, 1, so only its place in the formation can put it first.
    // The others follow by quality: general 3 with 4, then general 2 with 2. The slot is filled
    // before the driver's Init and before the screen opens.
    data::FightDataProxy::Inst().fightEcsFormation()[2] = 1;
    battle::EcsFightManager::Inst().Init();

    std::vector<int> listed;
    for (auto* card : OpenScreen().list_General->Items<shell::UI_ComGeneralRender>()) {
        listed.push_back(card->generalVo->generalId);
    }
    EXPECT_THAT(listed, ElementsAre(1, 3, 2));
}

TEST_F(GeneralsTest, TheLevelUpPreviewLeavesEquipmentOutAndIsBlankAtTheTop) {
    general->hpAdd = 7.75F;
    // Enough for two level-ups at 100 each, so the second tap below is refused because the top is
    // reached and not for want of coins.
    Own(ItemID::COIN, 200);
    auto& screen = OpenScreen();
    // 101 * 1.5 = 151.5, plus 7.75 from equipment gives 159.25, cut to 159. Cutting each part
    // before adding would give 158.
    EXPECT_EQ(screen.txt_Hp->Text(), "159");

    Press(screen.btn_Upgrade);
    auto& panel = Topmost<UI_GeneralUpgradePanel>(ModuleLayerType::window2);
    // The same 151.5 without the equipment. The attack after the level-up is 11 * 2.5 = 27.5, cut
    // to 27.
    EXPECT_EQ(panel.txt_Hp1->Text(), "151");
    EXPECT_EQ(panel.txt_Attack2->Text(), "27");
    EXPECT_EQ(panel.txt_Num2->Text(), "+12");

    // Counted before the upgrade, because the flame is added as one more child of the button.
    const int parts = panel.btn_Upgrade->ChildCount();
    Tap(panel.btn_Upgrade);
    Tap(panel.btn_Upgrade);
    EXPECT_EQ(data::ItemDataProxy::Inst().GetItemNum(ItemID::COIN), 100);
    // Joined into one string, so that a single leftover text fails the check.
    EXPECT_EQ(panel.txt_PreLv->Text() + panel.txt_Num2->Text() + panel.txt_Hp2->Text() + panel.txt_Attack2->Text(), "");
    EXPECT_EQ(panel.list_Cost->ItemCount(), 0);
    EXPECT_EQ(panel.btn_Upgrade->ChildCount(), parts + 1);  // The flame.

    // Closing the generals screen has to take the upgrade panel down too, and remove the flame
    // from its button.
    SendNotice(frame::SystemEvent::CLOSE_MODULE, frame::ModuleName::General);
    EXPECT_EQ(panel.Parent(), nullptr);
    EXPECT_EQ(panel.btn_Upgrade->ChildCount(), parts);
}

TEST_F(GeneralsTest, ASkillIsLockedThenOfferedThenMasteredAndItsPriceFollowsTheCoins) {
    Own(ItemID::COIN, 100);
    auto& screen = OpenScreen();
    UI_GeneralSkillRender& skill = *screen.skillRender;
    // Looks up the first cost entry on every call, so the answer stays current if the list is
    // refilled. Page 1 marks a price that the stock cannot meet.
    const auto isShort = [&] { return skill.list_Cost->ItemAt<shell::UI_ComItemCostRender>(0).c_Short->Page() == 1; };
    EXPECT_FALSE(skill.btn_Study->IsShown());
    EXPECT_EQ(skill.txt_Unlock->Text(), "Opens at level 1");

    // Upgrades without going through the panel. It costs all 100 coins, which leaves none for the
    // skill's price of 50.
    screen.GeneralUpgrade();
    EXPECT_TRUE(isShort());
    Tap(skill.btn_Study);
    EXPECT_THAT(general->generalSkillVos, IsEmpty());

    Own(ItemID::COIN, 50);
    // No screen call comes between the new coins and this check, so the price has to follow the
    // stock by itself.
    EXPECT_FALSE(isShort());
    Tap(skill.btn_Study);
    EXPECT_EQ(general->generalSkillVos.size(), 1U);
    EXPECT_EQ(skill.c_State->Page(), 2);
}

TEST_F(GeneralsTest, APromotionTakesExactlyWhatIsMissingOrNothing) {
    general->exploit = 1;
    // The general already holds 1, so the promotion needs one less than the full Exploit figure.
    const int missing = general->nextGeneralOfficialDicVo->Exploit - 1;
    Own(ItemID::EXPLOIT, missing - 1);
    Press(OpenScreen().btn_AddExploit);
    auto& panel = Topmost<UI_GeneralExploitRewardPanel>(ModuleLayerType::window2);

    // The stock is one short here. Nothing may be paid in part, so the general's own figure stays
    // at 1.
    Tap(panel.btn_Reward);
    EXPECT_EQ(general->exploit, 1);

    // The promotion takes exactly the missing amount out of this stock, which leaves 3.
    Own(ItemID::EXPLOIT, missing + 3);
    Tap(panel.btn_Reward);
    EXPECT_NE(general->currentGeneralOfficialDicVo, nullptr);
    EXPECT_EQ(data::ItemDataProxy::Inst().GetItemNum(ItemID::EXPLOIT), 3);
}

TEST_F(GeneralsTest, RecruitResultsShowGeneralsFirstAndEndTheTutorialsStep) {
    auto& screen = OpenScreen();
    // The coin stands before the general in this list, so the general's name in the panel's single
    // slot proves the reordering.
    const data::RewardList results{Item(ItemID::COIN, 1), Recruit(2)};
    SendNotice(NoticeEvent::GENERAL_VISIT, results, false);
    // General 2 joined after the screen was opened, so the notice must refresh the list. With the
    // flag false, no result panel appears.
    EXPECT_EQ(screen.list_General->ItemCount(), 2);
    EXPECT_THAT(On(ModuleLayerType::alert), IsEmpty());

    // Confirming the results ends step 10012 and moves on to 10021, while an unrelated step such
    // as 10030 stays as it is.
    for (const auto& [before, after] :
         {std::pair{GuideId::ID_10012, GuideId::ID_10021}, {GuideId::ID_10030, GuideId::ID_10030}}) {
        GuideDataProxy::Inst().NextGuide(before);
        SendNotice(NoticeEvent::GENERAL_VISIT, results, true);
        auto& panel = Topmost<UI_GeneralVisitResultPanel>(ModuleLayerType::alert);
        EXPECT_EQ(panel.singleReward->txt_Name->Text(), "Lady Sun");
        Tap(panel.btn_OK);
        EXPECT_EQ(GuideDataProxy::Inst().CurrentGuideId(), after);
    }
}

TEST_F(GeneralsTest, ASaleForNoCoinsIsStillAnnouncedAndAnEmptyOneIsNot) {
    for (const int id : {kWorthless, kWorthless, kWorthless, kBeyondTheToggles}) {
        EquipDataProxy::Inst().AddNewEquip(id, 1);
    }
    auto& screen = OpenScreen();
    Tap(screen.tab_Equipment);
    test::NoticeLog<std::string> feed(NoticeEvent::MSG_NEW);

    // The first entry has to be one of the three worthless pieces, which leaves two for the bulk
    // sale.
    Press(screen.list_Equip->ChildAt(0));
    Tap(Topmost<UI_EquipChangePanel2>(ModuleLayerType::window2).btn_Sell);
    EXPECT_THAT(feed.Take(), ElementsAre(std::tuple("Sold 1 for 0 coins.")));

    const auto sellAll = [&] {
        Press(screen.btn_Sells);
        // The sell panel is added to the screen itself rather than to a window layer, so it is
        // found among the screen's children.
        auto& panel = screen.Children().back()->Cast<UI_EquipSellPanel>();
        for (auto* toggle : {panel.btn_radio_1, panel.btn_radio_2, panel.btn_radio_3, panel.btn_radio_4}) {
            toggle->SetSelected(true);
        }
        Press(panel.btn_Sell);
        Tap(Topmost<shell::UI_AlertPanel>(ModuleLayerType::alert).btn_Sure);
        EXPECT_EQ(panel.Parent(), nullptr);
    };
    sellAll();
    EXPECT_THAT(feed.Take(), ElementsAre(std::tuple("Sold 2 for 0 coins.")));
    EXPECT_EQ(screen.list_Equip->ItemCount(), 1);
    // Only the piece of quality 5 is left and no toggle covers it. The sale is confirmed and the
    // panel closes, but no message is sent.
    sellAll();
    EXPECT_THAT(feed.Take(), IsEmpty());
}

}  // namespace
}  // namespace screens
