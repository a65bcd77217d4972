/*
 * Finishes levels by win, loss, quit and video, and checks that each result pays its loot once,
 * that the pay survives a restart, and that only a win moves the tutorial on. The helpers drive
 * the fight directly and leave the result panel open; a test then chooses how to leave it. Videos
 * run on a fake service whose progress the test controls by hand, and saved data is checked by
 * restarting from what was stored.
 */
#include "data/proxies/EquipDataProxy.h"
#include "data/proxies/ItemDataProxy.h"
#include "screens/BattleScreenTest.h"
#include "screens/fight/UI_EcsFightRewardPanel.h"
#include "shell/common/UI_AlertPanel.h"
#include "support/FakeServices.h"
#include "support/NoticeLog.h"

namespace screens::fight {
namespace {

using tables::GuideId;
using tables::ItemID;
using testing::Contains;

class LevelResultTest : public BattleScreenTest {
protected:
    void SetUp() override {
        BattleScreenTest::SetUp();
        // The fakes replace the services before the game is entered. The pointers let the tests
        // steer the video and read the reported events.
        ads = &test::UseKit<test::FakeAds>(&engine::Services::ads);
        analytics = &test::UseKit<test::FakeAnalytics>(&engine::Services::analytics);
        EnterGame();
    }

    static UI_EcsFightRewardPanel& Result() { return Shown<UI_EcsFightRewardPanel>(); }
    static int Owned(ItemID item) { return data::ItemDataProxy::Inst().GetItemNum(item); }
    static int Pieces() { return static_cast<int>(data::EquipDataProxy::Inst().GetEquips().size()); }
    static GuideId Guide() { return data::GuideDataProxy::Inst().CurrentGuideId(); }

    /// Loses the level, having picked up that many coins and one piece of equipment.
    static void LoseWithLoot(int levelId, int coins) {
        Choose(levelId);
        Driver().AddFightItemReward(std::make_shared<data::ItemVo>(ItemID::COIN, coins));
        Driver().AddFightEquipReward(&tables::DicManager::Inst().EquipDicTable().DataList().front());
        Driver().LevelFailed(false);
    }

    static void Win(int levelId) {
        Choose(levelId);
        // Two steps: the first records the win and the second brings up the result.
        // AQuitBetweenAWinAndItsResultKeepsTheWin stops between them.
        Driver().CompleteLevel();
        Driver().CompleteFight();
    }

    void StartVideo() {
        Result().btn_Video->FireClick();
        Shown<shell::UI_AlertPanel>().SureClick();
        // The frames let the confirmed request reach the fake, which then holds it as the newest
        // video. Marking it ready and running two more frames brings it on screen, as EndVideo
        // needs.
        RunFrames(3);
        ads->newest->ready = true;
        RunFrames(2);
    }

    void EndVideo(bool isWatched) {
        test::FakeAds::Video& video = *ads->newest;
        // The reward is verified before the video closes. A video broken off sends the close
        // alone.
        if (isWatched) video.showing->OnRewardVerify(video, {.verified = true});
        video.showing->OnAdClose(video);
        RunFrames(3);
    }

    test::FakeAds* ads = nullptr;
    test::FakeAnalytics* analytics = nullptr;
};

TEST_F(LevelResultTest, EveryWayOutPaysOnceAndSaves) {
    const std::function<void()> waysOut[]{
        [] { Result().btn_Reward->FireClick(); }, [] { Result().btn_Close->FireClick(); },
        [] { SendNotice(frame::SystemEvent::CLOSE_MODULE, frame::ModuleName::EcsFight); }};
    const int before = Owned(ItemID::COIN);
    for (const auto& leave : waysOut) {
        LoseWithLoot(1, 3);
        leave();
        EXPECT_FALSE(Shows<UI_EcsFightRewardPanel>());
    }
    // Starting again from the stored data shows that the pay was saved and not merely held in
    // memory. Three results of 3 coins and one piece each make 9 coins and 3 pieces.
    RestartWith(Stored());
    EXPECT_EQ(Owned(ItemID::COIN), before + 9);
    EXPECT_EQ(Pieces(), 3);
}

TEST_F(LevelResultTest, OnlyAVideoWatchedToItsEndDoubles) {
    const int before = Owned(ItemID::COIN);
    LoseWithLoot(2, 3);
    StartVideo();
    EndVideo(false);
    // Breaking off pays nothing, not even the single amount, and leaves the result open for a
    // second try.
    EXPECT_EQ(Owned(ItemID::COIN), before);

    StartVideo();
    EndVideo(true);
    EXPECT_FALSE(Shows<UI_EcsFightRewardPanel>());
    EXPECT_EQ(Owned(ItemID::COIN), before + 6);
    EXPECT_EQ(Pieces(), 2);
    EXPECT_THAT(analytics->events, Contains(R"(#VideoDoubleReward {"#levelId":2})").Times(1));
}

TEST_F(LevelResultTest, ALateVideoDoublesItsOwnResultAndNoLaterOne) {
    const int before = Owned(ItemID::COIN);
    LoseWithLoot(1, 3);
    StartVideo();
    // The result is left while its video still runs, and a second result is open by the time the
    // video ends.
    Result().btn_Reward->FireClick();
    LoseWithLoot(40, 100);
    EndVideo(true);
    // 3 coins doubled make 6. The 100 coins of level 40 are neither doubled nor paid yet, and the
    // level bound below shows that no piece of level 40 has arrived either.
    EXPECT_EQ(Owned(ItemID::COIN), before + 6);
    for (const auto& piece : data::EquipDataProxy::Inst().GetEquips()) EXPECT_LE(piece->level, Level(1).MaxEquipLvAdd);

    Result().btn_Reward->FireClick();
    EXPECT_EQ(Owned(ItemID::COIN), before + 106);
}

TEST_F(LevelResultTest, AQuitPaysTheOpenResultAndMovesTheTutorialOn) {
    data::GuideDataProxy::Inst().NextGuide(GuideId::ID_10020);
    // Held by value, so it stays valid over the restart below.
    const tables::ItemBean reward = Level(4).Rewards.front();
    const int before = Owned(reward.ItemId);
    Win(4);
    // The result is still open here, with no button pressed, so the quit itself has to pay.
    runtime->Quit();
    RestartWith(Stored());
    EXPECT_EQ(Owned(reward.ItemId), before + reward.Num);
    EXPECT_EQ(Guide(), GuideId::ID_10021);
}

TEST_F(LevelResultTest, AQuitBetweenAWinAndItsResultKeepsTheWin) {
    const tables::ItemBean reward = Level(4).Rewards.front();
    const int before = Owned(reward.ItemId);
    Choose(4);
    // Without CompleteFight no result has been shown yet, but the win and its reward must still be
    // there after the restart.
    Driver().CompleteLevel();
    runtime->Quit();
    RestartWith(Stored());
    EXPECT_TRUE(Saved().IsCompleteLevel(4));
    EXPECT_EQ(Owned(reward.ItemId), before + reward.Num);
}

TEST_F(LevelResultTest, OnlyAWinMovesTheTutorialOnAndTellsWhatItUnlocked) {
    test::NoticeLog<tables::LanID> tips(frame::NoticeEvent::UNLOCK_TIPS_SHOW);
    data::GuideDataProxy::Inst().NextGuide(GuideId::ID_10020);
    LoseWithLoot(4, 1);
    EXPECT_EQ(Result().txt_Time->Text(), "");
    Result().btn_Close->FireClick();
    EXPECT_EQ(Guide(), GuideId::ID_10020);

    Win(4);
    EXPECT_EQ(Result().txt_Time->Text(), "New record: 00:00");
    Result().btn_Close->FireClick();
    EXPECT_EQ(Guide(), GuideId::ID_10021);

    // A second win in the same time is no record, so the text stays empty. It also announces
    // nothing, which leaves one tip for the loss and both wins together.
    Win(4);
    EXPECT_EQ(Result().txt_Time->Text(), "");
    Result().btn_Close->FireClick();
    EXPECT_THAT(tips.Take(), testing::ElementsAre(std::tuple(Level(4).UnlockLanId)));
}

TEST_F(LevelResultTest, AbandonAndTheDebugWinNeedARunningLevel) {
    Main().btn_Abandon->FireClick();
    Main().btn_WinLevel->FireClick();
    RunSeconds(2.5F);
    EXPECT_FALSE(Shows<UI_EcsFightRewardPanel>());

    Choose(1);
    // The win is pending for a while before its result shows. Abandoning in that time must not
    // turn it into a loss.
    Main().btn_WinLevel->FireClick();
    Main().btn_Abandon->FireClick();
    EXPECT_FALSE(Shows<UI_EcsFightRewardPanel>());
    RunSeconds(2.5F);
    EXPECT_EQ(Result().c_Win->Page(), UI_EcsFightRewardPanel::kWon);
}

}  // namespace
}  // namespace screens::fight
