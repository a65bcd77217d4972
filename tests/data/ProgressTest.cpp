/*
 * Checks what moves a game forward: talents, the clock, the guide, achievements, cleared levels
 * and idle battles. The tests drive the proxies directly or let time pass with RunSeconds and
 * HookRun, then compare the stored state with the notices that were sent. Several also start a new
 * game, which empties the game's own data but leaves the player's achievements in place.
 */
#include "data/SampleGame.h"

namespace test {
namespace {

using Progress = SampleGame;

TEST_F(Progress, TalentPointsAreSpentAndRefunded) {
    EXPECT_FALSE(Player().UseNatural(6));
    Player().AddNatural(4);
    EXPECT_TRUE(Player().UseNatural(9));
    EXPECT_EQ(Player().Natural(), 0);
    Player().UpgradeTechnologyLv(kLevelTalent, 1);
    Player().UpgradeTechnologyLv(kLevelTalent, 1);
    Player().UpgradeTechnologyLv(TechnologyId{404}, 1);
    EXPECT_THAT(Player().TechnologyVoList(), ElementsAre(Pointee(Field(&TechnologyVo::lv, 2))));

    Player().ResetNatural();
    // A talent at level 2 gives back 4 points, while the 9 taken by UseNatural alone are not
    // returned.
    EXPECT_EQ(Player().Natural(), 4);
    EXPECT_THAT(Player().TechnologyVoList(), IsEmpty());
}

TEST_F(Progress, TheClockRunsOnlyWhileAllowedAndAnnouncesMonthYearAndDayInOrder) {
    NewGame();  // Which must not start a second timer.
    RunSeconds(2.5F);
    EXPECT_EQ(Clock().GameTime(), 1);

    std::string heard;
    for (const char* name : {NoticeEvent::TIME_ONE_DAY, NoticeEvent::TIME_ONE_MONTH, NoticeEvent::TIME_ONE_YEAR}) {
        // Index 9 is the first letter after TIME_ONE_, so the text records the order as D, M and
        // Y.
        frame::INotice::RegistNotice(true, name, engine::Callback<>([&heard, name] { heard += name[9]; }));
    }
    Clock().ChangeTime(359);
    Clock().RecoverTime();
    Clock().RecoverTime();
    // One pause after two recoveries does not stop the clock: both runs below still add a day.
    Clock().PauseTime();
    RunSeconds(1);
    // Game time 360 is still the last day of year 0, because the date counts from 1; 361 opens
    // year 1.
    EXPECT_THAT(std::tuple(Clock().year, Clock().month, Clock().day), FieldsAre(0, 12, 30));
    RunSeconds(1);
    EXPECT_THAT(std::tuple(Clock().year, Clock().month, Clock().day), FieldsAre(1, 1, 1));
    EXPECT_EQ(Clock().GameTime(), 361);
    EXPECT_EQ(heard, "DMYD");
}

TEST_F(Progress, ThreeGuideStepsCarryGiftsEachTime) {
    NoticeLog<GuideId> steps(NoticeEvent::GUIDE_CHANGED);
    NoticeLog<ItemID, int> gifts(NoticeEvent::ITEM_NUM_CHANGE);
    NoticeLog<> visits(NoticeEvent::GENERAL_VISIT_NUM_CHANGE);
    Generals().AddVisitNum(9);
    for (const int step : {20101, 20101, 20102, 20103, 20202}) Guide().NextGuide(GuideId{step});
    Guide().SkipGuide();
    // Step 20101 gives its land on both visits, so going back to a step repeats the gift, and
    // 20102 gives nothing.
    EXPECT_THAT(gifts.Take(), ElementsAre(FieldsAre(ItemID::LAND, 8), FieldsAre(ItemID::LAND, 16),
                                          FieldsAre(ItemID::ID_104, 2), FieldsAre(ItemID::COIN, 500)));
    // The guide sets this number; added to the 9 from before it would be 12.
    EXPECT_EQ(Generals().FreeVisitNum(), 3);
    EXPECT_THAT(visits.Take(), SizeIs(1));
    EXPECT_THAT(steps.Take(), SizeIs(6));
    EXPECT_EQ(Guide().CurrentGuideId(), GuideId::ID_10033);
}

TEST_F(Progress, ThePlayerKeepsTheEarliestDayOfAnAchievementAcrossGames) {
    constexpr auto kId = AchievementId::ID_10001;
    NoticeLog<AchievementPtr> earned(NoticeEvent::NEW_ACHIEVEMENT_GET);
    const auto earnOn = [&](int day, const std::vector<std::string>& args) {
        Clock().ChangeTime(day);
        AchievementDataProxy::Inst().AddNewAchievement(kId, args);
        return std::pair(Player().GetAchievementVo(kId)->args.value(), Player().GetAchievementVo(kId)->isNew);
    };
    EXPECT_THAT(earnOn(50, {"a", "b"}), Pair("50,a,b", true));
    NewGame();
    // Day 60 is later than 50, so the player's record stands and is not new. Day 40 below replaces
    // it, and with no arguments the comma after the day remains.
    EXPECT_THAT(earnOn(60, {}), Pair("50,a,b", false));
    EXPECT_THAT(earnOn(40, {}), Pair("40,", true));
    // The current game lists days 60 and 40; day 50 went with the earlier game.
    EXPECT_THAT(AchievementDataProxy::Inst().AchievementVoList(), SizeIs(2));
    EXPECT_THAT(earned.Take(), SizeIs(3));
}

TEST_F(Progress, ClearsKeepTheBestTimeAndTheHighestLevel) {
    // Nothing has been cleared yet, so 1 is the lowest answer and does not prove that level 1 was
    // won.
    EXPECT_EQ(Fights().GetMaxCompleteLevelId(), 1);
    EXPECT_TRUE(Fights().CompleteEcsFight(3, 90));
    EXPECT_FALSE(Fights().CompleteEcsFight(3, 90));
    EXPECT_TRUE(Fights().CompleteEcsFight(3, 80));
    EXPECT_FALSE(Fights().CompleteEcsFight(3, -1));
    EXPECT_EQ(Fights().GetLevelCompleteVo(3)->time, 80);
    EXPECT_TRUE(Fights().CompleteEcsFight(1, 10));
    EXPECT_EQ(Fights().GetMaxCompleteLevelId(), 3);
    EXPECT_FALSE(Fights().IsCompleteLevel(2));
}

TEST_F(Progress, AnIdleBattleIsAnnouncedOnceAndMayBeCollectedInsideTheNotice) {
    NoticeLog<int> finished(NoticeEvent::ECS_HOOK_COMPLETE);
    const auto team = std::make_shared<HookVo>(HookVo{1, 600});
    Fights().AddHookVo(team);
    Fights().HookRun(599.5F);
    EXPECT_THAT(finished.Take(), IsEmpty());
    Fights().HookRun(1);
    Fights().HookRun(1);
    // A finished battle stops counting at 600.5, so the second run neither adds time nor announces
    // it again. SpeedHookVo does announce it once more.
    EXPECT_EQ(team->durTime, 600.5F);
    Fights().SpeedHookVo(team);
    EXPECT_THAT(finished.Take(), ElementsAre(FieldsAre(1), FieldsAre(1)));

    team->durTime = 0;
    Fights().AddHookVo(std::make_shared<HookVo>(HookVo{2, 600}));
    // Removes the battle from the list that HookRun is working through. Both battles must still be
    // announced, so the loop may not skip an entry or use one that is gone.
    const engine::Callback<int> collect = [](int chapterId) { Fights().RemoveHookVo(Fights().GetHookVo(chapterId)); };
    frame::INotice::RegistNotice(true, NoticeEvent::ECS_HOOK_COMPLETE, collect);
    Fights().HookRun(600);
    EXPECT_THAT(finished.Take(), ElementsAre(FieldsAre(1), FieldsAre(2)));
    EXPECT_THAT(Fights().hookVos(), IsEmpty());
}

}  // namespace
}  // namespace test
