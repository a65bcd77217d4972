#pragma once

#include <map>

#include "frame/MonoSingleton.h"

namespace frame {

namespace CameraID {
inline constexpr int WordId = 10001;   ///< The view of the world.
inline constexpr int HumanId = 20001;  ///< The first-person view.
}  // namespace CameraID

/// Switches between the cameras that registered under a number.
class CameraManager : public MonoSingleton<CameraManager> {
public:
    /// Throws `Error` when a camera that still exists has that id.
    void AddNewCamera(int cameraId, engine::SceneObject* camera);
    /// Does nothing for the camera already shown, or an unknown id.
    void ShowCamera(int cameraId);
    void ShowFirstViewCamera() { ShowCamera(CameraID::HumanId); }
    void ShowWorldViewCamera() { ShowCamera(CameraID::WordId); }

protected:
    void DoRegistNotice(bool isRegist) override;

private:
    std::map<int, engine::Handle<engine::SceneObject>> cameraDic;
    engine::Handle<engine::SceneObject> currentControlCamera;
    int currentCameraID = 0;
};

/// Announces its object to the `CameraManager` when it starts.
class CameraRegister : public MonoSprite {
public:
    int cameraId = 0;

    static void Describe(auto& field) { field("cameraId", &CameraRegister::cameraId); }

protected:
    void OnStart() override;
};

}  // namespace frame
