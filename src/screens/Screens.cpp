#include "screens/Screens.h"

#include "shell/modules/ModuleRegistry.h"

namespace screens {

void RegisterScreens() {
    [[maybe_unused]] auto& modules = shell::ModuleRegistry::Inst();
}

}  // namespace screens
