/*
 * Plays through the map: the popup of a chapter offers its next level, the history starts a beaten
 * one again, and a returned idle team has to wait behind the result of a fight. Progress is
 * written into the saved data before the game is entered, so the map starts from it.
 */
#include "screens/BattleScreenTest.h"
#include "screens/fight/UI_EcsFightRewardPanel.h"
#include "screens/fight/map/UI_ChapterPanel.h"
#include "screens/fight/map/UI_EcsFightHistoryPanel.h"
#include "screens/fight/map/UI_EcsFightHistoryRender.h"
#include "screens/fight/map/UI_HookPanel.h"
#include "support/NoticeLog.h"

namespace screens::fight {
namespace {

class MapTest : public BattleScreenTest {
protected:
    static UI_ScenePanel& Map() { return *Main().scenePanel; }
    static UI_ChapterPanel& Popup() { return Shown<UI_ChapterPanel>(); }

    static void ClearUpTo(int levelId) {
        for (int id = 1; id <= levelId; ++id) Saved().CompleteEcsFight(id, 60);
    }

    static void WinTheLevelOnOffer() {
        Popup().btn_Start->FireClick();
        Driver().CompleteLevel();
        Driver().CompleteFight();
        Shown<UI_EcsFightRewardPanel>().btn_Reward->FireClick();
    }
};

TEST_F(MapTest, EachWinOffersTheNextLevelAndTheLastOpensTheNextChapter) {
    const int last = tables::DicManager::Inst().LevelDicTable().GetChapterLevelDicVos(2).back()->Id;
    // Leaves the last two levels of chapter 2 unbeaten. The popup offers the first of them, and
    // the button to the right is off because the very last is still locked.
    ClearUpTo(last - 2);
    EnterGame();
    Tap(Map().chapter_2);
    EXPECT_EQ(Popup().txt_Title->Text(), Level(last - 1).Name);
    EXPECT_FALSE(Popup().btn_Right->IsEnabled());

    WinTheLevelOnOffer();
    EXPECT_EQ(Popup().txt_Title->Text(), Level(last).Name);
    EXPECT_FALSE(Popup().btn_Hook->IsShown());
    EXPECT_FALSE(Map().chapter_3->isOpen);

    WinTheLevelOnOffer();
    // There is no later level in the chapter, so the popup stays on this one.
    EXPECT_EQ(Popup().txt_Title->Text(), Level(last).Name);
    EXPECT_TRUE(Popup().btn_Hook->IsShown());
    EXPECT_TRUE(Map().chapter_3->isOpen);
    EXPECT_FALSE(Map().chapter_4->isOpen);
}

TEST_F(MapTest, AHistoryRowStartsItsLevelOnceHoweverOftenItWasShown) {
    ClearUpTo(4);
    EnterGame();
    for (int i = 0; i < 2; ++i) {
        Map().btn_History->FireClick();
        Shown<UI_EcsFightHistoryPanel>().img_Mask->FireClick();
    }
    Map().btn_History->FireClick();

    // Listens only from here on. If each showing had added another handler to the row, this one
    // click would be heard three times.
    test::NoticeLog<const tables::LevelDicVo*> chosen(frame::NoticeEvent::ECS_LEVEL_CHOOSE_START);
    Shown<UI_EcsFightHistoryPanel>().list_History->ItemAt<UI_EcsFightHistoryRender>(3).btn_Fight->FireClick();
    EXPECT_EQ(chosen.Take().size(), 1U);
    EXPECT_EQ(Main().txt_Level->Text(), Level(4).Name);
}

TEST_F(MapTest, ATeamThatCameBackMeanwhileWaitsBehindTheResult) {
    // Both times are 900 seconds, so this team has already finished when the game starts.
    Saved().AddHookVo(std::make_shared<data::HookVo>(data::HookVo{1, 900, 900, {1}}));
    EnterGame();
    Choose(1);
    Driver().CompleteLevel();
    Driver().CompleteFight();
    ASSERT_TRUE(Shows<UI_HookPanel>());

    RunSeconds(0.5F);
    // A tap hits whatever lies on top at that pixel, unlike FireClick. It closes the result only
    // if the idle panel is not in front of it.
    Tap(Shown<UI_EcsFightRewardPanel>().btn_Reward);
    EXPECT_FALSE(Shows<UI_EcsFightRewardPanel>());
    EXPECT_TRUE(Shows<UI_HookPanel>());
}

}  // namespace
}  // namespace screens::fight
