#include "app/Wiring.h"

#include "battle/driver/BattleFormation.h"
#include "battle/mirror/ModelRegistry.h"
#include "data/Neighbours.h"
#include "engine/render/RenderBehaviours.h"
#include "engine/scene/BehaviourRegistry.h"
#include "frame/FrameBehaviours.h"
#include "launcher/GameInit.h"
#include "screens/Screens.h"
#include "shell/ShellModules.h"

namespace app {

void WireLayers() {
    engine::RegisterRenderBehaviours();
    frame::RegisterFrameBehaviours();
    launcher::RegisterLauncher();
    engine::Instance<engine::BehaviourRegistry>().Add<battle::ModelRegistryAuthoring>();
    shell::RegisterShell();
    screens::RegisterScreens();

    data::Neighbours::Inst().formation = std::make_shared<battle::BattleFormation>();
}

}  // namespace app
