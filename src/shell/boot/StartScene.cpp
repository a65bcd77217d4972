/*
 * Loads the launcher's scene only when another is active, which avoids loading it twice.
 */
#include "shell/boot/StartScene.h"

#include "engine/scene/Scenes.h"
#include "frame/Names.h"

namespace shell {

void StartScene::Initialize() {
    auto& scenes = engine::Instance<engine::Scenes>();
    if (scenes.ActiveName() != frame::SceneName::Init) scenes.Load(frame::SceneName::Init);
}

}  // namespace shell
