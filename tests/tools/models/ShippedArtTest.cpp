/*
 * Tests the art in the shipped package against what the battle needs: a field that fits the
 * screen, units that are animated, visible and light, and effects that show something. The fixture
 * reads the battle scene as JSON and does not load it whole; the tests pick the described objects
 * they need and build those. Camera, ground and model list therefore come from the same data as in
 * the game.
 */
#include "engine/platform/Screen.h"
#include "engine/render/Drawable.h"
#include "engine/render/Model.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderBehaviours.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scenes.h"
#include "support/RuntimeTest.h"

namespace engine {
namespace {

class ShippedArtTest : public test::RuntimeTest {
protected:
    // The order matters: the scene can be read only once the package is mounted, and the effects
    // can be built only once their behaviours are registered.
    ShippedArtTest() {
        MountShippedPackage();
        RegisterRenderBehaviours();
        scene_ = JsonDocument(Instance<AssetPackage>().Require(Scenes::Address("EcsFight")));
    }

    /// The battle scene's object that has a behaviour of this type, and that behaviour.
    [[nodiscard]] std::pair<JsonNode, JsonNode> Described(std::string_view type) const {
        for (const JsonNode object : scene_.Root()["objects"].Items()) {
            for (const JsonNode behaviour : object["behaviours"].Items()) {
                // The first match in file order is returned.
                if (behaviour["type"].AsString() == type) return {object, behaviour};
            }
        }
        // A behaviour that is gone from the scene fails the test by name instead of leaving it
        // with nothing to check.
        throw Error("The scene has no {}", type);
    }

    // Puts the camera together from two places in the scene: angles and lens come from the camera
    // object, but the position is the one that EcsCameraManager holds for the fight.
    Camera& FightingCamera() const {
        SceneObject& object = Instance<Scenes>().Create("Camera");
        Vector3 degrees;
        ReadJson(Described("Camera").first["rotation"], degrees);
        object.localRotation = FromEuler(degrees);
        ReadJson(Described("EcsCameraManager").second["fightingPosition"], object.localPosition);
        auto& camera = object.Add<Camera>();
        ReadJson(Described("Camera").second, camera);
        return camera;
    }

private:
    JsonDocument scene_;
};

TEST_F(ShippedArtTest, TheWholeFieldIsInViewClearOfTheHudAndTakesTaps) {
    const Camera& camera = FightingCamera();
    // The ground is the one object built from the scene here, so that the rays below have
    // something to hit.
    Instance<Scenes>().Instantiate({"Ground", Described("BoxCollider").first.Dump()});
    for (const int height : {1280, 1680}) {
        Instance<Screen>().Resize(720, height);
        // Keeps 190 pixels free at the top and 300 at the bottom. At a height of 1280 that leaves
        // the rows from 190 to 980.
        const Rect clear{0, 190, 720, static_cast<float>(height) - 190 - 300};
        for (const Vector3 corner : {Vector3{-50, 0, -30}, {30, 0, -30}, {-50, 0, 70}, {30, 0, 70}}) {
            const Vector2 onScreen = camera.WorldToScreen(corner);
            EXPECT_TRUE(clear.Contains(onScreen)) << onScreen.x << ", " << onScreen.y;
            // Sends the point back the way a tap goes, from the screen to the ground, and expects
            // to arrive at the corner it came from.
            const auto hit = CastRay(camera.ScreenToRay(onScreen));
            ASSERT_TRUE(hit);
            EXPECT_EQ(hit->object->tag, "Ground");
            EXPECT_LT(glm::distance(hit->point, corner), 0.1f);
        }
    }
}

TEST_F(ShippedArtTest, EveryUnitMovesInFourClipsAndSoldiersAreLightButVisible) {
    const Camera& camera = FightingCamera();
    for (const JsonNode entry : Described("ModelRegistryAuthoring").second["unitModels"].Items()) {
        const std::string& address = entry.AsString();
        SCOPED_TRACE(address);
        const auto model = Model::Load(address);
        const Model::Geometry geometry = model->Bake();
        const auto pose = [&](int clip, float seconds) {
            const auto count = std::ssize(geometry.Colors);
            // Cuts the vertices of one frame out of the positions, which hold the frames one after
            // another.
            const auto first = geometry.Positions.begin() + model->FrameAt(clip, seconds) * count;
            return std::vector(first, first + count);
        };

        std::string names;
        for (int clip = 0; clip < std::ssize(model->Clips()); ++clip) {
            names += model->Clips()[clip].Name + " ";
            // A clip whose pose is the same after 0.2 seconds does not move at its start.
            EXPECT_FALSE(pose(clip, 0) == pose(clip, 0.2f)) << names;
        }
        // The order is checked too, since clips are chosen by index, as in the next line for idle
        // and run.
        EXPECT_EQ(names, "idle run attack death ");
        // Far past the end a clip holds its last frame, so that frame must equal the first for
        // idle and run to repeat without a jump.
        for (const int looping : {0, 1}) EXPECT_TRUE(pose(looping, 0) == pose(looping, 99)) << "It jumps as it loops.";

        // The offset is the middle of the field: -10 lies between -50 and 30, and 20 between -30
        // and 70.
        const auto screenY = [&](Vector3 point) { return camera.WorldToScreen(point + Vector3{-10, 0, 20}).y; };
        // Screen rows count downward, so the smallest value is the top of the unit.
        const auto [top, bottom] = std::ranges::minmax(pose(0, 0), {}, screenY);
        EXPECT_GE(screenY(bottom) - screenY(top), 25);
        // Bosses must be visible and animated as well, but have no limit on triangles.
        if (address.find("Boss") != std::string::npos) continue;
        EXPECT_LE(geometry.Indices.size() / 3, address.find("Cavalry") == std::string::npos ? 160 : 250);
    }
}

TEST_F(ShippedArtTest, EveryParticleEffectShowsSomethingAndOnlyStatesLoop) {
    const auto check = [&](const std::string& name, bool loops) {
        const std::string address = "Assets/AssetBundles/Objects/Skills/" + name + ".object";
        auto* effect =
            Instance<Scenes>().Instantiate({address, Instance<AssetPackage>().Require(address)}).Get<ParticleSystem>();
        ASSERT_NE(effect, nullptr) << name;
        EXPECT_EQ(effect->loop, loops) << name;
        for (const Emitter& emitter : effect->emitters) EXPECT_NE(emitter.Picture.Get(), nullptr) << name;
        // A looping effect must still show something after 5 seconds, while one that plays once is
        // looked at early, before it fades.
        RunSeconds(loops ? 5 : 0.1f);
        RenderQueue queue;
        effect->Submit(queue);
        EXPECT_FALSE(queue.Effects().empty()) << name;
    };
    // Effects are not searched for: a new one is tested only if its name is added to one of these
    // two lists.
    for (const char* name : {"Explosion", "Tread", "FireDrop", "HengSaoQianJun", "LuoLei", "ParticalCoin"})
        check(name, false);
    for (const char* name :
         {"Sleep", "Frozen", "Health", "Buff_MoveSpeed", "Buff_AttSpeed", "Buff_Attack", "SelectArea"}) {
        check(name, true);
    }
}

}  // namespace
}  // namespace engine
