/*
 * Draws small scenes and checks single pixels, whole pictures and draw call counts. The tests
 * place models or effects in the scenes, add rectangles to the inherited draw list where an
 * overlay matters, draw, and then read the picture or the renderer's counter. The world is seen
 * through one orthographic camera, so a pixel can be worked back to a position: at four pixels per
 * unit, pixel (16, 45) is x = -8 + 16 / 4 = -4 and y = 12 - 45 / 4 = 0.75.
 */
#include "engine/render/DrawingTest.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

/// Looks along +z at a green background, from -8 to 8 across and from -4 to 12 upward.
class WorldTest : public test::DrawingTest {
protected:
    // `eye` has a member initializer, so the camera's object exists before this body runs.
    WorldTest() {
        eye.tag = "MainCamera";
        eye.localPosition = {0, 4, -30};
        auto& camera = eye.Add<Camera>();
        camera.orthographic = true;
        camera.orthographicSize = 8;
        camera.background = {0, 1, 0, 1};
    }

    static MeshRenderer& Place(const std::string& name, Vector3 position = Vector3(0)) {
        SceneObject& object = Instance<Scenes>().Create(name);
        object.localPosition = position;
        auto& mesh = object.Add<MeshRenderer>();
        // The name serves both the object and its model file, so a name without a file yields a
        // missing model.
        mesh.model = LazyAsset<Model>("Assets/AssetBundles/Models/" + name + ".glb");
        return mesh;
    }

    std::vector<std::uint8_t> Drawn() {
        Draw();
        // The pixels are returned by value, so a later draw does not alter a picture kept for
        // comparison.
        return picture.Pixels;
    }

    SceneObject& eye = Instance<Scenes>().Create("Camera");
};

TEST_F(WorldTest, ACrowdTakesNoMoreDrawCallsThanOneSoldier) {
    Place("RedInfantry1");
    Draw();
    const int forOne = renderer.DrawCalls();
    // Integer division puts ten in a row: i = 57 stands at x = 7, z = 5.
    for (int i = 0; i < 300; ++i) Place("RedInfantry1", {i % 10, 0, i / 10});
    Draw();
    EXPECT_EQ(renderer.DrawCalls(), forOne);
}

TEST_F(WorldTest, ARedFlashShowsOnARedCoatAndAClearTintChangesNothing) {
    MeshRenderer& soldier = Place("RedMagician1", {-4, 0, 0});
    const auto plain = Drawn();
    const auto coat = Pixel(16, 45);
    EXPECT_GT(coat[0], 2 * coat[1]);
    // Pixel 48 across is x = 4, where nobody stands.
    EXPECT_THAT(Pixel(48, 45), Is(0, 255, 0));

    soldier.tint = {1, 0, 0, 1};
    Draw();
    EXPECT_GT(Pixel(16, 45)[1], coat[1] + 50);
    EXPECT_GT(Pixel(16, 45)[0], coat[0] + 50);

    soldier.tint = Color(0);
    EXPECT_TRUE(Drawn() == plain);
}

TEST_F(WorldTest, ClipsPlay) {
    Place("Boss1");
    const auto first = Drawn();
    RunSeconds(0.4f);
    EXPECT_FALSE(Drawn() == first);
}

TEST_F(WorldTest, SceneryHidesWhatIsBehindItAndIsDrawnAgainOnlyAfterAChange) {
    MeshRenderer& wall = Place("Chest", {0, 0, 0});
    wall.isScenery = true;
    wall.Object().localScale = Vector3(3);
    const auto bare = Drawn();
    EXPECT_TRUE(Drawn() == bare);
    // An unchanged scenery picture must come back without a single draw call.
    EXPECT_EQ(renderer.DrawCalls(), 0);

    // The camera looks from z = -30, so z = 12 is behind the wall and z = -12 is before it.
    MeshRenderer& soldier = Place("BlueArcher1", {0, 0, 12});
    EXPECT_TRUE(Drawn() == bare);
    soldier.Object().localPosition.z = -12;
    EXPECT_FALSE(Drawn() == bare);

    soldier.Object().SetActive(false);
    // A moved camera counts as a change too: the wall's earlier picture must not linger.
    eye.localPosition.x = 100;
    Draw();
    EXPECT_THAT(Pixel(32, 40), Is(0, 255, 0));
}

TEST_F(WorldTest, LootShowsThroughWhoeverStandsBeforeIt) {
    Place("Chest", {0, 3, 5}).tint = {0, 0.5f, 2, 1};
    Draw();
    const auto chest = Pixel(29, 32);
    // The boss stands at z = 0, nearer than the chest at z = 5, yet the chest's colour must stay.
    Place("Boss1");
    Draw();
    EXPECT_EQ(Pixel(29, 32), chest);
}

TEST_F(WorldTest, AHostedEffectShowsOnlyInItsPlaceAmongTheOverlay) {
    SceneObject& object = Instance<Scenes>().Create("Effect");
    Emitter& square = object.Add<ParticleSystem>().emitters.emplace_back();
    square.Colors = {{1, 0, 0, 1}};
    square.Offset = {0, 0.5f, 0};
    SetHosted(object, true);

    list.AddRect({}, {{0, 0}, {24, 24}}, {{1, 1, 1, 1}});
    list.AddHosted(Transform2D::Translation({10, 20}), object);
    list.AddRect({}, {{0, 0}, {5, 5}}, {{0, 0, 1, 1}});
    Draw();
    EXPECT_THAT(Pixel(2, 2), Is(0, 0, 255));
    // The square reaches up from its anchor at (10, 20), so it covers the white at y = 10 but not
    // at y = 22.
    EXPECT_THAT(Pixel(10, 10), Is(255, 0, 0));
    EXPECT_THAT(Pixel(10, 22), Is(255, 255, 255));
    // This pixel is x = 0, y = 0.5 in the world, where the square would appear if the camera drew
    // it as well.
    EXPECT_THAT(Pixel(32, 46), Is(0, 255, 0));
}

TEST_F(WorldTest, ALayerOverTheCrowdLooksAsIfItWereDrawnInItsPlace) {
    for (int i = 0; i < 12; ++i) Place("RedInfantry1", {i % 4 * 3 - 5, 0, i / 4});
    SceneObject& object = Instance<Scenes>().Create("Effect");
    object.Add<ParticleSystem>().emitters.emplace_back().Colors = {{1, 0, 0, 1}};
    SetHosted(object, true);
    const auto fill = [&](bool layered) {
        // Without this the second fill would add to the first one's rectangles.
        list.Clear();
        list.AddRect({}, {{0, 40}, {64, 64}}, {{0, 0, 0.5f, 0.5f}});
        {
            const DrawList::LayerScope layer(list, layered);
            for (int i = 0; i < 6; ++i) {
                const auto at = static_cast<float>(i * 8);
                // Each rectangle is translucent and overlaps the one before it, so a wrong order
                // or blend changes the colours.
                list.AddRect({}, {{at, at}, {at + 20, at + 14}}, {{1, 0.8f, 0.1f, 0.45f}});
            }
        }
        list.AddRect({}, {{20, 0}, {28, 64}}, {{1, 1, 1, 0.5f}});
        {
            // One that hosts an object is drawn in place.
            const DrawList::LayerScope layer(list, layered);
            list.AddRect({}, {{40, 0}, {60, 20}}, {{0, 1, 1, 0.5f}});
            list.AddHosted(Transform2D::Translation({50, 16}), object);
        }
        return Drawn();
    };
    const auto wanted = fill(false);
    const auto shown = fill(true);
    // Two scopes were opened, but the one with the hosted object makes no layer.
    EXPECT_EQ(list.Layers().size(), 1);
    for (std::size_t i = 0; i < wanted.size(); ++i) EXPECT_NEAR(shown[i], wanted[i], 2) << "at pixel " << i / 4;
}

TEST_F(WorldTest, AMissingModelIsReportedOnceAndTheRestIsDrawn) {
    Place("Nobody");
    Draw();
    Draw();
    EXPECT_THAT(TakeErrors(), ::testing::ElementsAre(::testing::HasSubstr("Nobody")));
    EXPECT_THAT(Pixel(1, 1), Is(0, 255, 0));
}

}  // namespace
}  // namespace engine
