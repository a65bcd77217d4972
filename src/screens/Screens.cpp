/*
 * Hands each screen's module class, paired with its UI binder, to the shell's module registry. A
 * new screen needs its includes and its own line in RegisterScreens.
 */
#include "screens/Screens.h"

#include "screens/bag/BagBinder.h"
#include "screens/bag/BagModule.h"
#include "screens/cards/CardChooseBinder.h"
#include "screens/cards/CardChooseModule.h"
#include "screens/fight/EcsFightBinder.h"
#include "screens/fight/EcsFightModule.h"
#include "screens/general/GeneralBinder.h"
#include "screens/general/GeneralModule.h"
#include "screens/gm/GmBinder.h"
#include "screens/gm/GmModule.h"
#include "screens/guide/GuideBinder.h"
#include "screens/guide/GuideModule.h"
#include "screens/role/CreateRoleBinder.h"
#include "screens/role/CreateRoleModule.h"
#include "screens/technology/EcsTechnologyBinder.h"
#include "screens/technology/EcsTechnologyModule.h"
#include "screens/top/GameTopBinder.h"
#include "screens/top/GameTopModule.h"
#include "shell/modules/ModuleRegistry.h"

namespace screens {

void RegisterScreens() {
    auto& modules = shell::ModuleRegistry::Inst();
    // The module is the first template argument and the binder the second. The technology and
    // fight screens keep their classes in nested namespaces, so their lines below spell out the
    // qualifier for both types.
    modules.Add<CreateRoleModule, CreateRoleBinder>();
    modules.Add<GameTopModule, GameTopBinder>();
    modules.Add<GuideModule, GuideBinder>();
    modules.Add<GeneralModule, GeneralBinder>();
    modules.Add<BagModule, BagBinder>();
    modules.Add<GmModule, GmBinder>();
    modules.Add<CardChooseModule, CardChooseBinder>();
    modules.Add<technology::EcsTechnologyModule, technology::EcsTechnologyBinder>();
    modules.Add<fight::EcsFightModule, fight::EcsFightBinder>();
}

}  // namespace screens
