/*
 * Checks that the camera's mapping from world to screen, its matrices and its rays back into the
 * world agree. Each test runs once with a perspective and once with an orthographic camera, as the
 * parameter selects.
 */
#include "engine/scene/Camera.h"

#include "engine/platform/Screen.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/Scenes.h"
#include "support/RuntimeTest.h"

namespace engine {
namespace {

class CameraTest : public test::RuntimeTest, public testing::WithParamInterface<bool> {
protected:
    CameraTest() {
        camera.Object().localPosition = {0, 40, -30};
        camera.Object().localRotation = FromEuler({50, 0, 0});
        camera.orthographic = GetParam();
        camera.orthographicSize = 30;
        camera.designAspect = 9.0F / 16;
    }

    static void AddSlab(const std::string& tag, float top) {
        SceneObject& slab = Instance<Scenes>().Create(tag);
        slab.tag = tag;
        // The box is 1 high and centred on the object, so a top of 0 needs a centre of -0.5.
        slab.localPosition.y = top - 0.5F;
        slab.Add<BoxCollider>().size = {200, 1, 200};
    }

    Camera& camera = Instance<Scenes>().Create("Camera").Add<Camera>();
    const Vector3 point{6, 0, 12};
};

TEST_P(CameraTest, ThePointerHitsWhatIsDrawnUnderIt) {
    AddSlab("Cellar", -5);
    AddSlab("Ground", 0);
    const Vector3 pixel = camera.WorldToScreen(point);
    // The middle of the view meets the ground near z = 3.6, so the point at z = 12 lies above it,
    // and y counts downward.
    EXPECT_GT(pixel.x, 360);
    EXPECT_LT(pixel.y, 640);

    const Vector4 clip = camera.Projection(9.0F / 16) * camera.View() * Vector4(point, 1);
    // Clip space runs from -1 to 1, so half of a 720 by 1280 screen is the factor; y is flipped.
    EXPECT_NEAR((clip.x / clip.w + 1) * 360, pixel.x, 0.01F);
    EXPECT_NEAR((1 - clip.y / clip.w) * 640, pixel.y, 0.01F);

    const RayHit hit = CastRay(camera.ScreenToRay(pixel)).value();
    EXPECT_EQ(hit.object->tag, "Ground");
    EXPECT_LT(glm::distance(hit.point, point), 0.01F);
    // A ray upward from above both slabs must hit nothing.
    EXPECT_FALSE(CastRay({{0, 1, 0}, kUp}));
}

TEST_P(CameraTest, ATallerScreenKeepsTheWidthOfView) {
    const float before = camera.WorldToScreen(point).x;
    Instance<Screen>().Resize(720, 1680);
    EXPECT_NEAR(camera.WorldToScreen(point).x, before, 0.01F);
}

INSTANTIATE_TEST_SUITE_P(BothProjections, CameraTest, testing::Bool());

}  // namespace
}  // namespace engine
