/*
 * Walks a new player through the naming and talent steps of role creation. The fixture opens the
 * screen, which starts with the name panel as its last child; the talent tests take that panel
 * away and show the talents directly. Points and runs are set on the player data first, and the
 * rows are then read back as one line of text each.
 */
#include "data/proxies/PlayerDataProxy.h"
#include "data/proxies/TechnologyDataProxy.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "screens/ChildPanel.h"
#include "screens/Screens.h"
#include "screens/role/UI_CreateRoleCompletePanel.h"
#include "screens/role/UI_CreateRoleMain.h"
#include "screens/role/UI_NaturalChoosePanel.h"
#include "screens/role/UI_NaturalChooseRender.h"
#include "screens/role/UI_RoleNamePanel.h"
#include "shell/common/UI_AlertPanel.h"
#include "support/WidgetTest.h"

namespace screens {
namespace {

using data::PlayerDataProxy;

class RoleCreationTest : public test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        RegisterScreens();
        main = &Open(frame::ModuleName::CreateRole).Cast<UI_CreateRoleMain>();
        RunSeconds(0.4F);
    }

    UI_NaturalChoosePanel& OpenTalents() {
        // The step on show is the last child, so this has to run while the name panel is still up.
        main->Children().back()->Cast<UI_RoleNamePanel>().HideAndRemoveFromParent();
        auto& panel = ShowChildPanel(*main, main->naturalChoosePanel);
        RunSeconds(0.4F);
        return panel;
    }

    static std::string Describe(const UI_NaturalChooseRender& row) {
        return fmt::format("page {}, {}, {}, {}", row.c_State->Page(), row.txt_Lv->Text(), row.txt_Desc->Text(),
                           row.txt_Cost->Text());
    }

    UI_CreateRoleMain* main = nullptr;
};

TEST_F(RoleCreationTest, BlanksAreANameAndTheMillisecondDecidesTheId) {
    using namespace std::chrono_literals;
    // The clock must be fixed before Ok is tapped. Only the 417 milliseconds within the second
    // become the seed; the whole seconds play no role.
    engine::Instance<engine::Time>().wallClock = [] {
        return std::chrono::system_clock::time_point(1'750'000'000s + 417ms);
    };
    auto& step = main->Children().back()->Cast<UI_RoleNamePanel>();
    step.txt_Name->SetText("  ");
    Tap(step.btn_Ok);

    engine::Random expected(417);
    EXPECT_EQ(PlayerDataProxy::Inst().PlayerName(), "  ");
    EXPECT_EQ(PlayerDataProxy::Inst().PlayerId(), expected.Range(10'000'000, 99'999'999));
    // The id took the first draw of a generator seeded with 417. An equal second draw shows that
    // the shared generator got that seed and was used just once. The order of the calls on
    // expected matters for the same reason.
    EXPECT_EQ(engine::Instance<engine::Random>().Next(), expected.Next());
}

TEST_F(RoleCreationTest, TalentsCostMoreWithEachLevelAndAreCopiedIntoTheRun) {
    auto& player = PlayerDataProxy::Inst();
    player.ResetNatural();
    // The reset leaves no points, so the player has exactly 9.
    player.AddNatural(9);
    auto& panel = OpenTalents();
    const auto rows = panel.list_Natural->Items<UI_NaturalChooseRender>();
    ASSERT_EQ(rows.size(), 3);
    // In the first run there is no refund; the test below starts a second run to get one.
    EXPECT_FALSE(panel.btn_Reset->IsShown());
    EXPECT_EQ(Describe(*rows[2]), "page 2, Lv.1, Renown among the learned: 20, Cost: 3");

    for (int tap = 0; tap < 4; ++tap) Tap(rows[0]->btn_Study);  // 1 + 2 + 3 points; 4 more are not there.
    EXPECT_EQ(Describe(*rows[0]), "page 0, Lv.4, Renown at court: 40, Cost: 4");
    EXPECT_EQ(panel.txt_Num->Text(), "3");
    // The fourth tap was refused and put up this alert, leaving the level and the 3 points alone.
    EXPECT_EQ(On(shell::ModuleLayerType::alert).size(), 1);

    player.AddNatural(6);
    // 3 + 6 points make 9. The first tap costs 4 and reaches Lv.5; the second changes nothing. The
    // row then shows page 1, not the page 0 that a mere lack of points gave.
    for (int tap = 0; tap < 2; ++tap) Tap(rows[0]->btn_Study);
    EXPECT_EQ(Describe(*rows[0]), "page 1, Lv.5, Renown at court: 50, Cost: 6");

    Tap(panel.btn_Ok);
    EXPECT_EQ(panel.Parent(), nullptr);
    EXPECT_NE(main->Children().back()->As<UI_CreateRoleCompletePanel>(), nullptr);
    EXPECT_EQ(data::TechnologyDataProxy::Inst().GetTechnologyVoById(rows[0]->technologyDicVo->Id)->lv, 5);
}

TEST_F(RoleCreationTest, FromTheSecondRunOnAVideoRefundsTheTalentsOnce) {
    auto& player = PlayerDataProxy::Inst();
    frame::App::Inst().isDebug = true;  // Videos reward at once.
    player.PlayeAgain();
    player.ResetNatural();
    player.AddNatural(10);
    auto& panel = OpenTalents();
    auto& scholar = panel.list_Natural->ItemAt<UI_NaturalChooseRender>(2);
    Tap(scholar.btn_Study);
    EXPECT_EQ(panel.txt_Num->Text(), "7");

    Tap(panel.btn_Reset);
    Tap(On(shell::ModuleLayerType::alert).back()->Cast<shell::UI_AlertPanel>().btn_Sure);
    // The talent cost 3 of the 10 points. Confirming gives them back and returns it to Lv.1, and
    // the disabled button rules out a second refund.
    EXPECT_EQ(panel.txt_Num->Text(), "10");
    EXPECT_EQ(scholar.txt_Lv->Text(), "Lv.1");
    EXPECT_FALSE(panel.btn_Reset->IsEnabled());
    EXPECT_THAT(logLines, testing::Contains(testing::AllOf(testing::HasSubstr("#ResetNatural"),
                                                           testing::HasSubstr(R"("#points":10)"))));
}

}  // namespace
}  // namespace screens
