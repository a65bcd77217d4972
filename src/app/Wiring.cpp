#include "app/Wiring.h"

#include "battle/driver/BattleFormation.h"
#include "battle/mirror/BattleBehaviours.h"
#include "engine/render/RenderBehaviours.h"
#include "launcher/GameInit.h"

namespace app {

void WireLayers() {
    engine::RegisterRenderBehaviours();
    launcher::RegisterLauncher();
    battle::RegisterBattleBehaviours();
    data::Neighbours::Inst().formation = std::make_shared<battle::BattleFormation>();
}

}  // namespace app
