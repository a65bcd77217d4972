/*
 * Cameras arrive by notice: a CameraRegister sends its id and object on starting, and AddNewCamera
 * stores them. The two view notices end in ShowCamera, which switches the previous camera off
 * before the new one on.
 */
#include "frame/cameras/CameraManager.h"

namespace frame {

void CameraManager::AddNewCamera(int cameraId, engine::SceneObject* camera) {
    if (cameraDic[cameraId]) throw engine::Error("Camera {} is registered already.", cameraId);
    cameraDic[cameraId] = camera;
}

void CameraManager::ShowCamera(int cameraId) {
    const auto camera = cameraDic.find(cameraId);
    // The id alone does not prove that a camera is shown: once the current object is gone, a new
    // one registered under the same id must still be activated.
    if (camera == cameraDic.end() || !camera->second || (cameraId == currentCameraID && currentControlCamera)) return;
    if (currentControlCamera) currentControlCamera->SetActive(false);
    currentControlCamera = camera->second;
    currentCameraID = cameraId;
    currentControlCamera->SetActive(true);
}

void CameraManager::DoRegistNotice(bool isRegist) {
    RegistNotice(isRegist, NoticeEvent::RegistCameraAdd, this, &CameraManager::AddNewCamera);
    RegistNotice(isRegist, NoticeEvent::ShowFirstViewCamera, this, &CameraManager::ShowFirstViewCamera);
    RegistNotice(isRegist, NoticeEvent::ShowWorldViewCamera, this, &CameraManager::ShowWorldViewCamera);
}

void CameraRegister::OnStart() {
    MonoSprite::OnStart();
    SendNotice(NoticeEvent::RegistCameraAdd, cameraId, &Object());
}

}  // namespace frame
