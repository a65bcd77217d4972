#pragma once

namespace shell::StartScene {

/// Makes sure that a launch begins in the launcher's scene.
void Initialize();

}  // namespace shell::StartScene
