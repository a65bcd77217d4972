/*
 * Checks when units appear, what they are made of and which general they belong to. Bursts steps a
 * lone wave without a fight, while the other tests run levels in which waves bring blue units and
 * formation slots bring red ones. A wave's requests gather in waitBirthUnitVos, beside the units
 * already listed in blueUnitVos. The formation is kept both in the fight and in the save, and the
 * last test follows where the two part.
 */
#include "battle/FightTest.h"
#include "data/proxies/FightDataProxy.h"
#include "data/proxies/GeneralDataProxy.h"
#include "data/values/HookVo.h"
#include "data/values/ItemVo.h"
#include "frame/App.h"
#include "support/NoticeLog.h"

namespace battle {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;
using testing::Pair;

using SpawningTest = FightTest;

/// When the bursts of a wave come, and how large they are.
std::vector<std::pair<float, int>> Bursts(int allNum, int onceNum, int pause) {
    // The single blank entry gives the wave something to spawn; without one it would deliver
    // nothing.
    const tables::LevelStepDicVo row{.SpawnConfig = {{}}, .AllNum = allNum, .OnceNum = onceNum, .DurTime = pause};
    EcsLevelStepVo wave;
    wave.UpdateStep(&row);
    std::vector<std::pair<float, int>> bursts;
    // The limit of 100 seconds ends the loop for a wave that does not complete. The time is read
    // after the update, so a burst carries the time of the step that made it.
    while (!wave.IsSpawnComplete() && wave.stepRunTime < 100) {
        if (const int count = wave.DoUpdate(0.01F)) bursts.emplace_back(wave.stepRunTime, count);
    }
    return bursts;
}

auto Burst(float time, int count) {
    return Pair(FloatNear(time, 0.09F), count);
}

TEST(WaveTest, ComesInBurstsOfTenWithAPauseAfterEachBatch) {
    // A batch of 30 comes as three tens one second apart. Then the pause of 10 takes the place of
    // that second, from 2.1 to 12.1, and the remaining 15 come as 10 and 5.
    EXPECT_THAT(Bursts(45, 30, 10),
                ElementsAre(Burst(0.1F, 10), Burst(1.1F, 10), Burst(2.1F, 10), Burst(12.1F, 10), Burst(13.1F, 5)));
    // A batch below ten is a single burst, and with a pause of zero or less the rest follows
    // almost at once.
    for (const int noPause : {0, -3}) {
        EXPECT_THAT(Bursts(5, 3, noPause), ElementsAre(Burst(0.1F, 3), Burst(0.13F, 2)));
    }
}

TEST_F(SpawningTest, AWaveThatCannotDeliverDoesNotHoldTheLevelUp) {
    // Each wave fails in its own way: no onceNum, no spawnConfig, a sole entry at percent 0, an
    // unknown unit. The level must not wait out the first one's 50 seconds either, as the three
    // seconds below include the two before a win is booked.
    Boot(R"({"id": 1, "step": 1, "nextTime": 50, "allNum": 5, "spawnConfig": [{"unitId": 2001, "percent": 1}]},
            {"id": 2, "step": 2, "allNum": 5, "onceNum": 5},
            {"id": 3, "step": 3, "allNum": 5, "onceNum": 5, "spawnConfig": [{"unitId": 2001, "percent": 0}]},
            {"id": 4, "step": 4, "allNum": 5, "onceNum": 5, "spawnConfig": [{"unitId": 4242, "percent": 1}]})");
    frame::App::Inst().isDebug = true;
    Fight().StartLevel(level, true);
    RunSeconds(3);
    EXPECT_EQ(Heard("ECS_LEVEL_COMPLETE"), 1);
    EXPECT_THAT(logLines, Contains(HasSubstr("4242")));
}

TEST_F(SpawningTest, ABurstBelongsToTheWaveThatMadeItThoughThatEndsInTheSameFrame) {
    Boot(R"({"id": 1, "step": 1, "allNum": 7, "onceNum": 7, "hpAdd": 2, "attAdd": 3, "exp": 4,
             "spawnConfig": [{"unitId": 2003, "percent": 0}, {"unitId": 2001, "percent": 5}],
             "dropConfig": [{"id": 2, "weight": 1, "num": 11}]},
            {"id": 2, "step": 2, "allNum": 1, "onceNum": 1, "hpAdd": 5, "attAdd": 6, "exp": 7,
             "spawnConfig": [{"unitId": 2002, "percent": 1}], "dropConfig": [{"id": 2, "weight": 1, "num": 22}]})");
    Fight().StartLevel(level, true);
    for (int i = 0; i < 30; ++i) Fight().AutoSpawnUnit();  // By hand, so that nothing takes the requests.
    const std::vector<EcsBirthUnitVo>& births = Fight().waitBirthUnitVos;

    ASSERT_EQ(births.size(), 8);
    for (int i = 0; i < 8; ++i) {
        const bool first = i < 7;
        const EcsUnitVo& unit = *Fight().blueUnitVos[i];
        // The entry at percent 0 is not drawn, so the first seven are all infantry. hpAdd 2 and 5
        // lead to 40 and 100 hit points, which shows whose numbers a unit got.
        EXPECT_EQ(unit.Type(), first ? troop::kInfantry : troop::kArcher);
        EXPECT_EQ(unit.maxHp, first ? 40 : 100);
        EXPECT_EQ(unit.attack, first ? 3 : 6);
        EXPECT_EQ(unit.exp, first ? 4 : 7);
        ASSERT_TRUE(unit.rewardVo);
        EXPECT_EQ(unit.rewardVo->num, first ? 11 : 22);
        EXPECT_EQ(births[i].modelIndex, first ? 7 : 8);
        // Units stand 6 apart in a row centred on x = -10: seven reach from -28 to 8, a single one
        // stands at the centre.
        EXPECT_EQ(births[i].birthPos, Vector3(first ? -28 + 6 * i : -10, 0, 60));
    }
}

TEST_F(SpawningTest, ASlotFillsUpToItsGeneralsLimitAndReplacesTheFallen) {
    Skirmish();
    Fight().ChangeFormationGeneral(3, Recruit(2));
    level.DefendStepTime = 1;
    Fight().StartLevel(level, true);
    const EcsGeneralVo& slot = *Fight().GetGeneralVoByIndex(3);

    // One second of DefendStepTime and three for the first soldier make 4, which the checks at 3.9
    // and up to 4.1 enclose.
    RunSeconds(3.9F);
    EXPECT_EQ(slot.curUnitNum, 0);
    RunUntil([&] { return slot.curUnitNum == 1; }, 0.2F);
    const UnitPtr first = Fight().redUnitVos.at(0);
    EXPECT_EQ(first->maxHp, 400) << "The general's level doubles it.";
    EXPECT_THAT(first->OrcaPosition(), testing::AnyOf(Vector3(4, 0, -20), Vector3(5, 0, -20)));

    RunSeconds(20);
    EXPECT_EQ(Fight().GetUnitTotalNums(), 3);
    // Opened once the slot is full, so that the earlier spawns are not counted. The logged value
    // is the general's id, 2, not the slot, 3.
    test::NoticeLog<int> changes(frame::NoticeEvent::ECS_GENERAL_UNIT_CHANGE);
    first->Kill();
    Fight().redUnitVos[1]->Kill();
    RunSeconds(0.2F);
    EXPECT_EQ(slot.curUnitNum, 1);
    Fight().redUnitVos.at(0)->Kill();
    RunSeconds(0.2F);
    EXPECT_EQ(slot.curUnitNum, 0);
    RunSeconds(3);
    EXPECT_EQ(slot.curUnitNum, 1);
    EXPECT_EQ(changes.Take(), std::vector(4, std::tuple(2))) << "Three removals and one spawn.";
}

TEST_F(SpawningTest, TheFormationFollowsTheSaveAndKnowsWhoIsFree) {
    Skirmish();
    const data::GeneralList generals{Recruit(1), Recruit(2), Recruit(3), Recruit(4)};
    const std::vector<int>& saved = data::FightDataProxy::Inst().fightEcsFormation();
    data::GeneralDataProxy::Inst().CheckGeneralAutoFormation(generals[0]);
    // General 3 counts as placed through this idle team, where -1 is an empty place, so 2 and 4
    // remain free.
    data::FightDataProxy::Inst().AddHookVo(std::make_shared<data::HookVo>(data::HookVo{.generalIds = {-1, 3}}));
    // Slots run from 0 to 4. A number outside reads as occupied, and a change there is ignored.
    for (const int noSlot : {-1, 5}) {
        EXPECT_TRUE(Fight().HasGeneralInFormationByIndex(noSlot));
        Fight().ChangeFormationGeneral(noSlot, generals[1]);
    }
    EXPECT_THAT(saved, ElementsAre(-1, -1, 1, -1, -1));
    EXPECT_THAT(Fight().GetFreeGenerals(), ElementsAre(generals[1], generals[3]));
    EXPECT_TRUE(generals[2]->IsInFormation());

    Fight().SpawnAllRedUnit();
    EXPECT_EQ(Fight().GetGeneralUnitNum(1), 3);
    Fight().ChangeFormationGeneral(2, generals[1]);
    EXPECT_EQ(Fight().GetGeneralUnitNum(1), 0) << "They go with their general.";

    // With four slots free, at least two of the six calls find no room. These additions do not
    // reach the save, so Init, which goes by the save, leaves general 2 alone.
    for (int i = 0; i < 6; ++i) Fight().AddGeneralToFight(generals[3]);
    EXPECT_EQ(Fight().ecsGeneralVos.size(), 5);
    EXPECT_GT(Fight().GetGeneralUnitNum(4), 0);
    EXPECT_THAT(saved, ElementsAre(-1, -1, 2, -1, -1));
    Fight().Init();
    EXPECT_EQ(Fight().GetGeneralInFormationNums(), 1);
}

}  // namespace
}  // namespace battle
