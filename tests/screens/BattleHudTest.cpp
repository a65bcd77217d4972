/*
 * Plays levels with the battle driver and checks what the fight screen shows of them: floating
 * hits, skill names and rewards, bars, speed buttons and dialogs. Many tests enter a level with
 * its spawner paused, so that no enemies interfere, and hand the driver's calls their reports
 * directly. The pops share one layer and return to a pool when their transition ends, which the
 * tests follow by comparing object addresses. A saved setting that a test needs is written before
 * the level is entered.
 */
#include <set>

#include "data/proxies/EquipDataProxy.h"
#include "data/values/ItemVo.h"
#include "engine/core/Time.h"
#include "engine/scene/Camera.h"
#include "frame/App.h"
#include "screens/BattleScreenTest.h"
#include "screens/fight/UI_EcsFightGeneralPanel.h"
#include "screens/fight/UI_EcsFightUnit.h"
#include "screens/fight/UI_EcsHpHit.h"
#include "screens/fight/UI_EcsReward.h"
#include "screens/fight/UI_EcsSkillShow.h"
#include "shell/common/UI_AlertPanel.h"
#include "shell/common/UI_ComGeneralChoosePanel.h"
#include "tables/ConfigUtl.h"

namespace screens::fight {
namespace {

using engine::ui::TextField;
using tables::ForceType;
using tables::GuideId;
using testing::ElementsAre;
namespace effect_kind = battle::effect_kind;

class BattleHudTest : public BattleScreenTest {
protected:
    /// A level in which nobody comes by themselves.
    void EnterEmptyField() {
        EnterGame();
        Choose(1);
        // Set once the level is under way, since choosing it is what starts it.
        Driver().isPauseSpawner = true;
    }

    static battle::UnitPtr Enlist(ForceType force) {
        // The force picks the row, and the first one is taken, so the table needs at least one.
        // The unit joins the blue side whatever force is asked for.
        const auto rows = tables::DicManager::Inst().EcsUnitDicTable().GetEcsUnitDicVosByForceType(force);
        return Driver().AddUnit(ForceType::Blue, rows.front(), nullptr, {-10, 0, 30});
    }

    static std::vector<std::string> TextsOf(const engine::ui::Component& component) {
        std::vector<std::string> texts;
        // Hidden fields are left out, so a pop with a field for every kind of report still gives
        // just the text that the player reads.
        for (const TextField* text : AllShown<TextField>(component)) texts.push_back(text->Text());
        return texts;
    }

    static data::ItemPtr Coins(int count) { return std::make_shared<data::ItemVo>(tables::ItemID::COIN, count); }

    static void FillBagBut(int freePlaces) {
        // Adds unworn copies of the first row and takes nothing away, so the free places can only
        // shrink: asking for 6 and then for 5 adds one piece. Worn pieces do not count, and
        // std::ssize keeps the subtraction signed.
        auto& equips = data::EquipDataProxy::Inst();
        const int id = tables::DicManager::Inst().EquipDicTable().DataList().front().Id;
        while (equips.EquipMaxNum() - std::ssize(equips.GetUnusedEquips()) > freePlaces) equips.AddNewEquip(id, 1);
    }
};

TEST_F(BattleHudTest, ANearlyFullBagIsAskedAboutFirst) {
    // Six free places are enough to start without a question; five, further down, are not.
    FillBagBut(6);
    EnterGame();
    Choose(1);
    EXPECT_TRUE(Driver().isRunning);
    // Ends the running level, so that choosing one again starts from the same state.
    Driver().LevelFailed(true);

    FillBagBut(5);
    Choose(1);
    EXPECT_FALSE(Driver().isRunning);
    // Confirming starts the level that was held back, with no need to choose it again.
    Shown<shell::UI_AlertPanel>().SureClick();
    EXPECT_TRUE(Driver().isRunning);
}

TEST_F(BattleHudTest, TheTutorialHoldsTheThirdLevelBackUntilTwoGeneralsStand) {
    EnterGame();
    data::GuideDataProxy::Inst().NextGuide(GuideId::ID_10030);
    Choose(3);
    EXPECT_FALSE(Driver().isRunning);
    // The screen must also stay on its preparing page, not just the driver stand still.
    EXPECT_EQ(Main().c_State->Page(), UI_EcsFightMain::kPrepare);

    data::GeneralDataProxy::Inst().VisitGeneral(2);
    // Owning a second general is not all: the general is also put into the formation before the
    // level is tried again.
    Driver().ChangeFormationGeneral(1, data::GeneralDataProxy::Inst().GetGeneral(2));
    Choose(3);
    EXPECT_TRUE(Driver().isRunning);
}

TEST_F(BattleHudTest, TheSavedSpeedHoldsEvenWhenItsButtonIsHidden) {
    Saved().SetFightSpeed(5);
    EnterEmptyField();
    EXPECT_EQ(engine::Instance<engine::Time>().timeScale, 5);
    // The controller turns to the page of the saved speed although the button for it is not
    // offered.
    EXPECT_EQ(Main().c_Speed->Page(), 3);
    EXPECT_FALSE(Main().btn_Speed5->IsShown());

    Tap(Main().btn_Speed1);
    EXPECT_EQ(engine::Instance<engine::Time>().timeScale, 1);
    // A tap changes the running speed and the saved one together.
    EXPECT_EQ(Saved().FightSpeed(), 1);
}

TEST_F(BattleHudTest, OnlyAnOpenSlotTakesATapAndOnlyBetweenLevels) {
    EnterGame();
    const auto slots = Main().list_General->Items<UI_EcsFightUnit>();
    ASSERT_EQ(slots.size(), 5);
    // Slot 2 is the open one. It is tapped after the level has begun, so the one check at the end
    // covers both reasons for refusing a tap.
    for (const int locked : {0, 1, 3, 4}) {
        EXPECT_EQ(slots[locked]->c_State->Page(), UI_EcsFightUnit::kLocked);
        Tap(slots[locked]);
    }
    Choose(1);
    Tap(slots[2]);
    EXPECT_FALSE(Shows<shell::UI_ComGeneralChoosePanel>());
}

TEST_F(BattleHudTest, ASlotsBarKeepsGameTime) {
    Saved().SetFightSpeed(2);
    EnterGame();
    Choose(1);
    // At double speed this is DefendStepTime plus one second of game time. A bar that counted real
    // seconds would lag behind durTime by about half.
    RunSeconds(Level(1).DefendStepTime / 2 + 0.5F);
    const auto& slot = Main().list_General->ItemAt<UI_EcsFightUnit>(2);
    // Makes sure that the slot's time has moved, or a bar stuck at zero would pass the comparison
    // below.
    ASSERT_GT(slot.ecsGeneralVo->durTime, 0.2);
    EXPECT_NEAR(slot.bar_Progress->GetValue(), slot.ecsGeneralVo->durTime, 0.1);
}

TEST_F(BattleHudTest, TheGatesHitPointsReadAsAPlayerWritesThem) {
    EnterEmptyField();
    battle::EcsUnitVo& gate = *Driver().redGateUnitVo;
    gate.maxHp = 2700;
    gate.hp = 2523.5999F;  // A float a step below 2523.6, as hits leave it.
    // The text is not written on the spot, so it gets a moment to follow.
    RunSeconds(0.3F);
    // One decimal, rounded and not cut, which would give 2523.5; a whole number shows no decimals.
    EXPECT_EQ(Main().txt_GateHp->Text(), "2523.6/2700");
}

TEST_F(BattleHudTest, EachKindOfReportFloatsItsOwnTextOnOnePooledObject) {
    // One report and how its pop should look. The page is that of the controller for the kinds,
    // and it does not follow the order of the rows.
    struct Case {
        tables::SkillEffectType kind;
        int damage;
        int page;
        const char* text;
        bool leaps;  ///< Plays `t_Hit`, and not `t_Hit2`.
    };
    const Case cases[]{{effect_kind::kCritical, 24, 1, "-24", true},
                       {effect_kind::kPlain, 12, 0, "-12", false},
                       {effect_kind::kMiss, 0, 2, "Miss", true},
                       {effect_kind::kBleed, 3, 3, "-3", false},
                       {effect_kind::kHeal, -35, 4, "+35", false},
                       {effect_kind::kFreeze, 5, 5, "-5", true},
                       {effect_kind::kAvoidHitBuff, 0, 6, "Shield", false},
                       {effect_kind::kAttSpeedBuff, 0, 8, "Haste", false},
                       {effect_kind::kAttackBuff, 0, 9, "Attack up", false},
                       {effect_kind::kAvoided, 0, 10, "Avoided", false}};
    EnterEmptyField();
    const UI_EcsHpHit* first = nullptr;
    for (const Case& report : cases) {
        Driver().DamageCall(report.damage, *Driver().redGateUnitVo, report.kind);
        const auto& pop = Shown<UI_EcsHpHit>();
        if (first == nullptr) first = &pop;
        // The previous pop has gone back by now, so the same object must be taken each time.
        EXPECT_EQ(&pop, first);
        EXPECT_EQ(pop.c_EffectType->Page(), report.page);
        EXPECT_THAT(TextsOf(pop), ElementsAre(report.text));
        // The last transition faded the body to 0, so a reused pop has to be made visible again.
        EXPECT_EQ(pop.body->Alpha(), 1);
        // Exactly one of the two transitions may run; a leftover from the previous kind would show
        // here.
        EXPECT_EQ(pop.t_Hit->IsPlaying(), report.leaps) << report.text;
        EXPECT_EQ(pop.t_Hit2->IsPlaying(), !report.leaps) << report.text;
        // Just longer than the 0.8 seconds of the transition, so that the pool has the pop back
        // for the next row.
        RunSeconds(0.85F);
    }
}

TEST_F(BattleHudTest, WithNumbersOffTheBossBarStillFollowsEveryHit) {
    Saved().SetHitTxtShow(false);
    EnterEmptyField();
    // A level without a boss shows no bar, and naming the boss is not enough; the first hit brings
    // it up.
    EXPECT_FALSE(Main().bar_BossHp->IsShown());
    const battle::UnitPtr boss = Driver().bossUnitVo = Enlist(ForceType::BlueBoss);

    Driver().DamageUnit(10, boss.get(), effect_kind::kPlain);
    EXPECT_TRUE(Main().bar_BossHp->IsShown());
    EXPECT_EQ(Main().bar_BossHp->GetValue(), boss->maxHp - 10);
    // Takes all that is left, and the bar goes with the boss.
    Driver().DamageUnit(boss->hp, boss.get(), effect_kind::kPlain);
    EXPECT_FALSE(Main().bar_BossHp->IsShown());
    // Checked after both hits: the bar follows them while no number floats.
    EXPECT_FALSE(Shows<UI_EcsHpHit>());
}

TEST_F(BattleHudTest, ASkillIsNamedOnlyIfItHasARow) {
    EnterEmptyField();
    Driver().SkillCall(*Driver().redGateUnitVo, tables::TechnologyId{1});
    EXPECT_FALSE(Shows<UI_EcsSkillShow>());
    Driver().SkillCall(*Driver().redGateUnitVo, battle::skill::kSweep);
    EXPECT_TRUE(Shows<UI_EcsSkillShow>());
}

TEST_F(BattleHudTest, AVideoAddsToThePickUpTimeThatIsLeft) {
    Saved().SetAutoPickupTime(90);
    EnterEmptyField();
    frame::App::Inst().isDebug = true;  // The video rewards at once.
    Main().autoPickUp->FireClick();
    Shown<shell::UI_AlertPanel>().SureClick();
    // The 90 that were left are kept and the reward comes on top, instead of replacing them.
    EXPECT_EQ(Saved().AutoPickupTime(), 90 + tables::ConfigUtl::GetConfig<int>(tables::ConfigId::ID_39));
}

TEST_F(BattleHudTest, ACaptiveJoinsExactlyWhenThePanelSaysSo) {
    EnterEmptyField();
    Main().ShowEcsFightGeneralPanel();
    EXPECT_FALSE(Shows<UI_EcsFightGeneralPanel>()) << "This enemy has no general.";

    int joined = 0;
    // Forty generals, with ids from 2 to 41. The row is found by position, so this relies on the
    // table listing its ids from 1 without a gap.
    for (int id = 2; id < 42; ++id) {
        Driver().ecsLevelVo->generalDicVo = &tables::DicManager::Inst().GeneralDicTable().DataList().at(id - 1);
        Main().ShowEcsFightGeneralPanel();
        auto& panel = Shown<UI_EcsFightGeneralPanel>();
        panel.btn_Recruit->FireClick();
        // What the player really owns is the truth here; the panel's page is compared with it,
        // whichever way the chance fell.
        const bool hasJoined = data::GeneralDataProxy::Inst().HasGeneral(Driver().ecsLevelVo->generalDicVo->Id);
        EXPECT_EQ(panel.c_State->Page(), hasJoined ? panel.kRecruited : panel.kRefused);
        joined += hasJoined ? 1 : 0;
        panel.btn_Ok->FireClick();
        EXPECT_FALSE(Shows<UI_EcsFightGeneralPanel>());
    }
    // Joining is a matter of chance. At even odds, 40 tries give 20 with a standard deviation of
    // about 3.2, so a margin of 10 rarely fails by bad luck, yet it catches a chance stuck at none
    // or all.
    EXPECT_NEAR(joined, 20, 10);
}

TEST_F(BattleHudTest, EveryReportOfAFrameFloatsItsOwnPooledPopExactlyWhereItBelongs) {
    EnterEmptyField();
    const engine::Camera& camera = *engine::Camera::Main();
    const auto onLayer = [&](engine::Vector3 world) {
        // The way that a pop has to go: from the world to the screen, and from there into the
        // coordinates of the layer.
        return Main().popLayer->ScreenToLocal(engine::Vector2(camera.WorldToScreen(world)));
    };
    // Both so near the left edge that a pop centred there reaches past it.
    const battle::UnitPtr gate = Driver().redGateUnitVo;
    // The gate's own depth is used for both points, so that turning them into world positions and
    // back gives the same screen points.
    const float depth = camera.WorldToScreen(gate->OrcaPosition()).z;
    gate->orcaBuildPosition = camera.ScreenToWorld({6, 700, depth});
    const engine::Vector3 box = camera.ScreenToWorld({10, 500, depth});

    std::set<const engine::ui::Object*> firstPops;
    for (int round = 0; round < 2; ++round) {
        for (int report = 0; report < 7; ++report) {
            Driver().DamageCall(100 + report, *gate, report % 2 == 0 ? effect_kind::kPlain : effect_kind::kCritical);
            // Hits and skill names share the gate's position and are kept apart by their offsets,
            // while rewards float at the box.
            Driver().SkillCall(*gate, battle::skill::kChainLightning);
            Driver().RewardCall(box, Coins(25), 0);
        }
        RunFrames();

        const auto hits = AllShown<UI_EcsHpHit>(*Main().popLayer);
        const auto skills = AllShown<UI_EcsSkillShow>(*Main().popLayer);
        const auto rewards = AllShown<UI_EcsReward>(*Main().popLayer);
        ASSERT_EQ(hits.size(), 7);
        ASSERT_EQ(skills.size(), 7);
        ASSERT_EQ(rewards.size(), 7);
        // A set, so that a pop used for two reports would show as a count below 21, which is 7 for
        // each of three kinds.
        std::set<const engine::ui::Object*> pops;
        for (const UI_EcsHpHit* hit : hits) {
            EXPECT_EQ(hit->Position(), onLayer(gate->OrcaPosition()) + engine::Vector2(0, -50));
            pops.insert(hit);
        }
        for (const UI_EcsSkillShow* skill : skills) {
            EXPECT_EQ(skill->Position(), onLayer(gate->OrcaPosition()) + engine::Vector2(0, -100));
            pops.insert(skill);
        }
        for (const UI_EcsReward* reward : rewards) {
            EXPECT_EQ(reward->Position(), onLayer(box));
            pops.insert(reward);
        }
        EXPECT_EQ(pops.size(), 21);
        // The hit keeps the gate's x of 6 and is not pushed inwards from the edge.
        EXPECT_NEAR(hits.front()->Position().x, 6, 0.01);

        RunSeconds(1.0F);
        EXPECT_EQ(Main().popLayer->ChildCount(), 0) << "Each goes back to the pool when its transition ends.";
        if (round == 0) firstPops = pops;
        // In the first round this compares the set with itself; it is the second round that tests
        // the pool.
        EXPECT_EQ(pops, firstPops) << "The second round takes the first one's pops again, and no others.";
    }
}

TEST_F(BattleHudTest, AReportTakesBackAPopThatLastShowedItsPage) {
    EnterEmptyField();
    // The four kinds show four different pages, so each pop goes back with a page of its own.
    const tables::SkillEffectType kinds[]{effect_kind::kPlain, effect_kind::kCritical, effect_kind::kHeal,
                                          effect_kind::kMiss};
    for (const tables::SkillEffectType kind : kinds) Driver().DamageCall(9, *Driver().redGateUnitVo, kind);
    // The children stand in the order of the reports, so index 0 is the plain hit and index 3 the
    // miss.
    const auto first = AllShown<UI_EcsHpHit>(*Main().popLayer);
    ASSERT_EQ(first.size(), 4);
    RunSeconds(1.0F);
    ASSERT_EQ(Main().popLayer->ChildCount(), 0);

    for (const tables::SkillEffectType kind : kinds) {
        // The number differs from the first time, so a pop that came back with its old text would
        // be noticed; only the heal needs a negative one.
        Driver().DamageCall(kind == effect_kind::kHeal ? -5 : 5, *Driver().redGateUnitVo, kind);
    }
    const auto again = AllShown<UI_EcsHpHit>(*Main().popLayer);
    EXPECT_EQ(again, first) << "Each kind took the pop that had shown its page, in any order that they went back.";
    EXPECT_THAT(TextsOf(*again[0]), ElementsAre("-5"));
    EXPECT_THAT(TextsOf(*again[1]), ElementsAre("-5"));
    EXPECT_THAT(TextsOf(*again[2]), ElementsAre("+5"));
    EXPECT_THAT(TextsOf(*again[3]), ElementsAre("Miss"));

    RunSeconds(1.0F);
    // No pop has shown this kind before. It must take one of the four that wait, and not make a
    // fifth.
    Driver().DamageCall(6, *Driver().redGateUnitVo, effect_kind::kBleed);
    const auto& bleed = Shown<UI_EcsHpHit>();
    EXPECT_EQ(std::count(first.begin(), first.end(), &bleed), 1) << "A kind with none waiting takes another's.";
    EXPECT_EQ(bleed.c_EffectType->Page(), 3);
    EXPECT_THAT(TextsOf(bleed), ElementsAre("-6"));
}

TEST_F(BattleHudTest, PopsThatStartTogetherOrApartEachPlayTheirPackagesTransition) {
    EnterEmptyField();
    const auto hit = [&](tables::SkillEffectType kind) {
        Driver().DamageCall(7, *Driver().redGateUnitVo, kind);
        // The newest pop is the last child. Its body is what the transition moves, while the pop
        // itself keeps its place.
        return AllShown<UI_EcsHpHit>(*Main().popLayer).back()->body;
    };
    // What the package's tracks give from 0.2 s on, when `t_Hit` has grown its scale from 0.4 to 1: `dy` from 20 to
    // -20 over 0.8 s, eased out; from 0.68 s on, scale to 0.5 and alpha to 0 in 0.12 s, eased in.
    const auto expectAt = [](const engine::ui::Object* body, float seconds) {
        // Worked through for 0.4 s: along is 0.5, so the shift is 20 - 40 * 0.75 = -10, and the
        // fade has not begun.
        const float along = seconds / 0.8F;
        // Clamped to 0 before the fade begins and to 1 after its end. At 0.75 s it is about 0.58,
        // whose square 0.34 leaves a scale of 0.83 and an alpha of 0.66.
        const float fall = std::clamp((seconds - 0.68F) / 0.12F, 0.0F, 1.0F);
        EXPECT_NEAR(body->Shift().y, 20 - 40 * (1 - (1 - along) * (1 - along)), 0.01) << seconds;
        EXPECT_NEAR(body->Scale().x, 1 - 0.5F * fall * fall, 0.001) << seconds;
        EXPECT_NEAR(body->Alpha(), 1 - fall * fall, 0.001) << seconds;
    };
    const auto at = [](int frames) { return static_cast<float>(frames) / 60; };
    // The starts are at frames 0, 1 and 7, so the three groups are at different points of their
    // transitions when they are checked.
    const engine::ui::Object* plain = hit(effect_kind::kPlain);
    RunFrames();
    const engine::ui::Object* critical = hit(effect_kind::kCritical);
    const engine::ui::Object* bleed = hit(effect_kind::kBleed);
    RunFrames(6);
    const engine::ui::Object* later = hit(effect_kind::kPlain);
    // Frame 25: the pair has run for 24 frames and the later one for 18, both past the 0.2 s from
    // which the formula holds for `t_Hit` too.
    RunFrames(18);
    expectAt(critical, at(24));
    expectAt(bleed, at(24));
    expectAt(later, at(18));
    // Frame 46: the first three are in their fade, which begins after about 41 frames, and the
    // later one, at 39, is just short of it.
    RunFrames(21);
    expectAt(critical, at(45));
    expectAt(plain, at(46));
    expectAt(later, at(39));
    // Frame 50: the transition takes 48 frames, so those at 50 and 49 have gone back, while the
    // later one is at 43.
    RunFrames(4);
    ASSERT_EQ(Main().popLayer->ChildCount(), 1) << "Only the later one is left.";
    EXPECT_EQ(Main().popLayer->ChildAt(0), later->Parent());
}

TEST_F(BattleHudTest, WithNumbersOffDamageAloneFloatsNothing) {
    Saved().SetHitTxtShow(false);
    EnterEmptyField();
    // Three calls in each round should show nothing or something by their own rules: the damage is
    // switched off, and the second skill has no row. That leaves 7 names and 7 rewards, not 14
    // names.
    for (int report = 0; report < 7; ++report) {
        Driver().DamageCall(10, *Driver().redGateUnitVo, effect_kind::kCritical);
        Driver().SkillCall(*Driver().redGateUnitVo, battle::skill::kSweep);
        Driver().SkillCall(*Driver().redGateUnitVo, tables::TechnologyId{1});
        Driver().RewardCall(Driver().redGateUnitVo->OrcaPosition(), Coins(5), 0);
    }
    RunFrames();
    EXPECT_TRUE(AllShown<UI_EcsHpHit>().empty());
    EXPECT_EQ(AllShown<UI_EcsSkillShow>().size(), 7);
    EXPECT_EQ(AllShown<UI_EcsReward>().size(), 7);
}

}  // namespace
}  // namespace screens::fight
