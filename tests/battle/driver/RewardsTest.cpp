/*
 * Follows what a player gains in a level: card choices from experience, and coins, equipment and
 * buffs from fallen units. DropCoins kills a prepared unit and runs frames until its boxes lie in
 * ecsBoxVos. From there automatic pick-up, a held pointer, a release or the end of the level
 * removes them, and what was gathered is read from the fight's reward lists.
 */
#include "battle/FightTest.h"
#include "data/values/ItemVo.h"
#include "engine/platform/Input.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scenes.h"
#include "tables/DicManager.h"

namespace battle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RewardsTest : public FightTest {
protected:
    /// A blue unit that carries five coins falls there.
    void DropCoins(float x, const tables::EquipDicVo* equip = nullptr) {
        const UnitPtr unit = Blue(Kind(), x, 0);
        // The rewards must be in place before Kill; the short run afterwards lets the death turn
        // into boxes.
        unit->rewardVo = std::make_shared<data::ItemVo>(tables::ItemID::COIN, 5);
        unit->rewardEquipDicVo = equip;
        unit->Kill();
        RunSeconds(0.2F);
    }

    /// Every death leaves a buff box, as far as the level allows.
    void MakeBuffsCertain() {
        Unlock(607007, 100000);
        Fight().StartLevel(level, true);
    }

    static void LookDownAtTheOrigin() {
        auto& scenes = engine::Instance<engine::Scenes>();
        engine::SceneObject& eye = scenes.Create("Camera");
        eye.tag = "MainCamera";
        // From here the view falls on the origin at 45 degrees, so the middle of the screen points
        // there on the ground box.
        eye.localPosition = {0, 30, -30};
        eye.LookAt({0, 0, 0});
        eye.Add<engine::Camera>();
        engine::SceneObject& ground = scenes.Create("Ground");
        ground.tag = "Ground";
        ground.Add<engine::BoxCollider>().size = {200, 0.1F, 200};
    }

    static int Coins() { return Fight().fightItemReawrds.empty() ? 0 : Fight().fightItemReawrds[0]->num; }
};

TEST_F(RewardsTest, EachThresholdGivesItsOwnCardChoice) {
    Skirmish();
    const int& exp = Fight().ecsLevelVo->levelExp;
    Fight().AddExp(99);
    EXPECT_EQ(Heard("CardChooseModule"), 0);

    // 99 + 160 = 259 pays the first threshold of 100 and leaves 159; one more point makes 160.
    // That already covers the second threshold of 150, but no choice is asked for while one is
    // pending or the game is paused.
    Fight().AddExp(160);
    Fight().AddExp(1);  // The screen has been asked for, but has not yet opened.
    Fight().PauseGame(true);
    Fight().AddExp(0);
    EXPECT_EQ(Heard("CardChooseModule"), 1);
    EXPECT_EQ(exp, 160);

    // The first closing pays 150 and leaves 10, too little for the second to do anything.
    for (int closings = 0; closings < 2; ++closings) {
        Fight().PauseGame(false);
        Fight().CheckCardChoose();
    }
    Fight().AddExp(1000);
    EXPECT_EQ(Heard("CardChooseModule"), 2) << "The level has only two.";
    EXPECT_EQ(exp, 1010);
}

TEST_F(RewardsTest, EquipmentDropsByWhatIsUnlockedAndWeightMovesUp) {
    Skirmish();
    // The list holds running totals, in which entries that are locked or unknown take no part.
    const auto totals = [] {
        DropTables table;
        table.CalculateEquipDropRate(
            {.DropConfig = {{11, 1000}, {21, 500}, {12, 100}, {999, 7}, {12, 300}, {13, 40}, {15, 9}}});
        return table.equipDropRateList;
    };
    EXPECT_THAT(totals(), IsEmpty());
    Unlock(607002, 1);
    EXPECT_THAT(totals(), ElementsAre(1000));
    Unlock(608002, 1);
    Unlock(608003, 1);
    EXPECT_THAT(totals(), ElementsAre(1000, 1100, 1400, 1440));
    Unlock(607009, 20);
    Unlock(607010, 10);
    // A fifth of the 1000 moves up to the 400, making 600, and a tenth of that, 60, moves on to
    // the 40. The remaining 540 keeps its split of 1 to 3, as 135 and 405, and the sum stays 1440.
    EXPECT_THAT(totals(), ElementsAre(800, 800 + 135, 935 + 405, 1340 + 100));

    Unlock(607006, 100000);
    DropTables table;
    table.CalculateEquipDropRate({.DropConfig = {{11, 0}}});
    EXPECT_EQ(table.DrawEquip(), nullptr) << "Weights of 0 pick nothing.";
    // An entry of weight 0 covers no part of the total, so the draw cannot land on 11.
    table.CalculateEquipDropRate({.DropConfig = {{11, 0}, {13, 5}}});
    EXPECT_EQ(table.DrawEquip()->Id, 13);
}

TEST_F(RewardsTest, AutomaticPickUpLeavesTheBuffsAndTheEndTakesWhatIsLeft) {
    Skirmish();
    MakeBuffsCertain();
    const auto* sword = &tables::DicManager::Inst().EquipDicTable().Get(11);
    int announced = 0;
    Fight().RewardCall.Add([&] { ++announced; });
    for (const float x : {-30, -15, 0}) DropCoins(x, sword);
    EXPECT_EQ(Fight().ecsBoxVos.size(), 3 + 3 + 2) << "The level allows two buffs.";

    Fight().AutoPickupBox();
    // Three coin boxes and three swords. The coins merge into one entry of 15, while each sword
    // keeps its own.
    EXPECT_EQ(announced, 6);
    EXPECT_EQ(Fight().fightItemReawrds.size(), 1);
    EXPECT_EQ(Coins(), 15);
    EXPECT_THAT(Fight().fightEquipRewards, ElementsAre(sword, sword, sword));
    EXPECT_EQ(Fight().ecsBoxVos.size(), 2);

    DropCoins(15);
    Fight().LevelFailed(true);
    // Neither the box still lying there at the end nor a unit that falls afterwards adds coins.
    DropCoins(20);
    EXPECT_THAT(Fight().ecsBoxVos, IsEmpty());
    EXPECT_EQ(Coins(), 15);
}

TEST_F(RewardsTest, AHeldPointerGathersItemsNearbyAndOnlyAReleaseTakesABuff) {
    Skirmish();
    MakeBuffsCertain();
    LookDownAtTheOrigin();
    for (const float x : {-2.0F, 4.5F, 5.5F}) DropCoins(x);

    auto& input = engine::Instance<engine::Input>();
    const engine::Vector2 middle(360, 640);
    input.Push(engine::InputEvent::PointerDown(middle));
    RunSeconds(0.15F);
    EXPECT_EQ(Coins(), 5);
    RunSeconds(1);
    EXPECT_EQ(Coins(), 10) << "The third is out of reach.";
    EXPECT_THAT(Fight().dropBufferVos, IsEmpty());

    input.Push(engine::InputEvent::PointerUp(middle));
    RunFrames();
    // One coin box and two buffs were left before the release.
    EXPECT_EQ(Fight().dropBufferVos.size(), 1);
    EXPECT_EQ(Fight().ecsBoxVos.size(), 2) << "One box for each tap.";
}

}  // namespace
}  // namespace battle
