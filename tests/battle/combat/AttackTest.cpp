/*
 * Follows attacks from the moment they start until they hurt someone: the interval and the
 * wind-up, the flight of an arrow, the delay of a skill and the choice of who is hit. Most tests
 * start a skirmish, line up one red unit before three blue ones, release a single attack and
 * compare the losses after a set time. The rows keep units from attacking by themselves unless a
 * test shortens the interval, so each loss can be traced to what the test released.
 */
#include "battle/FightTest.h"
#include "data/proxies/FightDataProxy.h"
#include "frame/App.h"

namespace battle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AttackTest : public FightTest {
protected:
    /// A red unit at (1, 1) faces three blue ones in its own cell, 1, 2 and 3.5 units ahead.
    void LineUp(const tables::EcsUnitDicVo& row) {
        red = Red(row, 1, 1);
        blues = {Blue(Kind(), 1, 2), Blue(Kind(), 1, 3), Blue(Kind(), 1, 4.5F)};
        // A frame has to pass for the units to find their targets; Release strikes at whatever
        // target is set.
        RunFrames();
    }

    std::vector<float> Losses() const {
        std::vector<float> losses;
        // Nearest first. The fixture holds the units itself, so the list keeps its length whatever
        // happens to them in battle.
        for (const UnitPtr& blue : blues) losses.push_back(blue->maxHp - blue->hp);
        return losses;
    }

    UnitPtr red;
    std::vector<UnitPtr> blues;
};

TEST_F(AttackTest, TheIntervalFollowsSpeedAndTheWindUpTheBattleSpeed) {
    Skirmish();
    Hold(601001, 50);
    // The card's 50 and the buff's 50 add up to double speed, so red's interval is 1.6 / 2 = 0.8.
    // Blue keeps 1.6: neither these nor the battle speed change it.
    Fight().buffAttSpeedAdd = 50;
    data::FightDataProxy::Inst().SetFightSpeed(2);
    auto& row = Kind();
    row.AttackCD = 1.6F;
    const UnitPtr fast = Red(row);
    const UnitPtr slow = Blue(row);
    EXPECT_FLOAT_EQ(fast->attackCd, 0.8F);
    EXPECT_FLOAT_EQ(slow->attackCd, 1.6F);

    // Red's first blow starts at 0.8 s and lands 0.4 s later. The two checks stand 0.05 s on
    // either side of 1.2.
    RunSeconds(0.8F + 0.4F - 0.05F);
    EXPECT_EQ(slow->hp, 1000);
    RunSeconds(0.1F);
    EXPECT_EQ(slow->hp, 990);
    // Red lands at 1.2 s and again at 2.0, as the interval runs on during the wind-up. Blue starts
    // at 1.6 and lands at 2.1, when it has lost 20.
    RunUntil([&] { return fast->hp < 1000; });
    EXPECT_EQ(slow->hp, 980) << "Blue's wind-up is the longest there is: half a second.";
}

TEST_F(AttackTest, AShortIntervalStartsSeveralAttacksInAFrameAndNoIntervalOne) {
    // Over about a second of 60 frames, an interval of 1/300 gives five attacks a frame, 300 in
    // all. Zero, negative and tiny intervals must give one a frame; otherwise catching up on them
    // would never end.
    for (const auto& [interval, attacks] : {std::pair{1.0F / 300, 300}, {0.0F, 60}, {-1.0F, 60}, {1e-20F, 60}}) {
        Skirmish();
        auto& row = Kind();
        row.AttackCD = interval;
        Red(row);
        // Enough hit points to outlast all the blows, as a dead target would cut the count short.
        Blue(Kind())->hp = 1e6F;
        RunFrames(61);
        // If the pause let attacks through, 30 more frames would add at least 30, far more than
        // the tolerance of 6.
        Fight().PauseGame(true);
        RunFrames(30);
        EXPECT_NEAR(static_cast<double>(reports.size()), attacks, 6) << interval;
    }
}

TEST_F(AttackTest, ASoundChannelAllowsFiveAtOnceAndThenTwoASecond) {
    Skirmish();
    const auto attempts = [this](EffectType channel) {
        logLines.clear();
        for (int i = 0; i < 9; ++i) Fight().PlayEffectSound(channel, "Absent");
        return logLines.size();  // Each one let through is reported as missing.
    };
    EXPECT_EQ(attempts(EffectType::Hit), 5);
    // Each channel has its own allowance: using up that for hits takes nothing from the arrows.
    EXPECT_EQ(attempts(EffectType::Arrow), 5);
    EXPECT_EQ(attempts(EffectType::Attack), 0);
    RunSeconds(1.1F);
    // After 1.1 s at two a second, two whole sounds are free again, not the full five.
    EXPECT_EQ(attempts(EffectType::Hit), 2);
}

TEST_F(AttackTest, AnAttackIsLostIfItsTargetChangesButAnArrowOutlivesItsArcher) {
    Skirmish();
    LineUp(Kind(troop::kArcher, attack_kind::kArrow));
    // Red has found the nearest unit, so an attack meant for the second one no longer matches its
    // target and starts nothing.
    Fight().UnitTryAttack(red, blues[1]);
    EXPECT_THAT(Fight().effectVos, IsEmpty());

    Hold(602012, 5);
    Release(red);
    RunFrames();
    red->Kill();
    // Gives up the fixture's own hold on the archer. What keeps it alive from here on is the
    // battle, and the weak pointer shows when that lets go.
    const std::weak_ptr<EcsUnitVo> archer = std::exchange(red, nullptr);
    RunSeconds(0.4F);
    // The archer has left the field and the three blue units remain, while the arrow is still on
    // its way.
    EXPECT_EQ(Fight().GetUnitTotalNums(), 3);
    EXPECT_THAT(Losses(), ElementsAre(0, 0, 0));
    RunSeconds(0.15F);
    EXPECT_THAT(Losses(), ElementsAre(10, 10, 10));
    // Once the arrow has landed and been cleared away, nothing may hold the dead archer any
    // longer.
    RunFrames(2);
    EXPECT_TRUE(archer.expired());
}

TEST_F(AttackTest, EveryKindOfAttackHurtsTheGateAndNoSkillIsCastAtIt) {
    for (const auto kind : {attack_kind::kMelee, attack_kind::kArrow, attack_kind::kShell, attack_kind::kMagic}) {
        Skirmish();
        auto& row = Kind(troop::kArcher, kind);
        // The row carries a skill, so a loss of exactly 10 shows that the gate took the normal
        // attack instead.
        row.Skills = {{100, tables::TechnologyId::ID_606001, 1}};
        const UnitPtr blue = Blue(row, 25, -15);
        RunFrames();
        Release(blue);
        RunSeconds(1.1F);
        EXPECT_EQ(Fight().redGateUnitVo->hp, 90) << ToString(kind);
    }
}

TEST_F(AttackTest, NormalAttacksHitWhomTheirKindAndTheCardsSay) {
    struct Case {
        tables::UnitType type;
        tables::AttackId kind;
        std::vector<std::pair<int, int>> cards;
        std::vector<float> losses;
    };
    for (const Case& c : std::vector<Case>{
             {troop::kCavalry, attack_kind::kMelee, {{603022, 5}}, {10, 0, 0}},
             {troop::kCavalry,
              attack_kind::kMelee,
              {{603021, 1}, {603022, 1}, {603023, 10}, {603024, 50}},
              {30, 30, 30}},
             {troop::kArcher, attack_kind::kShell, {}, {10, 10, 10}},
             {troop::kMagician, attack_kind::kMagic, {{604024, 1}, {604025, 1}, {604026, 5}}, {15, 15, 15}},
         }) {
        Skirmish();
        for (const auto& [id, value] : c.cards) Hold(id, value);
        LineUp(Kind(c.type, c.kind));
        Release(red);
        RunSeconds(1.1F);
        EXPECT_EQ(Losses(), c.losses) << ToString(c.type);
    }
}

TEST_F(AttackTest, SkillsLandAfterTheirOwnDelay) {
    struct Case {
        tables::TechnologyId id;
        int value;
        float delay;
        std::vector<float> losses;
    };
    // The value means something different for each skill. For the heavy blow it is a bonus in
    // percent, 10 * (1 + 1.5) = 25; for the sweep, the volley, the thunderbolt and the chain it is
    // how many are hit. The blast hits all three with a value of 0, while a trample by red with 0
    // hits none.
    for (const Case& c : std::vector<Case>{{skill::kHeavyBlow, 150, 1, {25, 0, 0}},
                                           {skill::kSweep, 2, 0.2F, {10, 10, 0}},
                                           {skill::kVolley, 3, 0.3F, {10, 10, 10}},
                                           {skill::kBlast, 0, 1, {10, 10, 10}},
                                           {skill::kThunderbolt, 2, 0.5F, {10, 10, 0}},
                                           {skill::kChainLightning, 1, 0.2F, {10, 0, 0}},
                                           {skill::kTrample, 0, 1, {0, 0, 0}}}) {
        SCOPED_TRACE(ToString(c.id));
        Skirmish();
        LineUp(Kind());
        int casts = 0;
        // The callback below refers to the counter, so it is tied to this object, which is
        // declared after the counter and goes before it.
        const engine::Trackable thisCase;
        Fight().SkillCall.Add(
            {&thisCase, [&](const EcsUnitVo&, tables::TechnologyId id) { casts += id == c.id ? 1 : 0; }});
        Fight().DoSkill(red, blues[0], red->OrcaPosition(), blues[0]->OrcaPosition(), Skill(c.id, c.value, 9));
        // Nothing may land up to 0.05 s before the delay, and everything must have landed 0.05 s
        // after it.
        RunSeconds(c.delay - 0.05F);
        EXPECT_THAT(reports, IsEmpty());
        RunSeconds(0.1F);
        EXPECT_EQ(Losses(), c.losses);
        // A skill is announced once, however many units it hits.
        EXPECT_EQ(casts, 1);
    }

    // Red tramples as many as its cavalry can tread, which was none; blue tramples all.
    Fight().DoSkill(blues[0], red, {}, {}, Skill(skill::kTrample, 0));
    frame::App::Inst().isDebug = true;
    // This technology has no damage of its own. The cast must leave a message in the log, which
    // says that the handling of the effect's damage is missing, and take nothing: red loses just
    // the 10 of the trample.
    Fight().DoSkill(blues[0], red, {}, {}, Skill(tables::TechnologyId::ID_502002, 0));
    RunSeconds(1.1F);
    EXPECT_EQ(red->hp, 990);
    EXPECT_THAT(logLines, testing::Contains(testing::HasSubstr("缺少特效伤害处理")));
}

TEST_F(AttackTest, GroundFireAndThunderHurtOnlyBlue) {
    Skirmish();
    LineUp(Kind(troop::kMagician, attack_kind::kMelee));
    Fight().ActionSkill({1, 0, -1.5F}, &Skill(skill::kGroundFire, 0));
    RunSeconds(0.6F);
    // The fire takes half of the 1000 hit points from the two units it reaches; the third stands
    // too far off.
    EXPECT_THAT(Losses(), ElementsAre(500, 500, 0));

    Hold(604028, 100);  // Without its unlock in the tree.
    Release(red);
    RunSeconds(3);
    // Five strikes of 10.3 add 51.5 to what was lost before. The first unit starts from 510, its
    // 500 from the fire and 10 from red's blow.
    const auto strikes = [](float before) { return testing::FloatNear(before + 5 * 10.3F, 0.01F); };
    EXPECT_THAT(Losses(), ElementsAre(strikes(510), strikes(500), strikes(0)));
    EXPECT_EQ(red->hp, 1000);
    EXPECT_THAT(Fight().areaHitVos, IsEmpty());
}

}  // namespace
}  // namespace battle
