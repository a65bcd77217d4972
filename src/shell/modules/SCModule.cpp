/*
 * Binds the package's classes, asks for its main component and, once that arrives, puts it on the
 * stage and shows it.
 */
#include "shell/modules/SCModule.h"

#include "engine/ui/Package.h"
#include "engine/ui/Stage.h"
#include "shell/modules/ModuleRegistry.h"

namespace shell {

void SCModule::CreateUI(engine::Callback<> /*loadResCompleteCall*/) {
    pkgName = PackageOf(moduleName);
    // This prefix differs from the one in `FullName`, so the binder has to be registered through
    // `AddBinder` under this very name.
    ModuleRegistry::Inst().BindAll(fmt::format("Game.UI.{0}.{0}Binder", pkgName));
    engine::ui::Package::Add("VersionCheck");
    engine::ui::Package::CreateObjectAsync(pkgName, pkgName + "Main", {this, &SCModule::OnPanelCreated});
}

void SCModule::OnPanelCreated(engine::ui::Object* created) {
    panel = dynamic_cast<engine::ui::Component*>(created);
    // A null object, or one that is no component, ends here with nothing shown.
    if (!panel) return;
    engine::Instance<engine::ui::Stage>().AddChild(panel.Get());
    Show();
}

}  // namespace shell
