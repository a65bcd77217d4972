/*
 * Drives the camera behaviours through small JSON scenes, using notices and input events as the
 * game would. Load registers the behaviours before it loads the scene that names them. The tests
 * then send notices or push input, run frames, and read the resulting transforms back through
 * Find.
 */
#include "engine/platform/Input.h"
#include "engine/scene/Camera.h"
#include "frame/FrameBehaviours.h"
#include "frame/cameras/CameraManager.h"
#include "support/RuntimeTest.h"

namespace frame {
namespace {

using engine::InputEvent;
using engine::Vector3;

class CamerasTest : public test::RuntimeTest, public INotice {
protected:
    void Load(const std::string& objects) {
        RegisterFrameBehaviours();
        AddAsset("Scenes/Test.scene", R"({"objects": [)" + objects + "]}");
        engine::Instance<engine::Scenes>().Load("Test");
    }

    static engine::SceneObject* Find(std::string_view name) { return engine::Instance<engine::Scenes>().Find(name); }

    // Runs frames after the event, so events pushed by successive calls do not share a frame.
    void Do(InputEvent event) {
        engine::Instance<engine::Input>().Push(std::move(event));
        RunFrames();
    }
};

TEST_F(CamerasTest, TheBattleCameraFollowsTheLevelAndCarriesTheUi) {
    Load(R"({"name": "Eye", "tag": "MainCamera", "behaviours": [{"type": "Camera"}, {"type": "CameraAdd"},
             {"type": "EcsCameraManager", "preparePosition": [0, 1, 0], "fightingPosition": [0, 2, 0]}]})");
    EXPECT_TRUE(engine::Camera::ShowsStage());
    SendNotice(NoticeEvent::ECS_LEVEL_START);
    RunFrames();
    EXPECT_EQ(Find("Eye")->Position().y, 2);
    SendNotice(NoticeEvent::ECS_LEVEL_FAILED);
    // No frame is run after this notice, so the return to preparePosition has to happen during
    // delivery.
    EXPECT_EQ(Find("Eye")->Position().y, 1);
}

TEST_F(CamerasTest, RegisteredCamerasTakeTurns) {
    Load(R"({"behaviours": [{"type": "CameraManager"}]},
            {"name": "World", "behaviours": [{"type": "CameraRegister", "cameraId": 10001}]},
            {"name": "Human", "behaviours": [{"type": "CameraRegister", "cameraId": 20001}]},
            {"name": "Twin", "behaviours": [{"type": "CameraRegister", "cameraId": 20001}]})");
    RunFrames();
    // Human and Twin claim the same id, 20001, which must report one error and leave the manager
    // working.
    EXPECT_EQ(TakeErrors().size(), 1);

    SendNotice(NoticeEvent::ShowFirstViewCamera);
    SendNotice(NoticeEvent::ShowWorldViewCamera);
    // No camera here has the id 5, so World has to stay the one shown.
    CameraManager::Inst().ShowCamera(5);
    EXPECT_TRUE(Find("World") && !Find("Human"));
}

TEST_F(CamerasTest, AGlidingCameraCoversASixthOfTheWayEachFrame) {
    Load(R"({"name": "Eye", "behaviours": [{"type": "CameraMove", "posOut": [0, 36, 0]}]})");
    RunFrames();
    SendNotice(NoticeEvent::CHANGE_CAMERA_VIEW, 1);
    RunFrames(2);
    // The first frame covers 36 / 6 = 6 and the second (36 - 6) / 6 = 5, which makes 11.
    EXPECT_NEAR(Find("Eye")->Position().y, 11, 1e-3F);
}

TEST_F(CamerasTest, TheFreeCameraKeepsToTheFirstAxisOfADragAndWalksWhereItLooks) {
    Load(R"({"tag": "MainCamera", "behaviours": [{"type": "Camera"}]},
            {"name": "Rig", "children": [{"name": "Eye", "rotation": [30, 0, 0], "behaviours": [
                {"type": "CameraRound", "target": "Rig", "virtualCamera": "Eye"}, {"type": "VirtualCamera"}]}]})");
    Do(InputEvent::PointerDown({0, 600}));
    // This first move is horizontal and fixes the axis. The later drop of 500 pixels is therefore
    // ignored and the pitch stays 30, while 900 pixels across give a yaw of 90.
    Do(InputEvent::PointerMove({30, 600}));
    Do(InputEvent::PointerMove({900, 100}));
    Do(InputEvent::PointerUp({900, 100}));
    EXPECT_LT(glm::distance(engine::ToEuler(Find("Eye")->Rotation()), Vector3(30, 90, 0)), 0.01F);

    Do(InputEvent::KeyDown(engine::Key::A));
    RunFrames(59);
    // At a yaw of 90 the camera looks along +X, so its left is +Z. The walk moves Rig, the target,
    // and carries Eye along as its child.
    EXPECT_LT(glm::distance(Find("Rig")->Position(), Vector3(0, 0, 20)), 0.01F);

    Do(InputEvent::Wheel(1));
    EXPECT_EQ(engine::Camera::Main()->fieldOfView, 30);
}

TEST_F(CamerasTest, TheFreeCameraCountsTheFrameOfThePressEvenForATapWithinOneFrame) {
    Load(R"({"name": "Rig", "children": [{"name": "Eye", "behaviours": [{"type": "CameraRound", "target": "Rig"}]}]})");
    RunFrames();
    // Pushes all the events before running, so a press, a move and a release can fall within one
    // frame. Returns the yaw of Rig, which adds up from call to call.
    const auto turn = [this](std::initializer_list<InputEvent> frame) {
        for (const InputEvent& event : frame) engine::Instance<engine::Input>().Push(event);
        RunFrames();
        return engine::ToEuler(Find("Rig")->Rotation()).y;
    };
    EXPECT_NEAR(turn({InputEvent::PointerDown({0, 600}), InputEvent::PointerMove({30, 600})}), 3, 0.01F);
    turn({InputEvent::PointerUp({30, 600})});
    // The 50 pixels of this tap add 5 degrees to the 3 already turned, although the release
    // arrives in the same frame.
    EXPECT_NEAR(turn({InputEvent::PointerDown({100, 600}), InputEvent::PointerMove({150, 600}),
                      InputEvent::PointerUp({150, 600})}),
                8, 0.01F);
    EXPECT_NEAR(turn({InputEvent::PointerMove({500, 600})}), 8, 0.01F);  // The tap is over.
}

}  // namespace
}  // namespace frame
