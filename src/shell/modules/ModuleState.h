#pragma once

namespace shell {

/// The UI layers, from the bottom up.
enum class ModuleLayerType { root, scene, window, window2, alert, top };

/// The life of a module. It goes from `Create` to `OpenComplete` and on to one of the last three, and from there back
/// to `Create` when it is opened again.
enum class ModuleState { Create, ShowEffect, OpenComplete, HideEffect, HideComplete, WaitDispose, DisposeNow };

}  // namespace shell
