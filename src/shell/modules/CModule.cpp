/*
 * Carries a module from the creation of its panel to its disposal. CreateUI keeps the callback and
 * binds the classes, LoadUIResComplete then creates the panel, and OnPanelCreated runs the
 * callback. Show and Hide set an effect state, which Startup or Reset ends. The manager waits for
 * that state to pass, so an override of an effect must lead to Startup or Reset as well.
 */
#include "shell/modules/CModule.h"

#include "engine/ui/Package.h"
#include "frame/LogUtl.h"
#include "frame/panels/IContainer.h"
#include "shell/modules/ModuleRegistry.h"
#include "tables/ModuleDicTable.h"

namespace shell {

using engine::ui::Package;

namespace {
constexpr int kCustomEffects = 2;
}

std::string CModule::PackageOf(std::string_view moduleName) {
    // In "EcsFightModule" the suffix is found at 8, which leaves "EcsFight".
    const std::size_t suffix = moduleName.find("Module");
    if (suffix == std::string_view::npos) throw engine::Error("\"{}\" is not the name of a module.", moduleName);
    return std::string(moduleName.substr(0, suffix));
}

void CModule::CreateUI(engine::Callback<> call) {
    loadResCompleteCall = std::move(call);
    if (moduleName.empty()) {
        frame::LogUtl::LogWarning("CreateModule: moduleName is empty!");
        return;
    }
    pkgName = PackageOf(moduleName);
    ModuleRegistry::Inst().BindAll(ModuleRegistry::FullName(pkgName, pkgName + "Binder"));
}

void CModule::LoadUIResComplete() {
    Package::CreateObjectAsync(pkgName, pkgName + "Main", {this, &CModule::OnPanelCreated});
}

void CModule::OnPanelCreated(engine::ui::Object* created) {
    // The panel is null when nothing was created or the object is no Component. The callback runs
    // all the same, and the manager's Show then throws.
    panel = dynamic_cast<engine::ui::Component*>(created);
    if (auto* closeButton = panel ? panel->FindChild("btn_Close") : nullptr) {
        closeButton->onClick.Add({this, &CModule::CloseModule});
    }
    // The member is emptied before the call, so the callback runs once.
    std::exchange(loadResCompleteCall, {})();
}

void CModule::Show() {
    if (std::exchange(isShow, true)) return;
    // Set before the effect, because ShowEffect may reach Startup at once and the state must then
    // end as OpenComplete.
    state = ModuleState::ShowEffect;
    RegistNotices(true);
    InitPanel();
    ShowEffect();
}

void CModule::ShowEffect() {
    panel->SetVisible(true);
    // A custom effect starts from a transparent panel.
    panel->SetAlpha(HasCustomEffects() ? 0 : 1);
    if (HasCustomEffects()) {
        panel->Cast<frame::IComponent>().CustomShowEffect({this, &CModule::Startup});
    } else {
        Startup();
    }
}

void CModule::Startup() {
    state = ModuleState::OpenComplete;
    if (auto* container = panel->As<frame::IContainer>()) container->Show();
}

void CModule::Hide() {
    if (!std::exchange(isShow, false)) return;
    state = ModuleState::HideEffect;
    RegistNotices(false);
    HideEffect();
}

void CModule::HideEffect() {
    if (HasCustomEffects()) {
        panel->Cast<frame::IComponent>().CustomHideEffect({this, &CModule::Reset});
    } else {
        Reset();
    }
}

void CModule::Reset() {
    // The table row decides what becomes of the hidden module: DisposeNow goes at the manager's
    // next check, WaitDispose goes once enough of them have gathered, and HideComplete stays
    // cached. Without a row it is WaitDispose.
    if (moduleDicVo != nullptr && moduleDicVo->DisposeNow) {
        state = ModuleState::DisposeNow;
    } else {
        state = moduleDicVo == nullptr || moduleDicVo->IsDispose ? ModuleState::WaitDispose : ModuleState::HideComplete;
    }
    if (!panel) return;
    panel->SetVisible(false);
    if (auto* container = panel->As<frame::IContainer>()) container->Hide();
}

void CModule::Dispose() {
    // There is no panel when its creation failed.
    if (panel) panel->Dispose();
    panel = nullptr;
}

void CModule::CloseModule() {
    SendNotice(frame::SystemEvent::CLOSE_MODULE, moduleName);
}

void CModule::Regist(std::string_view pkgName, std::string_view resName, engine::ui::Component* (*factory)()) {
    Package::RegisterClass(Package::Url(pkgName, resName), factory);
}

bool CModule::HasCustomEffects() const {
    return moduleDicVo != nullptr && moduleDicVo->ShowType == kCustomEffects;
}

}  // namespace shell
