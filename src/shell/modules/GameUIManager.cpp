/*
 * Carries out open and close notices, with the opens in a queue. TakeNext moves the first request
 * to currentOpenModuleCommand, and Open, CreateModule, Assign and Show work on it until Release
 * clears it and takes the next. Each way through an open must therefore end in Release, or the
 * queue stands still. Closing does not queue: StartHide starts Hide at once, or marks the module
 * that is just being opened with needClose, which Release acts on. Modules stay in loadModuleList
 * until DisposeModule takes them out.
 */
#include "shell/modules/GameUIManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/Stage.h"
#include "frame/LogUtl.h"
#include "frame/Names.h"
#include "frame/assets/ResManager.h"
#include "shell/modules/ModuleRegistry.h"
#include "tables/DicManager.h"

namespace shell {

using engine::Task;
using engine::ui::Component;
namespace SystemEvent = frame::SystemEvent;

namespace {

// Two modules in WaitDispose are left alone; a third causes all three to be disposed.
constexpr int kMostWaitingForDisposal = 2;

void Trace(std::string_view line) {
    frame::LogUtl::LogFramework(line, frame::LogUtl::LogType::Blue);
}

// A module without a table row counts as root, for which GetModuleParent gives the stage.
ModuleLayerType LayerOf(const CModule& module) {
    return module.moduleDicVo != nullptr ? static_cast<ModuleLayerType>(module.moduleDicVo->Layer)
                                         : ModuleLayerType::root;
}

// The condition holds at once if the state has already been left. It keeps a reference, so the
// caller must hold the module during the wait; the coroutines do so with a shared_ptr of their
// own.
engine::Wait WhileInState(const CModule& module, ModuleState state) {
    return engine::WaitUntil([&module, state] { return module.state != state; });
}

}  // namespace

void GameUIManager::DoRegistNotice(bool isRegist) {
    RegistNotice(isRegist, SystemEvent::OPEN_MODULE, this, &GameUIManager::OpenModule);
    RegistNotice(isRegist, SystemEvent::OPEN_MODULE_TAG, this, &GameUIManager::OpenModuleWithTag);
    RegistNotice(isRegist, SystemEvent::OPEN_MODULE_TAG_ARGS, this, &GameUIManager::OpenModuleWithArgs);
    RegistNotice(isRegist, SystemEvent::CLOSE_MODULE, this, &GameUIManager::CloseModule);
    RegistNotice(isRegist, SystemEvent::CLOSE_ALL_WINDOW, this, &GameUIManager::CloseAllWindow);
    RegistNotice(isRegist, SystemEvent::GAME_RESIZE, this, &GameUIManager::GameResize);
}

// Layers

Component& GameUIManager::GetModuleParent(ModuleLayerType layer) const {
    Layer parent;
    switch (layer) {
        case ModuleLayerType::scene: parent = sceneLayer; break;
        case ModuleLayerType::window: parent = windowLayer; break;
        case ModuleLayerType::window2: parent = windowLayer2; break;
        case ModuleLayerType::alert: parent = alertLayer; break;
        case ModuleLayerType::top: parent = topLayer; break;
        default: break;
    }
    // Reached with an empty handle for root, and also for a layer that has not been handed over
    // yet.
    return parent ? *parent : engine::Instance<engine::ui::Stage>();
}

void GameUIManager::AddToLayer(Component* component, ModuleLayerType layer) const {
    component->Center();
    GetModuleParent(layer).AddChild(component);
}

void GameUIManager::AddToLayerAndFullScreeen(Component* component, ModuleLayerType layer) const {
    component->MakeFullScreen();
    GetModuleParent(layer).AddChild(component);
}

void GameUIManager::AddPanelToLayer(const CModule& module) const {
    Component& panel = *module.panel;
    const tables::ModuleDicVo* row = module.moduleDicVo;
    // The panel needs its parent before it can follow the parent's size.
    GetModuleParent(LayerOf(module)).AddChild(&panel);
    panel.FollowParentSize();
    if (row != nullptr && row->IsFixMax) panel.MakeFullScreen();
    if (row == nullptr || row->Align == 0) panel.Center();
}

void GameUIManager::PlaceModalMask() const {
    if (!moduleMask) return;
    // Searches from the back, so of several modal windows the one created last gets the mask.
    // Create counts as well, because Show places the mask before the module leaves that state.
    const auto modal = std::find_if(loadModuleList.rbegin(), loadModuleList.rend(), [](const Module& module) {
        // LayerOf gives window only for a module with a row, so moduleDicVo can be read after that
        // test.
        return (module->state == ModuleState::Create || module->state == ModuleState::OpenComplete) &&
               LayerOf(*module) == ModuleLayerType::window && module->moduleDicVo->HasModal && module->panel &&
               module->panel->Parent() != nullptr;
    });
    moduleMask->SetVisible(modal != loadModuleList.rend());
    if (modal == loadModuleList.rend()) return;

    const Component& panel = *(*modal)->panel;
    // The table holds a percentage: 60 becomes 0.6.
    moduleMask->SetAlpha(static_cast<float>((*modal)->moduleDicVo->ModalAlpha) / 100);
    moduleMask->RemoveFromParent();  // First, since that may move the panel down by one.
    // The mask goes directly beneath the panel. From mask, A, panel the removal leaves the panel
    // at 1, and inserting there gives A, mask, panel.
    panel.Parent()->AddChildAt(moduleMask.Get(), panel.Parent()->IndexOf(&panel));
}

void GameUIManager::GameResize() {
    // The list owns the layer module and layerUI only observes it, so lock gives null once it is
    // disposed.
    if (const Module root = layerUI.lock(); root && root->panel) root->panel->Center();
    Trace("GameResize");
}

// Opening

GameUIManager::Module GameUIManager::Find(std::string_view moduleName) const {
    const auto found = std::ranges::find(loadModuleList, moduleName, &CModule::moduleName);
    return found != loadModuleList.end() ? *found : nullptr;
}

bool GameUIManager::HasOpen(const CModule* module) {
    return module != nullptr && module->state == ModuleState::OpenComplete;
}

void GameUIManager::OpenModuleWithArgs(const std::string& moduleName, const std::string& tag, const std::any& args) {
    openCommandList.push_back({moduleName, nullptr, tag, args});
    TakeNext();
}

// The request that is being carried out is not in this list and goes on.
void GameUIManager::CancelOpens(std::string_view moduleName) {
    std::erase_if(openCommandList, [&](const OpenModuleCommand& command) { return command.moduleName == moduleName; });
}

void GameUIManager::TakeNext() {
    if (currentOpenModuleCommand || openCommandList.empty()) return;
    // The request leaves the queue before its step starts, since the step can run through to
    // Release, which calls TakeNext again.
    currentOpenModuleCommand = std::move(openCommandList.front());
    openCommandList.pop_front();
    StartStep(Open(currentOpenModuleCommand->moduleName));
}

void GameUIManager::Release() {
    if (topMask) topMask->SetVisible(false);
    const Module opened = currentOpenModuleCommand.value().module;
    // Calls Hide directly, because the module is still the current one and StartHide would only
    // set needClose again. Requests made by the hiding queue up until the reset below.
    if (opened && opened->needClose) engine::StartTask(this, Hide(opened));
    // Must come before TakeNext, which does nothing while a request is current.
    currentOpenModuleCommand.reset();
    TakeNext();
}

void GameUIManager::StartStep(Task<> step) {
    engine::StartTask(this, AbandonOnError(std::move(step)));
}

/// A module that fails to open is disposed, so that neither it nor the top mask stands in the way of the others.
Task<> GameUIManager::AbandonOnError(Task<> step) {
    try {
        co_await step;
    } catch (...) {
        engine::ReportCurrentError();
        // Taking the module out of the request keeps Release from hiding it as well. It is null
        // when the error came before a module was assigned.
        if (const Module failed = std::exchange(currentOpenModuleCommand.value().module, nullptr)) {
            // An error in the container's Show comes after Startup has set OpenComplete. Hiding
            // such a module takes back its notices before it is disposed.
            if (failed->state == ModuleState::OpenComplete) engine::Guarded([&] { failed->Hide(); });
            DisposeModule(failed);
            PlaceModalMask();
        }
        Release();
    }
}

Task<> GameUIManager::Open(std::string moduleName) {
    Trace(fmt::format("ShowModule:<{0}> current create num: {1}", moduleName, ++moduleLoadLogList[moduleName].loadNum));
    if (const Module hiding = Find(moduleName); hiding && hiding->state == ModuleState::HideEffect) {
        Trace(fmt::format("<{0}> is exist! state: HideEffect openNum:{1} break!", moduleName, hiding->openCount));
        currentOpenModuleCommand.value().module = hiding;  // So that a close during the wait reaches this request.
        // Clears an older mark, so that after the wait needClose can only stem from a close made
        // meanwhile.
        hiding->needClose = false;
        auto hidden = WhileInState(*hiding, ModuleState::HideEffect);
        co_await hidden;
        if (hiding->needClose) {
            Release();
            co_return;
        }
    }

    const Module module = Find(moduleName);  // Anew: the end of its hiding may have disposed it.
    if (!module) {
        // No Release here: the request stays current until the panel has been created and
        // StartShow goes on with it.
        CreateModule(moduleName);
    } else if (module->state == ModuleState::OpenComplete) {
        // For an AutoClose module a second open works as a close. Otherwise the request changes
        // nothing, and the module keeps its earlier argsTag and args.
        if (module->moduleDicVo != nullptr && module->moduleDicVo->AutoClose) CloseModule(moduleName);
        Release();
    } else {
        // A hidden module that is still cached is shown again with the panel it has.
        Assign(module);
        StartShow();
    }
}

void GameUIManager::CreateModule(const std::string& moduleName) {
    Trace("CreateModule: " + moduleName);
    const Module module = ModuleRegistry::Inst().Create(moduleName);
    Assign(module);
    // The callback and the package's classes must be in place before loading starts, since its
    // completion creates the panel.
    module->CreateUI({this, &GameUIManager::StartShow});
    // PlaceModalMask searches this list, so the module has to be in it before Show runs.
    loadModuleList.push_back(module);
    if (moduleName == frame::ModuleName::Layer) layerUI = module;
    frame::ResManager::Inst().LoadUIRes(module->pkgName, {module.get(), &CModule::LoadUIResComplete});
    if (topMask) topMask->SetVisible(true);
}

/// Makes the module the one that the current request opens.
void GameUIManager::Assign(const Module& module) {
    OpenModuleCommand& command = currentOpenModuleCommand.value();
    command.module = module;
    module->needClose = false;
    // This also takes a cached module out of WaitDispose, so CheckDispose does not dispose it
    // while it opens.
    module->state = ModuleState::Create;
    module->argsTag = command.argsTag;
    module->args = command.args;
    // Open has already raised loadNum, so the third request for a name gives 3, even if an earlier
    // one found the module open.
    module->openCount = moduleLoadLogList[command.moduleName].loadNum;
}

// Reached from Open for a cached module, and as the callback of CreateUI for a new one.
void GameUIManager::StartShow() {
    StartStep(Show(currentOpenModuleCommand.value().module));
}

// The parameter is a copy, which keeps the module alive across the waits.
Task<> GameUIManager::Show(Module module) {
    // AbandonOnError catches this, disposes the module and lets the queue go on.
    if (!module->panel) throw engine::Error("{} has no panel to show.", module->moduleName);
    // Modules shown before the tables are loaded do without a row, and get one at a later opening.
    if (module->moduleDicVo == nullptr && tables::DicManager::IsLoadDicComplete()) {
        module->moduleDicVo =
            tables::DicManager::Inst().ModuleDicTable().GetModuleConfigByModuleName(module->moduleName);
    }
    // Cleared before InitPanel, which in the base sets it at once. An override can set it later
    // and so hold back the panel until its data are there. CModule::Show calls InitPanel again, so
    // an override must cope with two calls per opening.
    module->isInitDataComplete = false;
    module->InitPanel();
    auto dataReady = engine::WaitUntil([&] { return module->isInitDataComplete; });
    co_await dataReady;

    AddPanelToLayer(*module);
    // Needs the panel on its layer, and comes before Show so that the mask is there when the panel
    // appears.
    PlaceModalMask();
    module->Show();
    Trace("OpenModuleShow: " + module->moduleName);
    auto shown = WhileInState(*module, ModuleState::ShowEffect);
    co_await shown;

    Trace("OpenModuleComplete: " + module->moduleName);
    // Runs while the module is still current, before Release can hide it for a close that came
    // during the opening.
    HideCloseGroup(*module);
    Release();
}

// Closing

/// Hides first, then takes back the first waiting request. A request that the hiding itself makes, as the card choice
/// does, is taken at once when nothing else opens; behind another open it waits, and is the one taken back.
void GameUIManager::CloseModule(const std::string& moduleName) {
    if (const Module module = Find(moduleName)) StartHide(module);
    const auto queued = std::ranges::find(openCommandList, moduleName, &OpenModuleCommand::moduleName);
    if (queued != openCommandList.end()) openCommandList.erase(queued);
}

void GameUIManager::CloseAllWindow() {
    // Works on a copy, because a hide can finish inside StartHide and dispose modules, which
    // changes the list.
    for (const Module& module : std::vector(loadModuleList)) {
        if (HasOpen(module.get()) && LayerOf(*module) == ModuleLayerType::window) StartHide(module);
    }
}

void GameUIManager::HideCloseGroup(const CModule& opened) {
    const int group = opened.moduleDicVo != nullptr ? opened.moduleDicVo->CloseGroup : 0;
    // Group 0 means no group, so such modules do not close one another.
    if (group == 0) return;
    for (const Module& module : std::vector(loadModuleList)) {
        const tables::ModuleDicVo* row = module->moduleDicVo;
        // Members of the group that are not shown are passed over by Hide itself.
        if (row != nullptr && row->CloseGroup == group && row->ModuleName != opened.moduleName) StartHide(module);
    }
}

/// A module that is still opening, if only inside its own start-up, finishes that first.
void GameUIManager::StartHide(const Module& module) {
    if (currentOpenModuleCommand && currentOpenModuleCommand->module == module) {
        module->needClose = true;
    } else {
        engine::StartTask(this, Hide(module));
    }
}

// Holds its own shared_ptr, so the module outlives its hide effect even if it is dropped from the
// list meanwhile.
Task<> GameUIManager::Hide(Module module) {
    if (!module->isShow) co_return;
    engine::Guarded([&] { module->Hide(); });
    auto hidden = WhileInState(*module, ModuleState::HideEffect);
    co_await hidden;

    Trace("CloseModule: " + module->moduleName);
    // The module has left OpenComplete by now, so the mask moves to another modal window or
    // disappears.
    PlaceModalMask();
    CheckDispose();
}

void GameUIManager::CheckDispose() {
    const auto disposeAll = [this](ModuleState state) {
        // DisposeModule erases from the list, so the loop runs over a copy.
        for (const Module& module : std::vector(loadModuleList)) {
            if (module->state == state) DisposeModule(module);
        }
    };
    disposeAll(ModuleState::DisposeNow);
    if (std::ranges::count(loadModuleList, ModuleState::WaitDispose, &CModule::state) > kMostWaitingForDisposal) {
        disposeAll(ModuleState::WaitDispose);
    }
}

void GameUIManager::DisposeModule(const Module& module) {
    module->Dispose();
    // The argument must not refer to an element of loadModuleList, since erasing would change it
    // during the comparison and before the trace. The callers pass pointers of their own.
    std::erase(loadModuleList, module);
    Trace("DisposeModule: " + module->moduleName);
}

}  // namespace shell
