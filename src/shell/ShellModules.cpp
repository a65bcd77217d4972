/*
 * Fills two registries in one call: one for scene behaviours, one for modules, each of which is
 * entered together with its binder. No screen opens here; that happens later through notices that
 * name a module.
 */
#include "shell/ShellModules.h"

#include "engine/scene/BehaviourRegistry.h"
#include "shell/boot/GameLoading.h"
#include "shell/layers/LayerUIBinder.h"
#include "shell/layers/LayerUIModule.h"
#include "shell/loading/LoadingBarBinder.h"
#include "shell/loading/LoadingBarModule.h"
#include "shell/login/LoginBinder.h"
#include "shell/login/LoginModule.h"
#include "shell/modules/ModuleRegistry.h"
#include "shell/setting/SettingBinder.h"
#include "shell/setting/SettingModule.h"
#include "shell/update/UpdateRewardBinder.h"
#include "shell/update/UpdateRewardModule.h"

namespace shell {

void RegisterShell() {
    engine::Instance<engine::BehaviourRegistry>().Add<GameLoading>();

    // The boot sends its first OPEN_MODULE notices for the layers and the loading bar, so the
    // modules have to be registered before it runs.
    auto& modules = ModuleRegistry::Inst();
    modules.Add<LayerUIModule, LayerUIBinder>();
    modules.Add<LoadingBarModule, LoadingBarBinder>();
    modules.Add<SettingModule, SettingBinder>();
    modules.Add<UpdateRewardModule, UpdateRewardBinder>();
    modules.Add<LoginModule, LoginBinder>();
}

}  // namespace shell
