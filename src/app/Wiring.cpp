/*
 * Registers what the layers provide, from the engine up to the screens, and then gives the data
 * layer its formation and its toasts. These two are implemented in battle and shell, and data gets
 * them through Neighbours.
 */
#include "app/Wiring.h"

#include "battle/driver/BattleFormation.h"
#include "battle/mirror/BattleBehaviours.h"
#include "data/Neighbours.h"
#include "engine/render/RenderBehaviours.h"
#include "frame/FrameBehaviours.h"
#include "launcher/GameInit.h"
#include "screens/Screens.h"
#include "shell/ShellModules.h"
#include "shell/messages/Toasts.h"

namespace app {

void WireLayers() {
    engine::RegisterRenderBehaviours();
    frame::RegisterFrameBehaviours();
    launcher::RegisterLauncher();
    battle::RegisterBattleBehaviours();
    shell::RegisterShell();
    screens::RegisterScreens();

    data::Neighbours::Inst().formation = std::make_shared<battle::BattleFormation>();
    data::Neighbours::Inst().toasts = std::make_shared<shell::Toasts>();
}

}  // namespace app
