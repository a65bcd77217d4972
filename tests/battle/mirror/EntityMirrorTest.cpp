/*
 * Feeds the driver's waiting lists and the units' own fields by hand, runs frames, and reads the
 * result from the entities that EntityMirror keeps for them. Units, projectiles and chests are
 * requested through the lists and become entities once a model registry is there, which SetModels
 * provides. From then on the tests compare poses, clips and tints with what the unit, its agent
 * and the time scale say. The way back is tested too: a finished death clears the unit from the
 * driver, and a handled request leaves its list.
 */
#include "battle/mirror/EntityMirror.h"

#include "battle/crowd/EcsOrcaManager.h"
#include "battle/driver/EcsFightManager.h"
#include "battle/mirror/BattleBehaviours.h"
#include "battle/mirror/Components.h"
#include "data/proxies/FightDataProxy.h"
#include "engine/core/Time.h"
#include "engine/entities/AnimationPlayer.h"
#include "engine/entities/LocalTransform.h"
#include "engine/render/RenderBehaviours.h"
#include "support/DataTest.h"

namespace battle {
namespace {

using engine::Entity;
using engine::EntityTemplate;
using engine::Vector3;

constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kRed{1, 0, 0, 1};
constexpr engine::Color kBlack{0, 0, 0, 1};

MATCHER_P3(IsAbout, x, y, z, "") {
    *result_listener << fmt::format("({}, {}, {})", arg.x, arg.y, arg.z);
    return glm::distance(arg, Vector3(x, y, z)) < 1e-2F;
}

/// No level runs, so the driver does nothing and the tests fill its lists themselves.
class EntityMirrorTest : public test::DataTest {
protected:
    /// One unit model, whose clips last a second each, with one part on its root and one a level further down.
    void SetModels() {
        using Clips = engine::AnimationPlayer::ClipTable;
        const auto clips = std::make_shared<Clips>(Clips{{31, true}, {31, true}, {31, false}, {31, false}});
        const auto part = EntityTemplate().With(engine::RenderMesh{});
        // Four nodes in all: the root, a part, a plain node, and a part under that node. The two
        // depths let a test see that the setup goes down the tree step by step.
        const auto unit = EntityTemplate()
                              .With(engine::AnimationPlayer(clips))
                              .WithChild(part)
                              .WithChild(EntityTemplate().WithChild(part));
        EntityMirror::Inst().SetModels({{std::make_shared<EntityTemplate>(unit)}},
                                       std::vector(12, OtherEntityElement{std::make_shared<EntityTemplate>(part)}));
    }

    /// A unit whose entity is complete, and is then `root`.
    UnitPtr Spawn(Vector3 position = {1, 0, 2}) {
        SetModels();
        UnitPtr unit = Driver().AddUnit(tables::ForceType::Blue, &row, nullptr, position);
        // One frame passes before the entity has a pose, one brings the root, and one more is
        // needed for each of the two levels of parts: 1 + 1 + 2 = 4.
        RunFrames(4);
        // The parts carry UnitData as well, so UnitAniData is what singles out the root.
        World().Each<UnitAniData, UnitData>([&](Entity entity, auto&, const UnitData& data) {
            if (data.key == unit->key) root = entity;
        });
        return unit;
    }

    static EcsFightManager& Driver() { return EcsFightManager::Inst(); }
    static engine::World& World() { return EntityMirror::Inst().Entities(); }
    template <class T>
    static std::size_t Count() {
        return World().Pool<T>().Size();
    }
    template <class T>
    static const engine::LocalTransform& PoseOfFirst() {
        // Needs at least one T in the world, and an owner that has a pose.
        return *World().Find<engine::LocalTransform>(World().Pool<T>().OwnerAt(0));
    }

    const UnitAniData& Ani() { return *World().Find<UnitAniData>(root); }
    const engine::LocalTransform& Pose() { return *World().Find<engine::LocalTransform>(root); }
    engine::Color Tint() {
        // The first child is the part directly under the root, which has its tint once the setup
        // has gone down one level.
        return World().Find<ECSMaterialPropertyComponent>(World().Find<engine::Children>(root)->entities[0])->Value;
    }

    // Units are given the address of this row, so a test that wants other values sets them before
    // it spawns.
    tables::EcsUnitDicVo row{
        .Hp = 10, .UnitType = troop::kInfantry, .ModelScale = 1.5F, .AttackCD = 1, .AttRange = 3, .Speed = 4};
    Entity root;
};

TEST_F(EntityMirrorTest, RequestsWaitForTheRegistryAndAUnitsPartsAreSetUpLevelByLevel) {
    // Calls EntityMirror::Inst() before the frames run; the world itself is not needed yet.
    static_cast<void>(World());
    Driver().AddUnit(tables::ForceType::Red, &row, nullptr, {1, 0, 2});
    Driver().waitBirthArrow.push_back({.endPos = {0, 0, 9}, .durTime = 1});
    Driver().waitBirthBoxVos.push_back({.key = 1});
    RunFrames(3);
    EXPECT_EQ(World().EntityCount(), 0U);

    SetModels();
    RunFrames();
    EXPECT_EQ(Count<engine::LocalTransform>(), 0U);
    for (const std::size_t partsSetUp : {0, 1, 2}) {
        RunFrames();
        // One pose each for the unit's root, the arrow and the chest. The unit's children add
        // none.
        EXPECT_EQ(Count<engine::LocalTransform>(), 3U);
        // The part under the root follows a frame after the root, and the deeper one a frame
        // later.
        EXPECT_EQ(Count<UnitHitData>(), partsSetUp);
    }
    EXPECT_EQ(Count<UnitData>(), 3U) << "The root and its two parts, but not the node between.";
    EXPECT_EQ(PoseOfFirst<UnitAniData>().scale, 1.5F);
}

TEST_F(EntityMirrorTest, AUnitRunsAlongItsVelocityAndIdlesWhenItStops) {
    const UnitPtr unit = Spawn();
    EXPECT_EQ(Ani().curAniId, AnimationIds::Idle);
    unit->isMove = true;
    unit->orcaAgent->position = {5, 0, 6};
    unit->orcaAgent->velocity = {4, 0, 0};
    RunFrames();
    EXPECT_THAT(Pose().position, IsAbout(5, 0, 6));
    EXPECT_THAT(Pose().rotation * engine::kForward, IsAbout(0.707F, 0, 0.707F));

    unit->orcaAgent->velocity = Vector3(0);  // Wedged in the crowd.
    // With isMove still set, a unit that stands still keeps its Run clip, and without a velocity
    // it keeps its last facing.
    RunSeconds(1.5F);
    EXPECT_THAT(Pose().rotation * engine::kForward, IsAbout(0.707F, 0, 0.707F));
    EXPECT_EQ(Ani().curAniId, AnimationIds::Run);
    // A clip of one second that has played for 1.5 s stands at 0.5; starting it anew in every
    // frame would hold it near 0.
    EXPECT_NEAR(World().Find<engine::AnimationPlayer>(root)->ClipTime(), 0.5, 0.01) << "It loops without a restart.";

    unit->StopMove();
    RunFrames();
    EXPECT_EQ(Ani().curAniId, AnimationIds::Idle);
}

TEST_F(EntityMirrorTest, AnAttackFacesItsTargetAndItsClipFitsTheIntervalAndTheBattleSpeed) {
    // Spawn points `root` at the unit it made last, so the target has to come first for Ani and
    // Pose to read the attacker.
    const UnitPtr target = Spawn({-1, 0, 2});
    const UnitPtr unit = Spawn();
    unit->targetUnitVo = target;
    unit->isMove = true;  // In range, this does not count.
    // The clip takes its own second or the interval, whichever is shorter, divided by the battle
    // speed: min(1, 0.5) / 1 = 0.5, min(1, 3) / 1 = 1 and min(1, 0.5) / 2 = 0.25.
    for (const auto& [interval, speed, lasts] : {std::tuple{0.5F, 1, 0.5F}, {3.0F, 1, 1.0F}, {0.5F, 2, 0.25F}}) {
        data::FightDataProxy::Inst().SetFightSpeed(speed);
        unit->attackResetCd = interval;
        Driver().waitPlayAttackAniUnit.push_back(unit);
        RunFrames(5);
        EXPECT_EQ(Ani().curAniId, AnimationIds::Attack);
        EXPECT_FLOAT_EQ(Ani().durTime, lasts);
        // The first of the five frames starts the clip at 0 and the other four advance it. This
        // holds at double speed too, since the speed has already gone into durTime.
        EXPECT_FLOAT_EQ(Ani().curTime, 4 * test::kFrame);
    }
    // From (1, 0, 2) to the target at (-1, 0, 2) is straight along negative x. The distance of 2
    // lies within the row's range of 3.
    EXPECT_THAT(Pose().rotation * engine::kForward, IsAbout(-1, 0, 0));
    EXPECT_EQ(unit->UnitState, UnitState::AttackAni);
    EXPECT_EQ(target->UnitState, UnitState::Alive);
    // Past the 0.25 s of the last clip. The unit then idles although isMove is set, as its target
    // is in range.
    RunSeconds(0.3F);
    EXPECT_EQ(Ani().curAniId, AnimationIds::Idle);
}

TEST_F(EntityMirrorTest, AUnitKilledAsItAttacksDiesInPlaceAndIsReportedOnce) {
    const UnitPtr unit = Spawn();
    // The attack is already waiting when the unit dies, and the death clip must win.
    Driver().waitPlayAttackAniUnit.push_back(unit);
    unit->Kill();
    unit->orcaAgent->position = {9, 0, 9};
    // Just short of the one-second death clip, so the unit still counts.
    RunSeconds(0.95F);
    EXPECT_EQ(Ani().curAniId, AnimationIds::Death);
    EXPECT_THAT(Pose().position, IsAbout(1, 0, 2));
    EXPECT_EQ(Driver().GetUnitTotalNums(), 1);

    RunSeconds(0.2F);
    EXPECT_EQ(unit->UnitState, UnitState::Deadth);
    EXPECT_EQ(Driver().GetUnitTotalNums(), 0);
    // Reported once and at the agent's position, not where the body was shown.
    EXPECT_THAT(Driver().explosionVos, testing::ElementsAre(IsAbout(9, 0, 9)));
    EXPECT_EQ(EcsOrcaManager::Inst().simulation.AgentCount(), 0U);
    // The root and its three descendants are gone together.
    EXPECT_EQ(World().EntityCount(), 1U) << "Only the registry is left.";
}

TEST_F(EntityMirrorTest, AUnitWithoutAModelStillDies) {
    row.Model = 77;
    Spawn()->Kill();
    // Without a model there is no death clip to wait for, so two frames do instead of more than a
    // second.
    RunFrames(2);
    EXPECT_EQ(Driver().GetUnitTotalNums(), 0);
    EXPECT_FALSE(World().IsAlive(root));
}

TEST_F(EntityMirrorTest, AHitFlashesForAFifthOfAGameSecondAndAKillStaysBlack) {
    const UnitPtr unit = Spawn();
    // A hit on some other key must leave this unit's tint alone.
    Driver().hitUnitVos = {{unit->key + 1}};
    RunFrames(2);
    EXPECT_EQ(Tint(), kWhite);

    // The first key belongs to no unit here, and it must not keep the second from being handled.
    Driver().hitUnitVos = {{unit->key + 5}, {unit->key}};
    // 0.15 s of the flash pass, the stopped clock adds nothing however long it lasts, and the
    // final 0.1 s brings it to 0.25, past the fifth of a second.
    RunSeconds(0.15F);
    engine::Instance<engine::Time>().timeScale = 0;
    RunSeconds(1);
    EXPECT_EQ(Tint(), kRed);
    engine::Instance<engine::Time>().timeScale = 1;
    RunSeconds(0.1F);
    EXPECT_EQ(Tint(), kWhite);

    Driver().hitUnitVos = Driver().hitDeathVos = {{unit->key}};
    // Well beyond the length of a flash, so black is not just a flash in another colour.
    RunSeconds(0.5F);
    EXPECT_EQ(Tint(), kBlack);
}

TEST_F(EntityMirrorTest, AProjectileArcsPointsAlongItsPathAndOnlyArrowsTrail) {
    engine::RegisterRenderBehaviours();
    SetModels();
    for (const int model : {3, 4, 5, 6}) Driver().waitBirthArrow.push_back({model, {0, 1, 0}, {10, 1, 0}, 1});
    RunFrames(31);
    // One frame to appear and 30 to fly half of the second: x is halfway from 0 to 10, and y is 2
    // above the straight line at 1.
    EXPECT_THAT(PoseOfFirst<FlyUnitData>().position, IsAbout(5, 3, 0));
    EXPECT_THAT(PoseOfFirst<FlyUnitData>().rotation * engine::kForward, IsAbout(1, 0.013F, 0));
    EXPECT_EQ(Driver().effects.trailRenderList.size(), 2U);
    EXPECT_NE(engine::Instance<engine::Scenes>().Find("Trail2"), nullptr);
    // Now 60 frames in all, but the first did not count as flight, so the four are still in the
    // air.
    RunFrames(29);
    EXPECT_EQ(Count<FlyUnitData>(), 4U);
    RunFrames(3);
    EXPECT_EQ(Count<FlyUnitData>(), 0U);
}

TEST_F(EntityMirrorTest, AChestHoversAndTurnsInRealTime) {
    SetModels();
    Driver().waitBirthBoxVos.push_back({1, 0, {3, 0, 4}, {3, 0, 0, 1}});
    engine::Instance<engine::Time>().timeScale = 0;
    RunFrames(5);
    // The chest hovers one unit above the requested point.
    EXPECT_THAT(PoseOfFirst<BoxData>().position, IsAbout(3, 1, 4));
    // The y part is the sine of half the angle, and sin(90) in radians is 0.894, so the chest
    // starts at 180 radians. The sign is dropped because a quaternion and its negative are the
    // same rotation.
    EXPECT_NEAR(std::abs(PoseOfFirst<BoxData>().rotation.y), 0.8939967, 1e-5);

    engine::Instance<engine::Time>().timeScale = 5;
    RunSeconds(1);
    // One real second turned it by 2 radians, from 180 to 182; a turn in game time would be five
    // times that.
    EXPECT_THAT(PoseOfFirst<BoxData>().rotation * engine::kForward, IsAbout(std::sin(182.0F), 0, std::cos(182.0F)));
}

TEST_F(EntityMirrorTest, ARemovalWaitsForItsBoxAndTakesOnlyThatOne) {
    SetModels();
    const auto box = std::make_shared<EcsBoxVo>();
    box->key = 8;
    Driver().waitBirthBoxVos = {{7, 1}, {8, 1}};
    // The same chest is asked for twice, and before it exists.
    Driver().waitDestoryBoxVos = {box, box};
    RunFrames(2);
    EXPECT_EQ(Count<BoxData>(), 2U);
    RunFrames();
    ASSERT_EQ(Count<BoxData>(), 1U);
    EXPECT_EQ(World().Pool<BoxData>().At(0).key, 7);
    // The first request was used up with chest 8, and the second finds no such chest and keeps
    // waiting.
    EXPECT_EQ(Driver().waitDestoryBoxVos.size(), 1U);
}

TEST_F(EntityMirrorTest, ARequestedSceneBringsTheRegistryAndTakesItAwayAgain) {
    RegisterBattleBehaviours();
    AddAsset("Scenes/Empty.scene", R"({"objects": []})");
    AddAsset("Scenes/Models.scene", R"({"objects": [{"behaviours": [
        {"type": "ModelRegistryAuthoring", "unitModels": ["", "Lost.glb"]}]}]})");
    // A scene is requested by an entity with a SceneLoader, which is gone once the scene has been
    // handled.
    World().Set(World().Create(), SceneLoader{"Models"});
    RunFrames(3);
    EXPECT_EQ(Count<SceneLoader>(), 0U);
    EXPECT_EQ(Count<ModelRegistryData>(), 1U);
    // The model that cannot be found is logged, and the registry is made all the same.
    EXPECT_THAT(logLines, testing::ElementsAre(testing::HasSubstr("Lost.glb")));

    engine::Instance<engine::Scenes>().Load("Empty");
    RunFrames();
    // The registry belongs to the scene that brought it and leaves when another is loaded.
    EXPECT_EQ(Count<ModelRegistryData>(), 0U);
}

}  // namespace
}  // namespace battle
