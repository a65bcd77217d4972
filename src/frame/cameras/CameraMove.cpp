/*
 * Moves its object a share of the remaining way in each late update, towards a target that the
 * view notice switches.
 */
#include "frame/cameras/CameraMove.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace frame {

void CameraMove::OnStart() {
    RegistNotice(true, NoticeEvent::CHANGE_CAMERA_VIEW, this, &CameraMove::ChangeCityCameraHandler);
    _currentPos = posIn;
}

void CameraMove::OnLateUpdate() {
    const engine::Vector3 way = _currentPos - Object().Position();
    if (glm::dot(way, way) < 1e-10F) return;
    // At speed 10, a frame of 0.02 seconds covers a fifth of the way; the clamp keeps a long frame
    // from overshooting.
    const float fraction = std::clamp(engine::Instance<engine::Time>().Delta() * moveSpeed, 0.0F, 1.0F);
    Object().SetPosition(Object().Position() + way * fraction);
}

void CameraMove::OnDestroy() {
    RegistNotice(false, NoticeEvent::CHANGE_CAMERA_VIEW, this, &CameraMove::ChangeCityCameraHandler);
}

}  // namespace frame
