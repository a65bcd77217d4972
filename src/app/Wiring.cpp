#include "app/Wiring.h"

#include "engine/render/RenderBehaviours.h"
#include "launcher/GameInit.h"

namespace app {

void WireLayers() {
    engine::RegisterRenderBehaviours();
    launcher::RegisterLauncher();
}

}  // namespace app
