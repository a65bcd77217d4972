#include "screens/Screens.h"

#include "screens/fight/EcsFightBinder.h"
#include "screens/fight/EcsFightModule.h"
#include "shell/modules/ModuleRegistry.h"

namespace screens {

void RegisterScreens() {
    auto& modules = shell::ModuleRegistry::Inst();
    modules.Add<fight::EcsFightModule, fight::EcsFightBinder>();
}

}  // namespace screens
