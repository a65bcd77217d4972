/*
 * Adds this layer's behaviour types to the shared registry in one call. A new behaviour that scene
 * files should name belongs in this list, and must be registered before such a scene is read.
 */
#include "frame/FrameBehaviours.h"

#include "engine/scene/BehaviourRegistry.h"
#include "frame/ReportUtl.h"
#include "frame/cameras/CameraAdd.h"
#include "frame/cameras/CameraManager.h"
#include "frame/cameras/CameraMove.h"
#include "frame/cameras/CameraRound.h"
#include "frame/cameras/EcsCameraManager.h"

namespace frame {

void RegisterFrameBehaviours() {
    engine::Instance<engine::BehaviourRegistry>()
        .Add<CameraAdd, CameraManager, CameraMove, CameraRegister, CameraRound, EcsCameraManager, ReportUtl>();
}

}  // namespace frame
