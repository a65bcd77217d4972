#pragma once

namespace engine {

/// Lets scenes and object templates name this layer's behaviours.
void RegisterRenderBehaviours();

}  // namespace engine
