/*
 * Plays pooled effects through SkillUtl, steps the runtime by frames or seconds, and checks where
 * an effect stands, when it ends and whether its player goes back to the pool. The fixture adds
 * four effect assets and a parent that stands away from the origin, so that local and world
 * positions differ. The callback made by Counted counts endings, and the tests read that count
 * shortly before and after an effect is due to end. Getting the same address from a later request
 * is the proof that an object was pooled.
 */
#include "battle/effects/FlyControl.h"
#include "battle/effects/SkillUtl.h"
#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderBehaviours.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Scenes.h"
#include "frame/assets/ResUtl.h"
#include "support/RuntimeTest.h"

namespace battle {
namespace {

using engine::Vector3;

MATCHER_P3(IsAt, x, y, z, "") {
    *result_listener << fmt::format("({}, {}, {})", arg.x, arg.y, arg.z);
    return glm::distance(arg, Vector3(x, y, z)) < 1e-3F;
}

class EffectPlayersTest : public test::RuntimeTest {
protected:
    EffectPlayersTest() {
        engine::RegisterRenderBehaviours();
        AddEffect("Burst", R"("type": "ParticleSystem", "duration": 0.5)");
        AddEffect("Glow", R"("type": "ParticleSystem", "duration": 0.5, "loop": true)");
        AddEffect("Line", R"("type": "LineRenderer")");
        AddEffect("Trail", R"("type": "TrailRenderer")");
        parent.localPosition = {100, 0, 0};
        RunFrames();
    }

    void AddEffect(const std::string& name, const std::string& behaviour) {
        AddAsset("Objects/Skills/" + name + ".object", R"({"behaviours": [{)" + behaviour + "}]}");
    }

    ParticalPlay* Show(const std::string& name, float seconds) {
        // With the parent at (100, 0, 0), this local position becomes (101, 2, 3) in the world.
        return SkillUtl::GetSkill(name, {1, 2, 3}, engine::kNoRotation, parent, Counted(), seconds);
    }

    std::function<void(PooledEffect&)> Counted() {
        return [this](PooledEffect& player) {
            EXPECT_FALSE(player.IsActive()) << "It goes back to the pool first.";
            ++completions;
        };
    }

    // Created before the constructor's body runs, so that body can already move it.
    engine::SceneObject& parent = engine::Instance<engine::Scenes>().Create("Parent");
    int completions = 0;
};

TEST_F(EffectPlayersTest, AParticleRunsForItsOwnTimeOrTheGivenOneAndCallsBackOnce) {
    // A given time of 0 stands for the effect's own duration. Another time replaces it, whether
    // longer, as for Burst, or on a loop that would not end by itself, as for Glow.
    for (const auto& [name, given, lasts] :
         {std::tuple{"Burst", 0.0F, 0.5F}, {"Burst", 1.0F, 1.0F}, {"Glow", 0.2F, 0.2F}}) {
        completions = 0;
        const ParticalPlay* player = Show(name, given);
        EXPECT_THAT(player->Object().Position(), IsAt(101, 2, 3));
        // Stops 0.05 s short of the end; the next run goes 0.05 s past it.
        RunSeconds(lasts - 0.05F);
        EXPECT_EQ(completions, 0) << name;
        RunSeconds(0.1F);
        EXPECT_EQ(completions, 1) << name;
        RunSeconds(2);
        EXPECT_EQ(completions, 1) << name;
    }
}

TEST_F(EffectPlayersTest, ALoopRunsUntilItIsEndedAndEndingItTwicePoolsItOnce) {
    ParticalPlay* glow = Show("Glow", 0);
    RunSeconds(2);
    EXPECT_TRUE(glow->IsActive());
    glow->PlayEnd();
    glow->PlayEnd();
    // Ending an effect by hand does not call back.
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(Show("Glow", 0), glow);
    // Had the second PlayEnd pooled the player again, this call would hand out the same one as the
    // call before.
    EXPECT_NE(Show("Glow", 0), glow);
}

TEST_F(EffectPlayersTest, APauseStopsEffectsAndAMissingOneIsSkipped) {
    Show("Burst", 0);
    engine::Instance<engine::Time>().timeScale = 0;
    RunSeconds(1);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(Show("Unheard", 0), nullptr);
    // The asset exists here, but a line without points is not shown either.
    EXPECT_EQ(SkillUtl::GetLineRender("Line", {}, 1, parent, Counted()), nullptr);
}

TEST_F(EffectPlayersTest, ABuffFollowsItsAgentPastTheParticlesDuration) {
    const auto agent = std::make_shared<engine::CrowdAgent>();
    BufferFollowPlay* buff = SkillUtl::GetBuffer("Burst", agent, parent, {0, 2, 0}, Counted());
    // The agent is at the origin, so this is the offset alone; the parent's 100 does not enter
    // into it.
    EXPECT_THAT(buff->Object().Position(), IsAt(0, 2, 0));
    // Twice the 0.5 s of Burst, after which the buff must still follow.
    RunSeconds(1);
    agent->position = {4, 0, 5};
    RunFrames();
    EXPECT_THAT(buff->Object().Position(), IsAt(4, 2, 5));

    buff->isLoop = false;
    RunSeconds(0.6F);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(buff->isRun);
}

TEST_F(EffectPlayersTest, ALineGrowsByAtMostOnePointAFrame) {
    const std::vector<Vector3> points{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    // Refers to the renderer's own list, so its size changes as the frames go by.
    const auto& shown = SkillUtl::GetLineRender("Line", points, 0.5F, parent, Counted())->lineRenderer->Points();
    // The second step is more than six times as long as the first and still adds a single point,
    // and the last one adds nothing to a complete line.
    for (const auto& [seconds, count] : {std::pair{0.015F, 2U}, {0.1F, 3U}, {0.015F, 3U}, {0.015F, 4U}, {0.1F, 4U}}) {
        runtime->Step(seconds);
        EXPECT_EQ(shown.size(), count);
    }
    EXPECT_TRUE(shown == points);
    // The steps above took 0.245 s, so this goes past the 0.5 s given.
    RunSeconds(0.3F);
    EXPECT_EQ(completions, 1);
}

TEST_F(EffectPlayersTest, ATrailFliesItsCurveAndIsWipedAtTheEnd) {
    const auto fly = [&](float seconds) {
        return SkillUtl::GetTrailRender("Trail", {0, 0, 0}, {0, 4, 5}, {0, 0, 10}, seconds, parent, Counted());
    };
    const TrailRenderPlay* trail = fly(1);
    RunFrames(29);
    // Halfway along a quadratic curve the ends weigh a quarter and the middle point a half: y =
    // 0.5 * 4 = 2 and z = 0.5 * 5 + 0.25 * 10 = 5.
    EXPECT_THAT(trail->Object().Position(), IsAt(0, 2, 5));
    EXPECT_FALSE(trail->trailRenderer->Points().empty());
    RunFrames(31);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(trail->trailRenderer->Points().empty());

    const Vector3 last = trail->Object().Position();
    // With no time there is no flight: the pooled player is reused, calls back within this very
    // call and stays where it last stood.
    EXPECT_EQ(fly(0), trail);
    EXPECT_EQ(completions, 2);
    EXPECT_THAT(trail->Object().Position(), IsAt(last.x, last.y, last.z));
}

TEST_F(EffectPlayersTest, AFlownModelFollowsItsArcInStraightPiecesAndGoesBackToItsPool) {
    AddAsset("Objects/Other/Stone.object", "{}");
    engine::SceneObject& stone = frame::ResUtl::GetOtherModel("Stone");
    stone.Add<FlyControl>().Fly("Stone", {0, 0, 0}, {10, 0, 0}, 1);
    RunFrames(30);
    EXPECT_THAT(stone.Position(), IsAt(5, 0.96F, 0));
    EXPECT_THAT(stone.Forward(), IsAt(1, 0, 0));
    RunFrames(32);
    EXPECT_THAT(stone.Position(), IsAt(10, 0, 0));
    // Half the way took 30 frames, so after 62 the flight is over and the pool hands out the same
    // object.
    EXPECT_EQ(&frame::ResUtl::GetOtherModel("Stone"), &stone);
}

}  // namespace
}  // namespace battle
