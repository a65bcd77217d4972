/*
 * Adds four behaviours to the shared registry, which must happen before a scene or template that
 * names them is read.
 */
#include "engine/render/RenderBehaviours.h"

#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/BehaviourRegistry.h"

namespace engine {

void RegisterRenderBehaviours() {
    Instance<BehaviourRegistry>().Add<LineRenderer, MeshRenderer, ParticleSystem, TrailRenderer>();
}

}  // namespace engine
