/*
 * Checks particle, line and trail effects by the quads they submit, without drawing a pixel. Each
 * test builds its behaviour from JSON through Make, lets game time run where it matters, and then
 * submits to a queue to see which quads come out.
 */
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderBehaviours.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Scenes.h"
#include "support/RuntimeTest.h"

namespace engine {
namespace {

class EffectsTest : public test::RuntimeTest {
protected:
    template <class T>
    static T& Make(std::string_view behaviour) {
        RegisterRenderBehaviours();
        return *Instance<Scenes>()
                    .Instantiate({"effect", fmt::format(R"({{"behaviours": [{}]}})", behaviour)})
                    .Get<T>();
    }

    static std::vector<Vector3> QuadCentres(Drawable& drawable) {
        RenderQueue queue;
        drawable.Submit(queue);
        std::vector<Vector3> centres;
        // Corners 0 and 2 are taken as opposite, so their midpoint is the centre of the quad.
        for (const auto& quad : queue.Effects()) centres.push_back((quad.Corners[0] + quad.Corners[2]) / 2.0f);
        return centres;
    }
};

TEST_F(EffectsTest, ParticlesFlyOnGameTimeInTheirObjectsSpaceAndRestartWhenReused) {
    auto& effect = Make<ParticleSystem>(R"({"type": "ParticleSystem", "duration": 1,
        "emitters": [{"life": 1, "velocity": [0, 4, 2], "gravity": 8}]})");
    effect.Object().localPosition = {10, 0, 0};
    effect.Object().localRotation = FromEuler({0, 90, 0});
    RunSeconds(0.5f);
    // With the time scale at zero, two more seconds of running must not move the particle or end
    // the effect.
    Instance<Time>().timeScale = 0;
    RunSeconds(2);
    EXPECT_TRUE(effect.IsPlaying());
    // After 0.5 s the particle is at y = 4 * 0.5 - 8 * 0.25 / 2 = 1 and z = 2 * 0.5 = 1 in its own
    // space. The quarter turn about y carries z onto x, and the object's position adds 10, giving
    // (11, 1, 0).
    EXPECT_LT(glm::distance(QuadCentres(effect).at(0), Vector3(11, 1, 0)), 1e-3f);

    Instance<Time>().timeScale = 1;
    // Brings game time to 1.1 s, just past both the duration and the particle's life of 1.
    RunSeconds(0.6f);
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_TRUE(QuadCentres(effect).empty());

    effect.Object().SetActive(false);
    effect.Object().SetActive(true);
    EXPECT_TRUE(effect.IsPlaying());
    EXPECT_EQ(QuadCentres(effect).size(), 1);
}

TEST_F(EffectsTest, ALoopGoesOnUntilStoppedAndLeavesTheGamesRandomSourceAlone) {
    auto& effect = Make<ParticleSystem>(R"({"type": "ParticleSystem", "loop": true,
        "emitters": [{"count": 5, "radius": 3, "scatter": 1}]})");
    RunSeconds(3.5f);
    EXPECT_TRUE(effect.IsPlaying());
    const std::vector<Vector3> centres = QuadCentres(effect);
    ASSERT_EQ(centres.size(), 5);
    EXPECT_NE(centres[0], centres[1]);
    // No time passes between the two submissions, so the scattered places must not be rolled
    // again.
    EXPECT_EQ(QuadCentres(effect), centres);
    // A fresh generator gives the same next number only if the effect drew nothing from the shared
    // one.
    EXPECT_EQ(Instance<Random>().Next(), Random().Next());

    effect.Stop();
    EXPECT_TRUE(QuadCentres(effect).empty());
}

TEST_F(EffectsTest, CrowdedEffectsOfOneNameAreThinnedOut) {
    RenderQueue queue;
    const auto shows = [&](const char* name, Vector3 position) {
        auto& effect = Make<ParticleSystem>(R"({"type": "ParticleSystem", "spacing": 4, "emitters": [{}]})");
        effect.Object().name = name;
        effect.Object().localPosition = position;
        const std::size_t before = queue.Effects().size();
        effect.Submit(queue);
        return queue.Effects().size() > before;
    };
    // The expectations fit square cells four units wide on x and z. (1, 0, 1) and (3, 5, 2) share
    // a cell despite the height between them, while (-1, 0, 1) is only two units from the first
    // but lies across the border at x = 0.
    EXPECT_TRUE(shows("Ice", {1, 0, 1}));
    EXPECT_FALSE(shows("Ice", {3, 5, 2}));
    EXPECT_TRUE(shows("Fire", {1, 0, 1}));
    EXPECT_TRUE(shows("Ice", {-1, 0, 1}));
    // Beginning the queue again frees the places taken so far, so the position refused above now
    // shows.
    queue.Begin(kRight, kUp);
    EXPECT_TRUE(shows("Ice", {3, 5, 2}));
}

TEST_F(EffectsTest, ALineKeepsItsPointsAsItGrows) {
    auto& line = Make<LineRenderer>(R"({"type": "LineRenderer"})");
    line.SetPointCount(2);
    line.SetPoint(1, {2, 0, 0});
    line.SetPointCount(3);
    line.SetPoint(2, {4, 0, 0});
    // With three points the last index is 2, so this call must change nothing. Point 0 was not set
    // and stays at the origin, which puts the first centre at (1, 0, 0).
    line.SetPoint(3, {9, 9, 9});
    EXPECT_EQ(QuadCentres(line), (std::vector<Vector3>{{1, 0, 0}, {3, 0, 0}}));
}

TEST_F(EffectsTest, ATrailCoversOnlyTheRecentWayAndForgetsItWhenCleared) {
    auto& trail = Make<TrailRenderer>(R"({"type": "TrailRenderer", "seconds": 0.2})");
    for (int frame = 0; frame < 60; ++frame) {
        trail.Object().localPosition.x += 1;
        RunFrames();
    }
    ASSERT_FALSE(QuadCentres(trail).empty());
    // The object ends at x = 60, so a centre beyond 45 belongs to the last fifteen frames of its
    // way.
    for (const Vector3 centre : QuadCentres(trail)) EXPECT_GT(centre.x, 45);

    trail.Clear();
    // A point left over from x = 60 would now give a quad stretching back to the origin.
    trail.Object().localPosition.x = 0;
    RunFrames();
    EXPECT_TRUE(QuadCentres(trail).empty());
}

}  // namespace
}  // namespace engine
