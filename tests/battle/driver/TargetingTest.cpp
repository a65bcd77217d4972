/*
 * Checks how units find enemies, first on a bare grid and then in a running fight. The grid sorts
 * units into square cells and searches them ring by ring around the seeker, so a result depends on
 * cells as well as on distance. In the fight the found enemy is kept in targetUnitVo, and the
 * later tests follow when it is replaced, dropped and released.
 */
#include <set>

#include "battle/FightTest.h"

namespace battle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GridTest : public testing::Test {
protected:
    EcsUnitVo* Place(ForceType force, float x, float z) {
        const auto unit = units.emplace_back(std::make_shared<EcsUnitVo>());
        // Hit points make the unit count as alive. The units vector owns it, which keeps the
        // returned raw pointer valid for the whole test.
        unit->hp = 1;
        unit->forceType = force;
        unit->orcaBuildPosition = {x, 0, z};
        grid.UpdateGridInfo({unit});
        return unit.get();
    }

    std::vector<EcsUnitVo*> BlueAround(float x, float z, float range, int limit) {
        const auto found = grid.GetEnemysInRange(ForceType::Blue, {x, 0, z}, range, limit);
        return {found.begin(), found.end()};
    }

    // The plain test base does not clear the shared instances, so this does, before the grid and
    // the units are destroyed.
    ~GridTest() override { engine::DestroyInstances(); }

    EcsFightGridContainer grid{EcsFightManager::activeRect};
    std::vector<UnitPtr> units;
};

TEST_F(GridTest, CellsAreOpenBelowAndRingsAreClipped) {
    // Cells are 5 wide and include their upper edge: x = -45 is still column 0, -44.9 is column 1.
    // A row up adds 16, and places outside are moved to the nearest border cell.
    for (const auto& [x, z, index] : {std::tuple{-50.0F, -20.0F, 0},
                                      {-45, -40, 0},
                                      {-44.9F, -20, 1},
                                      {-50, -14.9F, 16},
                                      {30, 60, 255},
                                      {99, 99, 255}}) {
        EXPECT_EQ(grid.GetIndex({x, 0, z}), index) << x << ", " << z;
    }
    std::vector<int> ring;
    grid.GetGridIndexListXxXOutside(17, 1, ring);
    EXPECT_THAT(ring, ElementsAre(17));
    grid.GetGridIndexListXxXOutside(17, 3, ring);
    EXPECT_THAT(ring, ElementsAre(0, 1, 2, 16, 18, 32, 33, 34));
    // Cell 15 is the last column of row 0, so of the ring of width 5 only column 13 and row 2 lie
    // inside the grid.
    grid.GetGridIndexListXxXOutside(15, 5, ring);
    EXPECT_THAT(ring, ElementsAre(13, 29, 45, 46, 47));
}

TEST_F(GridTest, ASingleSearchEndsWithTheFirstRingThatHasAnEnemy) {
    const EcsUnitVo& seeker = *Place(ForceType::Red, 4, 2);
    Place(ForceType::Red, 4, 3);
    Place(ForceType::Blue, 4, 2.5F)->Kill();
    EcsUnitVo* nextCell = Place(ForceType::Blue, 5.5F, 2);
    EXPECT_EQ(grid.GetNearestEnemyInRange(seeker, 10), nextCell);

    // At distance 2 it is farther than the 1.5 of the unit next door, yet it wins because the
    // seeker's own cell is searched first.
    EcsUnitVo* ownCell = Place(ForceType::Blue, 2, 2);
    Place(ForceType::Blue, 4, 4);  // As far, but later in the list.
    EXPECT_EQ(grid.GetNearestEnemyInRange(seeker, 10), ownCell);

    // Exactly 10 away, so the limit itself is still in range, while 10.5 is not.
    EcsUnitVo* atTheLimit = Place(ForceType::Blue, 14, 2);
    Place(ForceType::Blue, 14.5F, 2);
    EXPECT_EQ(grid.GetFarthestEnemyInAttackRange(seeker, 10), atTheLimit);
    EXPECT_EQ(grid.GetFarthestEnemyInAttackRange(seeker, -3), nullptr);
    // A range whose ring count would not fit an int must still end and give the same unit.
    EXPECT_EQ(grid.GetNearestEnemyInRange(seeker, 1e30F), ownCell);
}

TEST_F(GridTest, ARadiusSearchStopsEarlyAndDrawsWithoutRepeating) {
    EcsUnitVo* near = Place(ForceType::Blue, 4, 2);
    EcsUnitVo* across = Place(ForceType::Blue, 6, 2);
    EXPECT_THAT(BlueAround(4.5F, 2, 3, 9), ElementsAre(near, across));
    EXPECT_THAT(BlueAround(4.5F, 2, 3, 1), ElementsAre(near));
    EXPECT_THAT(BlueAround(4.5F, 2, 3, 0), IsEmpty());
    // It stands 4 away in the centre's own cell, beyond the range of 3, so the next ring with the
    // unit at x = 6 is not looked at.
    Place(ForceType::Blue, 0.5F, 2);
    EXPECT_THAT(BlueAround(4.5F, 2, 3, 9), ElementsAre(near)) << "One out of range ends the search with its ring.";

    Place(ForceType::Blue, 3, 3);
    std::set<std::vector<EcsUnitVo*>> draws;
    // Three units in the cell and a limit of 2 give 3 * 2 = 6 ordered pairs. With 200 draws,
    // missing one by chance is practically impossible if all are equally likely.
    for (int i = 0; i < 200; ++i) draws.insert(BlueAround(2, 2, 5, 2));
    EXPECT_EQ(draws.size(), 6) << "Every ordered pair of the cell's three, and no other.";
}

using TargetingTest = FightTest;

TEST_F(TargetingTest, BlueWalksStraightAtTheGateUntilASoldierComesNear) {
    Skirmish();
    auto& walker = Kind();
    walker.Speed = 10;
    walker.AttRange = 2;
    const UnitPtr blue = Blue(walker, 20, 0);
    const UnitPtr red = Red(Kind(), -40, 50);
    RunSeconds(4);
    EXPECT_EQ(blue->targetUnitVo, Fight().redGateUnitVo);
    EXPECT_EQ(red->targetUnitVo, blue) << "Red marches on any enemy, however far.";
    // An unchanged x shows that it walked straight down its own line and did not veer on the way.
    EXPECT_NEAR(blue->OrcaPosition().x, 20, 0.01);
    EXPECT_TRUE(blue->InAttackRange() && !blue->isMove);

    // The guard stands right beside the walker, which already has the gate as its target and must
    // give it up within 1.1 seconds.
    const UnitPtr guard = Red(Kind(), 20, -21);
    RunSeconds(1.1F);
    EXPECT_EQ(blue->targetUnitVo, guard);
}

TEST_F(TargetingTest, AGunnerTakesTheFarthestAndAllDropADeadTargetAtOnce) {
    Skirmish();
    const UnitPtr archer = Red(Kind(troop::kArcher, attack_kind::kArrow), 0, 0);
    const UnitPtr gunner = Red(Kind(troop::kArcher, attack_kind::kShell), 2, 0);
    const UnitPtr near = Blue(Kind(), 0, 4);
    const UnitPtr far = Blue(Kind(), 0, 15);
    RunFrames();
    EXPECT_EQ(archer->targetUnitVo, near);
    EXPECT_EQ(gunner->targetUnitVo, far);

    near->Kill();
    RunFrames();
    EXPECT_EQ(archer->targetUnitVo, far);
}

TEST_F(TargetingTest, ARemovedUnitStaysReadableWhileHeldAndFoesDoNotKeepEachOtherAlive) {
    // Weak pointers, so that the test does not itself keep alive the units whose release it
    // checks.
    std::weak_ptr<EcsUnitVo> foes[2];
    for (const bool byShutdown : {false, true}) {
        Skirmish();
        UnitPtr red = Red(Kind(), 3, 0);
        foes[0] = red;
        foes[1] = Blue(Kind());
        RunFrames();
        // The two target each other. If these shared pointers were still set after removal or
        // shutdown, neither unit would ever be freed.
        ASSERT_EQ(red->targetUnitVo->targetUnitVo, red);

        if (byShutdown) {
            RestartRuntime();
        } else {
            Fight().AllDead();
            Fight().CompleteLevel();  // No more searches, which would drop the dead targets anyway.
            RunSeconds(0.2F);
            EXPECT_EQ(Fight().GetEcsUnitVoByKey(red->key), nullptr);
            EXPECT_FALSE(red->IsAlive());
        }
        EXPECT_EQ(red->OrcaPosition(), Vector3(3, 0, 0));
        // This was the last outside hold on either unit, so both must go with it.
        red.reset();
        EXPECT_TRUE(foes[0].expired() && foes[1].expired());
    }
}

}  // namespace
}  // namespace battle
