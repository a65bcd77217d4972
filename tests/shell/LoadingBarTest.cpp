/*
 * Checks the loading bar in its two modes, filling by itself in about four seconds or following
 * the application's progress, and when it closes in each.
 */
#include "shell/loading/LoadingBarModule.h"
#include "shell/loading/UI_LoadingBarMain.h"
#include "support/WidgetTest.h"

namespace shell {
namespace {

using frame::ModuleName::LoadingBar;

class LoadingBarTest : public test::WidgetTest {
protected:
    UI_LoadingBarMain& OpenSelfFilling() {
        SendNotice(frame::SystemEvent::OPEN_MODULE_TAG, LoadingBar, LoadingBarModule::kAutoRun);
        RunFrames();
        return GameUIManager::Inst().GetModule(LoadingBar)->panel->Cast<UI_LoadingBarMain>();
    }
    static bool IsOpen() { return GameUIManager::Inst().HasOpen(LoadingBar); }
};

TEST_F(LoadingBarTest, FillsByItselfAndClosesUnlessItIsHurried) {
    const auto& bar = *OpenSelfFilling().bar_progress;
    RunSeconds(2);
    EXPECT_NEAR(bar.GetValue(), 50, 1);
    RunSeconds(2.1F);
    EXPECT_FALSE(IsOpen());

    OpenSelfFilling();
    RunSeconds(1.6F);
    SendNotice(frame::NoticeEvent::LOADING_RUN_END_AND_WAIT, 20, 0.1F);  // It is past that already.
    RunSeconds(0.4F);
    EXPECT_NEAR(bar.GetValue(), 50, 1);
    // Hurried to 100, the bar fills within 0.3 seconds but then waits: even 4 seconds later it has
    // not closed itself.
    SendNotice(frame::NoticeEvent::LOADING_RUN_END_AND_WAIT, 100, 0.3F);
    RunSeconds(0.4F);
    EXPECT_EQ(bar.GetValue(), 100);
    RunSeconds(4);
    EXPECT_TRUE(IsOpen());
}

TEST_F(LoadingBarTest, FollowsTheProgressFromWhereItsOwnFillStood) {
    UI_LoadingBarMain& panel = OpenSelfFilling();
    RunSeconds(2);
    // Switches from the bar's own fill to the reported progress. With none reported yet it stays
    // at 50.
    panel.Init(false);
    RunSeconds(3);
    EXPECT_NEAR(panel.bar_progress->GetValue(), 50, 1);

    frame::App::Inst().loadingProgress = 50;
    RunSeconds(1);
    // Progress covers only the part still empty: 50 percent of the remaining 50 leads to 75.
    EXPECT_NEAR(panel.bar_progress->GetValue(), 75, 1.5);
    frame::App::Inst().loadingProgress = 100;
    // A full bar stays open briefly, so it is still there after 0.4 seconds and gone after 0.6.
    RunSeconds(0.4F);
    EXPECT_TRUE(IsOpen());
    RunSeconds(0.2F);
    EXPECT_FALSE(IsOpen());
}

}  // namespace
}  // namespace shell
