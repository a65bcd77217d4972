/*
 * Plays whole levels through the shared Fight(): start, win, loss or abandonment, and the start of
 * the next one. A win comes in two stages: the level stops running at once, but its result is
 * booked and the field cleared two seconds later, so the tests step time to either side of that
 * moment. Order is checked through the recorded notices, lasting effects through the data proxies.
 * A hash over a large brawl shows whether the thread count alters a battle.
 */
#include <bit>

#include "battle/FightTest.h"
#include "data/proxies/FightDataProxy.h"
#include "data/proxies/TechnologyDataProxy.h"
#include "data/values/HookVo.h"
#include "data/values/ItemVo.h"
#include "engine/core/Jobs.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/KeyValueStore.h"
#include "support/FakeServices.h"

namespace battle {
namespace {

using data::FightDataProxy;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kTwoWaves[] = R"(
    {"id": 1, "step": 1, "nextTime": 20, "allNum": 8, "onceNum": 8, "hpAdd": 1, "attAdd": 1, "exp": 1,
     "spawnConfig": [{"unitId": 2001, "percent": 1}, {"unitId": 2002, "percent": 1}]},
    {"id": 2, "step": 2, "allNum": 1, "onceNum": 1, "hpAdd": 1, "attAdd": 1,
     "spawnConfig": [{"unitId": 2005, "percent": 1}]})";

class LevelTest : public FightTest {
protected:
    // The gate goes when the field is cleared, which after a win is later than isRunning turning
    // false, so this waits through that pause too.
    void AwaitEnd() {
        RunUntil([] { return Fight().redGateUnitVo == nullptr; });
    }

    /// Five seconds of a brawl with every special hit, boiled down to a number. It is large enough to the end for the
    /// entity systems to share their work out, which they do from 1025 units on.
    std::uint64_t BrawlHash(int threads, std::uint64_t seed) {
        const engine::ThreadLimit limit(threads);
        Skirmish();
        // Seeded after the set-up, so that numbers drawn there cannot shift the sequence the
        // battle uses.
        engine::Instance<engine::Random>().Seed(seed);
        for (const int card : {601015, 601018, 601022, 602021, 602024, 603021, 603025, 604024, 604028}) Hold(card, 20);
        for (int i = 0; i < 800; ++i) {
            // The attack is 1 for even i, 3 for i = 1, 9, 17 and so on, and 2 for the other odd
            // ones.
            auto& row = Kind(tables::UnitType{i % 4 + 1}, tables::AttackId{i % 8 == 1 ? 3 : i % 2 + 1});
            row.Hp = 60;
            row.Speed = 5;
            row.AttackCD = 0.8F;
            row.AttRange = i % 2 == 0 ? 2 : 9;
            row.CriticalRate = row.MissRate = 15;
            // Integer division fills rows of 70: x runs from -45 to 24 and the row from 0 to 11.
            // The fronts face each other at z 18 and 22, and further rows stand behind them.
            const Vector3 place(i % 70 - 45, 0, i / 70);
            Red(row, place.x, 18 - place.z);
            Blue(row, place.x, 22 + place.z);
        }
        RunSeconds(5);
        // Of 1600 units at least 1025 must be left, or the last frames would run without shared
        // work. Fewer than 1450 shows that there was real fighting.
        EXPECT_THAT(Fight().GetUnitTotalNums(), testing::AllOf(testing::Gt(1024), testing::Lt(1450)));

        // Starting from the next random number exposes a run that drew more or fewer of them, even
        // if its units ended up alike.
        std::uint64_t hash = engine::Instance<engine::Random>().Next();
        for (const auto* force : {&Fight().redUnitVos, &Fight().blueUnitVos}) {
            for (const UnitPtr& unit : *force) {
                // The key stands for the target because an address may differ between two equal
                // runs; 0 means no target.
                const auto target = static_cast<float>(unit->targetUnitVo ? unit->targetUnitVo->key : 0);
                for (const float value :
                     {unit->hp, unit->attackCd, unit->OrcaPosition().x, unit->OrcaPosition().z, target}) {
                    // Takes the exact bits, so a difference in the last place counts, and
                    // multiplying after each value makes the order of the units matter too.
                    hash = (hash ^ std::bit_cast<std::uint32_t>(value)) * 0x100000001B3;
                }
            }
        }
        return hash;
    }
};

TEST_F(LevelTest, PlaysFromStartToVictoryAndRewardsOnlyTheFirstClear) {
    Boot(kTwoWaves);
    level.FirstStepTime = 2;
    level.DefendStepTime = 1;
    level.Rewards = {{tables::ItemID::COIN, 30}};
    // Id 999 yields no entry, so the coins and equipment 11 make up the two rewards expected
    // below.
    level.EquipRewards = {{11, 5}, {999, 1}};
    level.UnlockLanId = tables::LanID{7};
    Fight().ChangeFormationGeneral(1, Recruit(1));
    Fight().ChangeFormationGeneral(2, Recruit(2));

    Fight().StartLevel(level, true);
    RunUntil([] { return !Fight().isRunning; });
    RunSeconds(1.9F);
    EXPECT_FALSE(FightDataProxy::Inst().IsCompleteLevel(1)) << "The field stays for two seconds.";
    RunSeconds(0.3F);

    EXPECT_THAT(notices,
                ElementsAre("ECS_LEVEL_START", "ECS_FIRST_DEFEND_STEP", "ECS_LEVEL_FIRST_STEP", "ECS_NEW_LEVEL_STEP",
                            "ECS_BOSS_APPEAR", "ECS_NEW_LEVEL_STEP", "record", "ECS_LEVEL_COMPLETE"));
    ASSERT_EQ(lastRewards.size(), 2);
    EXPECT_EQ(std::get<data::ItemPtr>(lastRewards[0])->num, 30);
    EXPECT_EQ(Fight().unlockLanId, level.UnlockLanId);
    // Eight units of the first wave at exp 1 make 8; the second wave sets no exp and adds none.
    EXPECT_EQ(Fight().ecsLevelVo->levelExp, 8);
    EXPECT_TRUE(FightDataProxy::Inst().IsCompleteLevel(1));
    EXPECT_TRUE(engine::Instance<engine::KeyValueStore>().HasKey("FightFile")) << "A win saves.";
    EXPECT_EQ(Fight().GetUnitTotalNums(), 0);
    EXPECT_THAT(Fight().redUnitVos, IsEmpty());

    Fight().StartLevel(level, true);
    AwaitEnd();
    EXPECT_EQ(Heard("ECS_LEVEL_COMPLETE"), 2);
    EXPECT_THAT(lastRewards, IsEmpty());
}

TEST_F(LevelTest, IsLostWhenTheGateFallsOrTheBossTimeRunsOut) {
    // A gate of 100 falls to the waves, while one of a million holds until the boss time is over.
    // IsTimeOut tells the two losses apart.
    for (const int gateHp : {100, 1000000}) {
        Boot(kTwoWaves);
        level.Hp = gateHp;
        Fight().StartLevel(level, true);
        Fight().SpeedGame(5);
        AwaitEnd();

        EXPECT_EQ(Fight().ecsLevelVo->IsTimeOut(), gateHp > 100);
        EXPECT_THAT(std::vector(notices.end() - 2, notices.end()), ElementsAre("ECS_LEVEL_FAILED", "lost"));
        // The fivefold speed set above must not outlive the level.
        EXPECT_EQ(engine::Instance<engine::Time>().timeScale, 1);
        EXPECT_FALSE(engine::Instance<engine::KeyValueStore>().HasKey("FightFile"));
    }
}

TEST_F(LevelTest, EndsOnce) {
    Boot("");
    Fight().CompleteLevel();
    Fight().CompleteFight();
    Fight().LevelFailed(true);
    RunSeconds(3);
    EXPECT_THAT(notices, IsEmpty()) << "No level runs.";

    // Without waves it is won in its first frame, in which the gate falls and time runs out as well.
    Fight().StartLevel(level, true);
    // Win, fallen gate and timeout all come due in the same frame. The win takes precedence, and
    // the calls made during and after its two-second wait change nothing.
    Fight().redGateUnitVo->Kill();
    Fight().ecsLevelVo->bossTime = 0;
    RunFrames();
    Fight().LevelFailed(true);
    RunSeconds(3);
    Fight().CompleteLevel();
    RunSeconds(3);
    EXPECT_THAT(notices, ElementsAre("ECS_LEVEL_START", "record", "ECS_LEVEL_COMPLETE"));
}

TEST_F(LevelTest, EachEndingIsTracked) {
    Skirmish();
    const auto& analytics = test::UseKit<test::FakeAnalytics>(&engine::Services::analytics);
    // The time is cut to whole seconds, 12.9 to 12. The flag given to LevelFailed picks the
    // abandon or the failed event; the second level ends before any frame has run, hence its 0.
    Fight().ecsLevelVo->runTime = 12.9F;
    Fight().LevelFailed(true);
    Fight().StartLevel(level, true);
    Fight().LevelFailed(false);
    Fight().StartLevel(level, true);
    Fight().CompleteLevel();
    RunSeconds(2.1F);

    const auto event = [](const char* name, const char* property) {
        return testing::AllOf(testing::StartsWith(name), testing::HasSubstr(R"("#levelId":1)"),
                              testing::HasSubstr(property));
    };
    EXPECT_THAT(analytics.events, ElementsAre(event("#LevelAbandon", R"("#completeLevelTime":12)"),
                                              event("#LevelFailed", R"("#completeLevelTime":0)"),
                                              event("#LevelComplete", R"("#isFirstComplete":true)")));
}

TEST_F(LevelTest, AWinThatStillWaitsCountsAndDoesNotEndTheNextLevel) {
    Skirmish();
    Fight().CompleteLevel();
    // The win is still in its two-second wait here. Starting settles it first, so its record and
    // completion come before the second start, and three more seconds show that no late timer ends
    // the new level.
    Fight().StartLevel(level, true);
    RunSeconds(3);
    EXPECT_THAT(notices, ElementsAre("ECS_LEVEL_START", "record", "ECS_LEVEL_COMPLETE", "ECS_LEVEL_START"));
    EXPECT_TRUE(Fight().isRunning && Fight().redGateUnitVo);
}

TEST_F(LevelTest, NothingOfAnEndedLevelReachesTheNext) {
    Skirmish();
    Hold(601004, 10);
    auto& gunner = Kind(troop::kArcher, attack_kind::kShell);
    gunner.AttackCD = 0.1F;
    Red(gunner);
    Blue(Kind())->rewardVo = std::make_shared<data::ItemVo>(tables::ItemID::COIN, 1);
    RunSeconds(0.6F);
    Fight().ActionSkill({0, 0, 2}, &Skill(skill::kGroundFire, 0));
    // Both lists must hold something, or the checks after the ending would pass without testing
    // anything.
    ASSERT_FALSE(Fight().hitActiveList.empty() || Fight().effectHitVos.empty());

    Fight().LevelFailed(true);
    EXPECT_THAT(Fight().hitActiveList, IsEmpty());
    Fight().StartLevel(level, true);
    const UnitPtr newcomer = Blue(Kind());
    RunSeconds(2);
    // A stray shell or leftover fire would have cost the newcomer hit points.
    EXPECT_EQ(newcomer->hp, newcomer->maxHp);
    EXPECT_THAT(Fight().ecsBoxVos, IsEmpty());
    EXPECT_EQ(Fight().calculate.GetInfantryAttFix(), 0);
}

TEST_F(LevelTest, TheGateHasExactHitPointsRoundedUp) {
    Skirmish();
    Unlock(608010, 10);
    // A tenth is added and the result rounded up: 101 gives 111.1 and so 112. 100 and 3000 must
    // land on 110 and 3300 exactly, without a float error lifting them by one.
    for (const auto& [base, expected] : {std::pair{100, 110}, {101, 112}, {3000, 3300}}) {
        level.Hp = base;
        Fight().StartLevel(level, true);
        EXPECT_EQ(Fight().redGateUnitVo->maxHp, expected);
    }
}

TEST_F(LevelTest, CooldownsAndThePlayersClocksRunOnRealTimeAndAPauseStopsAll) {
    Play(kTwoWaves);
    Fight().ChangeFormationGeneral(2, Recruit(1));
    Fight().StartLevel(level, true);
    FightDataProxy& saved = FightDataProxy::Inst();
    const auto team = std::make_shared<data::HookVo>(data::HookVo{.totalTime = 900});
    saved.AddHookVo(team);
    saved.SetAutoPickupTime(10);
    saved.SetTotalLevelTime(0);
    saved.SetFightSpeed(5);
    OperatSkillVo& skill = *Fight().operatSkills.at(0);
    Fight().ReleaseSkill(skill);

    for (const bool isPause : {false, true}) {
        Fight().PauseGame(isPause);
        RunSeconds(2);
        // Two real seconds at speed 5 are 10 of game time, while the cooldown falls only from 30
        // to 28 and the saved clocks move by 2. The second pass is paused and must find the same
        // values.
        EXPECT_NEAR(Fight().ecsLevelVo->runTime, 10, 0.01);
        EXPECT_NEAR(skill.curCd, 28, 0.01);
        EXPECT_NEAR(saved.AutoPickupTime(), 8, 0.01);
        EXPECT_NEAR(saved.TotalLevelTime(), 2, 0.01);
        EXPECT_NEAR(team->durTime, 2, 0.01);
    }

    Fight().LevelFailed(true);
    RunSeconds(1);
    EXPECT_NEAR(team->durTime, 3, 0.01) << "Idle battles go on between levels.";
    EXPECT_NEAR(saved.AutoPickupTime(), 8, 0.01);
}

TEST_F(LevelTest, OneSeedGivesOneBattleOnOneThreadAndOnEight) {
    const std::uint64_t alone = BrawlHash(1, 7);
    EXPECT_EQ(BrawlHash(8, 7), alone);
    // Another seed has to change the hash, or the equality above could come from a hash that
    // misses what happens.
    EXPECT_NE(BrawlHash(8, 8), alone);
}

}  // namespace
}  // namespace battle
