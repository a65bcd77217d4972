/*
 * Exercises the bar that frames the game: its tabs and their red dots, the message feed,
 * achievement toasts, the video for coins and the unlock tips. The fixture opens the bar for a
 * player with general 1 in the formation, and most tests then send notices and let a chosen time
 * pass. Feed and toast are read back as text from the children on display, so a test compares what
 * the player would see and not the state behind it.
 */
#include "data/proxies/FightDataProxy.h"
#include "data/proxies/GuideDataProxy.h"
#include "data/values/AchievementVo.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "screens/Screens.h"
#include "screens/top/UI_FunButton.h"
#include "screens/top/UI_GameTopMain.h"
#include "screens/top/UI_MsgNotice.h"
#include "screens/top/UI_UnlockTips.h"
#include "shell/common/UI_AlertPanel.h"
#include "shell/common/UI_ComAchievementRender.h"
#include "support/FakeServices.h"
#include "support/WidgetTest.h"

namespace screens {
namespace {

using tables::GuideId;
using testing::ElementsAre;
using testing::IsEmpty;
namespace NoticeEvent = frame::NoticeEvent;

class TopBarTest : public test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        RegisterScreens();
        Recruit(1);
        data::GeneralDataProxy::Inst().SelectFirstGeneral(1);
        bar = &Open(frame::ModuleName::GameTop).Cast<UI_GameTopMain>();
    }

    /// Each message with its height over the bottom bar, oldest first.
    std::vector<std::string> Feed() const {
        std::vector<std::string> lines;
        for (engine::ui::Object* child : bar->Children()) {
            if (const auto* notice = child->As<UI_MsgNotice>()) {
                // Newer messages come earlier among the children, so putting each one in front
                // yields the oldest first. The height is measured upwards from the top of the
                // bottom bar.
                lines.insert(lines.begin(),
                             fmt::format("{} {}", notice->txt_Msg->Text(), bar->img_Bg->Y() - notice->Y()));
            }
        }
        return lines;
    }

    static std::string Toast() {
        for (engine::ui::Object* child : On(shell::ModuleLayerType::top)) {
            // Looks on the top layer and not in the bar, which is why a toast can outlast it.
            if (const auto* toast = child->As<shell::UI_ComAchievementRender>()) return toast->txt_Desc->Text();
        }
        return {};
    }

    UI_GameTopMain* bar = nullptr;
};

TEST_F(TopBarTest, TheTutorialOpensTheTabsAndLeadsToThem) {
    struct Case {
        GuideId step;
        bool generals;
        bool technology;
        std::string opened;
    };
    // With no module manager listening, the requests open nothing.
    shell::GameUIManager::Inst().Object().Destroy();
    // Lets the destruction take effect before the test starts to listen.
    RunFrames();
    // Names are appended, so a step that asked for two modules would show up as a longer text.
    RegistNotice(true, frame::SystemEvent::OPEN_MODULE,
                 engine::Callback<const std::string&>([this](const std::string& module) { heard += module; }));
    // With this item owned, the red dot should follow the generals tab in every step below.
    Own(tables::ItemID::LINGPAI, 1);

    for (const Case& each :
         {Case{GuideId::ID_0, false, false, ""}, Case{GuideId::ID_10011, true, false, "GeneralModule"},
          Case{GuideId::ID_10012, true, false, ""}, Case{GuideId::ID_10013, true, false, "EcsFightModule"},
          Case{GuideId::ID_10020, true, true, ""}, Case{GuideId::ID_10021, true, true, "EcsTechnologyModule"},
          Case{GuideId::ID_10022, true, true, "EcsFightModule"},
          Case{GuideId::ID_10031, true, true, "GeneralModule"}}) {
        SCOPED_TRACE(static_cast<int>(each.step));
        data::GuideDataProxy::Inst().NextGuide(each.step);
        EXPECT_EQ(bar->btn_General->IsEnabled(), each.generals);
        EXPECT_EQ(bar->btn_General->img_RedPoint->IsVisible(), each.generals);
        EXPECT_EQ(bar->btn_Technology->IsEnabled(), each.technology);
        // Reads the request and clears it in one go, so the next step starts from an empty text.
        EXPECT_EQ(std::exchange(heard, {}), each.opened);
    }
    EXPECT_TRUE(bar->btn_General->IsSelected());
    EXPECT_FALSE(bar->btn_Ecs->IsSelected());

    // A beaten level keeps the generals tab open even at ID_0, where it was closed in the first
    // case. The dot goes because the item is gone.
    data::FightDataProxy::Inst().CompleteEcsFight(2, 60);
    Own(tables::ItemID::LINGPAI, 0);
    data::GuideDataProxy::Inst().NextGuide(GuideId::ID_0);
    EXPECT_TRUE(bar->btn_General->IsEnabled());
    EXPECT_FALSE(bar->btn_General->img_RedPoint->IsVisible());
}

TEST_F(TopBarTest, TheFeedKeepsTheNewestAndLetsThemGoOneByOneInGameTime) {
    // Game time stands still, so five seconds remove nothing. "a" and "b" are missing because the
    // feed holds only three.
    engine::Instance<engine::Time>().timeScale = 0;
    for (const char* text : {"a", "b", "c", "d", "e"}) SendNotice(NoticeEvent::MSG_NEW, text);
    RunSeconds(5);
    EXPECT_THAT(Feed(), ElementsAre("c 160", "d 80", "e 0"));

    // At double speed 1.9 seconds are 3.8 of game time, and all three remain. At 4.2 "c" has gone
    // and at 4.6 "d" as well, although they arrived together.
    engine::Instance<engine::Time>().timeScale = 2;
    RunSeconds(1.9F);
    EXPECT_EQ(Feed().size(), 3);
    RunSeconds(0.2F);
    EXPECT_THAT(Feed(), ElementsAre("d 80", "e 0"));
    RunSeconds(0.2F);
    EXPECT_THAT(Feed(), ElementsAre("e 0"));

    SendNotice(frame::SystemEvent::CLOSE_MODULE, frame::ModuleName::GameTop);
    EXPECT_THAT(Feed(), IsEmpty());
}

TEST_F(TopBarTest, RankedAchievementsAreToastedInTurnEvenAfterTheBarHides) {
    for (const int id : {11001, 10001, 11003}) {
        const auto achievement = std::make_shared<data::AchievementVo>();
        achievement->achievementId = static_cast<tables::AchievementId>(id);
        achievement->args = "400";
        // Comes after the id and the arguments have been filled in.
        achievement->LoadInit();
        SendNotice(NoticeEvent::NEW_ACHIEVEMENT_GET, achievement);
    }
    RunSeconds(3.9F);
    EXPECT_EQ(Toast(), "Put down the Yellow Turbans");
    SendNotice(frame::SystemEvent::CLOSE_MODULE, frame::ModuleName::GameTop);
    // The first toast ends about 4 seconds in. The next one still follows at 4.2 although the bar
    // has been closed.
    RunSeconds(0.3F);
    EXPECT_EQ(Toast(), "United the realm");
    RunSeconds(4);
    // At 8.2 seconds nothing shows: three notices led to two toasts, as a third would now be on
    // display.
    EXPECT_EQ(Toast(), "");
}

TEST_F(TopBarTest, AVideoForCoinsIsReportedWithTheHighestLevel) {
    const auto& analytics = test::UseKit<test::FakeAnalytics>(&engine::Services::analytics);
    auto& ads = test::UseKit<test::FakeAds>(&engine::Services::ads);
    // The highest beaten level, which the event below reports.
    data::FightDataProxy::Inst().CompleteEcsFight(2, 60);
    bar->btn_VideoCoin->FireClick();
    On(shell::ModuleLayerType::alert).back()->Cast<shell::UI_AlertPanel>().SureClick();
    RunFrames(3);
    test::FakeAds::Video& video = *ads.newest;
    video.ready = true;
    RunFrames(2);
    // As with any video here, the reward is verified before the close.
    video.showing->OnRewardVerify(video, {.verified = true});
    video.showing->OnAdClose(video);
    RunFrames(3);
    EXPECT_THAT(analytics.events, ElementsAre(R"(#VideoAddCoin {"#maxlevelId":2})"));
}

TEST_F(TopBarTest, ASecondUnlockTipReplacesTheFirstAndGetsItsWholeTime) {
    EXPECT_FALSE(bar->unlockTips->IsShown());
    SendNotice(NoticeEvent::UNLOCK_TIPS_SHOW, tables::LanID::ID_2020301);
    RunSeconds(3);
    SendNotice(NoticeEvent::UNLOCK_TIPS_SHOW, tables::LanID::ID_2020302);
    // Six seconds after the first tip and three after the second. A tip is gone within five, so a
    // timer left over from the first would have hidden the second by now.
    RunSeconds(3);
    EXPECT_TRUE(bar->unlockTips->IsShown());
    EXPECT_EQ(bar->unlockTips->txt_Tips->Text(), tables::LanguageUtl::GetL(tables::LanID::ID_2020302));
    RunSeconds(2);
    EXPECT_FALSE(bar->unlockTips->IsShown());
}

}  // namespace
}  // namespace screens
