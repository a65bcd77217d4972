/*
 * Checks how much a hit takes and what it sets off: misses, critical hits, bleeding, sleep, frost,
 * healing and the buffs of the whole field. Hits go straight to DamageUnit, so neither reach nor
 * wind-up plays a part, and the results are read from hit points and from the reports. Lasting
 * effects are followed by running the clock between the hits, and their particles are counted to
 * see that none is left behind.
 */
#include "battle/FightTest.h"

namespace battle {
namespace {

using namespace effect_kind;
using testing::ElementsAre;
using testing::IsEmpty;

class DamageTest : public FightTest {
protected:
    // Each test gets a fixture of its own, and so a fresh battle without waves.
    DamageTest() { Skirmish(); }

    static void Hit(const UnitPtr& attacker, const UnitPtr& defender) {
        Fight().DamageUnit(*attacker, defender.get(), nullptr);
    }
    static std::size_t BuffParticles() { return Fight().effects.bufferFollowPlayList.size(); }
    // Effects hang below the battle's own object, so its children tell how many are in sight.
    static auto ShownEffects() { return Fight().Object().Children().size(); }
};

TEST_F(DamageTest, CommonCardsCountTwiceForTheRedTroopsAndNotAtAllForBlue) {
    Hold(605002, 5);
    Hold(601002, 5);
    Hold(605004, 1);
    Hold(605005, 10);
    Hold(605006, 50);
    Fight().buffAttackAdd = 2;
    const data::GeneralPtr general = Recruit(1);
    general->attAdd = 1;
    general->hpAdd = 7;
    const UnitPtr red = Fight().AddUnit(ForceType::Red, &Kind(), general);
    const UnitPtr blue = Blue(Kind());

    // This comes to 1.2 * (2 + 32 * 4) = 156. The 10 percent and the flat 1 count twice here; type
    // 5 below gets each of them once, as 1.1 and 1.
    EXPECT_FLOAT_EQ(Fight().GetUnitNormalAttack(*red), 1.2F * (2 + (10 * 3 + 2) * 4));
    EXPECT_FLOAT_EQ(Fight().GetUnitNormalAttack(*Red(Kind(tables::UnitType::TYPE_5))),
                    1.1F * (1 + 12 * std::sqrt(5.0F)));
    // Blue gets neither the cards nor the buff of the field, just the 10 of its row.
    EXPECT_FLOAT_EQ(Fight().GetUnitNormalAttack(*blue), 10);
    EXPECT_EQ(red->maxHp, 2057);
    EXPECT_EQ(blue->maxHp, 1000);
}

TEST_F(DamageTest, MissesAreCappedBeforeTheCardsOfTheAttackersType) {
    auto& nimble = Kind(troop::kArcher);
    // Far above any real chance, so that the cap decides.
    nimble.MissRate = 500;
    const UnitPtr red = Red(nimble);
    Hold(601010, 10);
    const auto misses = [&](const UnitPtr& attacker) {
        reports.clear();
        // About 50 of the second 500 hits land and take some 500 of the 1000 hit points, so red
        // lives through the whole count.
        for (int i = 0; i < 500; ++i) Hit(attacker, red);
        return std::ranges::count(reports, kMiss, &Report::kind);
    };
    // The cap is 90 percent, and the infantry card adds its 10 after it, so infantry never hits.
    // Were the card added before the cap, some hits would land.
    EXPECT_EQ(misses(Blue(Kind(troop::kInfantry))), 500);
    // The card does not concern archers, which leaves 90 percent of 500. The spread is about 7, so
    // 25 is a wide margin.
    EXPECT_NEAR(misses(Blue(Kind(troop::kArcher))), 450, 25);
}

TEST_F(DamageTest, CriticalAndSpecialHitsChangeTheDamage) {
    const UnitPtr blue = Blue(Kind());
    const UnitPtr red = Red(Kind());
    auto& keen = Kind();
    // With 100 each hit is critical, which leaves nothing to chance.
    keen.CriticalRate = 100;
    keen.CriticalHitRate = 50;
    Hit(Red(keen), blue);  // At least double.
    // The same blow now does 30 instead of 20. Blue's, after it, stays at 20, as the card is the
    // player's.
    Hold(605009, 50);
    Hit(Red(keen), blue);
    Hit(Blue(keen), red);

    for (const int strength : {608005, 608006}) Unlock(strength, 50);
    // The unlocks came after the level had started, so the calculation has to take them in anew.
    Fight().calculate.InitTechnology();
    Hold(603025, 100);
    Hold(601022, 100);
    // With the cards at 100 their effects are certain too: red cavalry does 15 to infantry instead
    // of 10, and blue cavalry only 4 to red infantry. Both still count as plain hits.
    Hit(Red(Kind(troop::kCavalry)), blue);
    Hit(Blue(Kind(troop::kCavalry)), red);

    EXPECT_THAT(reports, ElementsAre(Report{20, blue->key, kCritical}, Report{30, blue->key, kCritical},
                                     Report{20, red->key, kCritical}, Report{15, blue->key, kPlain},
                                     Report{4, red->key, kPlain}));
}

TEST_F(DamageTest, AHitTakesAtLeastOneAndAKillCountsOnce) {
    const UnitPtr blue = Blue(Kind());
    blue->exp = 7;
    // The four calls cover a hit below 1, which is raised to 1, one too large for an int, one at a
    // unit already dead, and one at the gate. The dead unit gives no report, so three remain, and
    // its experience is counted once.
    Fight().DamageUnit(0.4F, blue.get(), kPlain);
    Fight().DamageUnit(1e30F, blue.get(), kPlain);
    Fight().DamageUnit(5, blue.get(), kPlain);
    Fight().DamageUnit(5, Fight().redGateUnitVo.get(), kPlain);
    EXPECT_EQ(reports.size(), 3);
    EXPECT_EQ(reports[0].damage, 1);
    EXPECT_EQ(Fight().ecsLevelVo->levelExp, 7);
    EXPECT_EQ(Fight().hitUnitVos.size(), 1);
    EXPECT_EQ(Fight().hitDeathVos.size(), 1);
}

TEST_F(DamageTest, ABlueUnitTurnsFromTheGateToWhoeverHitsItFirst) {
    const UnitPtr blue = Blue(Kind());
    blue->targetUnitVo = Fight().redGateUnitVo;
    const UnitPtr first = Red(Kind());
    Hit(first, blue);
    // The target is no longer the gate by now, so the second attacker does not draw the unit away
    // from the first.
    Hit(Red(Kind()), blue);
    EXPECT_EQ(blue->targetUnitVo, first);
}

TEST_F(DamageTest, ABleedTicksFiveTimesAndDoesNotStack) {
    Hold(602015, 1);
    Hold(602016, 5);
    Hold(602024, 100);
    const UnitPtr archer = Red(Kind(troop::kArcher));
    const UnitPtr blue = Blue(Kind());
    Hit(archer, blue);
    RunSeconds(0.5F);
    // This hit comes while the first bleed is running. It takes its own 10 but must not start a
    // second bleed.
    Hit(archer, blue);
    Hit(Blue(Kind(troop::kArcher), 5, 5), archer);
    RunSeconds(2);
    // Two hits of 10 and five ticks of 6 take 50 in all, which leaves 950.
    EXPECT_FLOAT_EQ(blue->hp, 1000 - 2 * 10 - 5 * (5 + 1));
    EXPECT_FLOAT_EQ(archer->hp, 990) << "Blue has no cards.";
}

TEST_F(DamageTest, SleepAndFrostHoldAUnitForTheirTimeAndTheirParticlesEndWithThem) {
    Hold(604018, 100);
    Hold(604020, 1);
    Hold(604021, 100);
    auto& eager = Kind();
    // Short enough for about nine attacks in the time that the unit is held, so any that were
    // saved up would show at once.
    eager.AttackCD = 0.2F;
    const UnitPtr magician = Red(Kind(troop::kMagician));
    const UnitPtr blue = Blue(eager);
    Hit(magician, blue);
    RunSeconds(0.5F);
    // The second hit comes half a second into the first effects and must not add another pair of
    // particles: there is one for sleep and one for frost.
    Hit(magician, blue);
    RunSeconds(0.4F);
    EXPECT_EQ(blue->hp, 1000 - 2 * 10 - 5) << "Only the first frost hurts.";
    EXPECT_EQ(BuffParticles(), 2);

    RunSeconds(1);
    // At 1.9 s the frost has ended and its particle with it, while sleep still keeps the unit from
    // attacking.
    EXPECT_TRUE(blue->isSleep && !blue->isFrozen);
    EXPECT_EQ(BuffParticles(), 1);
    EXPECT_EQ(magician->hp, 1000);
    RunSeconds(0.4F);
    EXPECT_EQ(magician->hp, 990) << "It is ready at once, but has saved no attacks up.";

    Hit(magician, blue);
    RunFrames();
    // The unit dies under fresh effects, whose particles must end all the same.
    blue->Kill();
    RunSeconds(1.5F);
    EXPECT_EQ(ShownEffects(), 0);
}

TEST_F(DamageTest, ARefreshedHealHealsAgainWithOneParticleThatEndsWithItsTicks) {
    Unlock(606002, 10);
    const UnitPtr red = Red(Kind());
    red->hp = 550;
    RunFrames();
    Fight().AddDropBuffer(tables::TechnologyId::ID_606002);
    RunSeconds(1.5F);
    // Two ticks have come by now, each a tenth of the 1000 hit points: 550 + 2 * 100.
    EXPECT_FLOAT_EQ(red->hp, 750);

    // Adding the buff again while it runs ticks at once, which gives 850, and goes on with the
    // particle already shown.
    Fight().AddDropBuffer(tables::TechnologyId::ID_606002);
    RunFrames();
    EXPECT_FLOAT_EQ(red->hp, 850);
    EXPECT_EQ(ShownEffects(), 1);

    RunSeconds(1.7F);
    // Healing is reported as negative damage. From 950 only 50 are missing, so the last tick gives
    // that and not its full 100.
    EXPECT_EQ(reports.back(), (Report{-50, red->key, kHeal}));
    EXPECT_EQ(Fight().dropBufferVos.size(), 1);
    EXPECT_EQ(ShownEffects(), 0);
}

TEST_F(DamageTest, FieldBuffsServeEveryRedUnitUntilTheirTimeRunsOut) {
    // The general has to be in the formation before the skills are set up, or there would be none
    // to release.
    Fight().ChangeFormationGeneral(2, Recruit(1));
    Fight().InitOperatSkills();
    OperatSkillVo& rally = *Fight().operatSkills.at(0);
    const UnitPtr red = Red(Kind());
    const UnitPtr blue = Blue(Kind());
    RunFrames();
    Fight().AddDropBuffer(tables::TechnologyId::ID_606001);
    EXPECT_THAT(Fight().dropBufferVos, IsEmpty()) << "It is not unlocked.";

    Unlock(606001, 1);
    Fight().AddDropBuffer(tables::TechnologyId::ID_606001);
    Fight().ReleaseSkill(rally);
    EXPECT_FALSE(rally.CanRelease());
    // The gate is covered by the avoidance as well, so the blow is reported there with no damage.
    Hit(blue, Fight().redGateUnitVo);
    EXPECT_THAT(reports, ElementsAre(Report{0, red->key, kAvoidHitBuff}, Report{0, red->key, kAttackBuff},
                                     Report{0, Fight().redGateUnitVo->key, kAvoided}));

    RunSeconds(2);
    // Released again while the first is still at work; this must not show a second particle.
    Fight().ReleaseSkill(rally);
    RunSeconds(2);
    EXPECT_FALSE(Fight().buffIsAvoidHit);
    // A unit that joins now has the bonus too, 10 + 5, since it belongs to the field and not to
    // those present at the release.
    EXPECT_FLOAT_EQ(Fight().GetUnitNormalAttack(*Red(Kind(), 9, 9)), 15);
    EXPECT_EQ(ShownEffects(), 1);

    RunSeconds(1.1F);
    // With the time up, the attack is back to that of the row, and neither a buff on the unit nor
    // a particle is left.
    EXPECT_FLOAT_EQ(Fight().GetUnitNormalAttack(*red), 10);
    EXPECT_THAT(red->ecsBufferVos, IsEmpty());
    EXPECT_EQ(ShownEffects(), 0);
}

}  // namespace
}  // namespace battle
