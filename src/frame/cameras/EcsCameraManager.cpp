#include "frame/cameras/EcsCameraManager.h"

namespace frame {

void EcsCameraManager::OnStart() {
    MonoSprite::OnStart();
    // A level may begin in the very frame in which the scene is loaded.
    if (!isFighting_) Object().SetPosition(preparePosition);
}

void EcsCameraManager::DoRegistNotice(bool isRegist) {
    RegistNotice(isRegist, NoticeEvent::ECS_LEVEL_START, this, &EcsCameraManager::LevelStart);
    RegistNotice(isRegist, NoticeEvent::ECS_LEVEL_COMPLETE, this, &EcsCameraManager::LevelComplete);
    RegistNotice(isRegist, NoticeEvent::ECS_LEVEL_FAILED, this, &EcsCameraManager::LevelComplete);
}

void EcsCameraManager::LevelStart() {
    isFighting_ = true;
    Object().SetPosition(fightingPosition);
}

void EcsCameraManager::LevelComplete() {
    isFighting_ = false;
    Object().SetPosition(preparePosition);
}

}  // namespace frame
