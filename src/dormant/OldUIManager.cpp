/*
 * Opens, closes and disposes of UI modules in answer to system notices. An open request joins a
 * queue, and TakeNext works on one command at a time: Open creates the module or, if it is still
 * loaded, acts on its state. A module being opened again runs through Complete over several
 * frames, during which the queue waits. loadModuleList holds the modules that exist,
 * openModuleList those that CloseModule can find, and waitDisposeModuleList those that may be
 * either reopened or disposed of.
 */
#include "dormant/OldUIManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/Stage.h"
#include "frame/App.h"
#include "frame/LogUtl.h"
#include "shell/effects/UIUtl.h"
#include "tables/DicManager.h"

namespace dormant {

using engine::Task;
using frame::LogUtl::Log;
using shell::CModule;
using shell::ModuleState;
using Module = OldUIManager::Module;
namespace ModuleName = frame::ModuleName;
namespace SystemEvent = frame::SystemEvent;

namespace {

constexpr std::size_t kMostWaitingForDisposal = 4;
constexpr int kDisposedAtOnce = 3;

Module Find(const std::vector<Module>& modules, std::string_view name) {
    const auto found = std::ranges::find(modules, name, &CModule::moduleName);
    return found != modules.end() ? *found : nullptr;
}

bool Contains(const auto& list, const auto& item) {
    return std::ranges::find(list, item) != list.end();
}

void AddOnce(std::vector<Module>& modules, const Module& module) {
    if (!Contains(modules, module)) modules.push_back(module);
}

/// Takes a frame even when the flag is set already.
Task<> FramesUntil(const bool* flag) {
    do {
        co_await engine::NextFrame();
    } while (!*flag);
}

void LogBusy(const CModule& module, std::string_view state) {
    Log(fmt::format("<{0}> is exist! state: {2} openNum:{1} break!", module.moduleName, module.openCount, state));
}

}  // namespace

void OldUIManager::DoRegistNotice(bool isRegist) {
    RegistNotice(isRegist, SystemEvent::OPEN_MODULE, this, &OldUIManager::OpenModule);
    RegistNotice(isRegist, SystemEvent::OPEN_MODULE_TAG, this, &OldUIManager::OpenModuleWithTag);
    RegistNotice(isRegist, SystemEvent::OPEN_MODULE_TAG_ARGS, this, &OldUIManager::OpenModuleWithArgs);
    RegistNotice(isRegist, SystemEvent::CLOSE_MODULE, this, &OldUIManager::CloseModule);
    RegistNotice(isRegist, SystemEvent::HIDE_OR_SHOW_MODULE, this, &OldUIManager::HideOrShowModule);
    RegistNotice(isRegist, SystemEvent::CLOSE_ALL_WINDOW, this, &OldUIManager::CloseAllWindow);
    RegistNotice(isRegist, SystemEvent::GAME_RESIZE, this, &OldUIManager::GameResize);
    RegistNotice(isRegist, SystemEvent::WAIT_DISPOSE_MODULE, this, &OldUIManager::WaitDisposeModule);
    RegistNotice(isRegist, SystemEvent::NOW_DISPOSE_MODULE, this, &OldUIManager::NowDisposeModule);
}

CModule* OldUIManager::GetModule(std::string_view name) const {
    return Find(openModuleList, name).get();
}

engine::ui::Component* OldUIManager::GetModuleParent(const CModule* /*module*/) {
    return frame::App::Inst().stage;
}

Module OldUIManager::GetModuleByAssembly(const std::string& name) const {
    const auto found = assembly.find(name);
    return found != assembly.end() ? std::dynamic_pointer_cast<CModule>(found->second()) : nullptr;
}

void OldUIManager::GameResize() {
    if (layerUI && layerUI->panel) {
        // Half the difference on each side centres the panel: a stage 1920 wide and a panel 1600
        // wide give x = 160.
        const engine::Vector2 margin = engine::Instance<engine::ui::Stage>().Size() - layerUI->panel->Size();
        layerUI->SetViewPoint(margin.x / 2, margin.y / 2);
    }
    Log("GameResize");
}

// Opening

void OldUIManager::OpenModuleWithArgs(const std::string& name, const std::string& tag, const std::any& args) {
    openCommandQueue.push_back({name, nullptr, tag, args});
    TakeNext();
}

/// Only a command that opens a module again lasts; any other, a failed one too, makes way at once.
void OldUIManager::TakeNext() {
    while (!currentOpenModuleCommand && !openCommandQueue.empty()) {
        // The command becomes current before Open runs, so a request made from within Open is only
        // queued and waits its turn.
        shell::OpenModuleCommand& command = currentOpenModuleCommand.emplace(std::move(openCommandQueue.front()));
        openCommandQueue.pop_front();
        engine::Guarded([&] { Open(command); });
        if (command.module) {
            engine::StartTask(this, CompleteAndRelease(command.module));
        } else {
            currentOpenModuleCommand.reset();
        }
    }
}

void OldUIManager::Open(shell::OpenModuleCommand& command) {
    const std::string& name = command.moduleName;
    // Counts every request for the name, even one that closes the module or changes nothing; the
    // order of disposal rests on this number.
    const int openCount = ++_moduleLoadLogList[name].loadNum;
    Log(fmt::format("ShowModule:<{0}> current create num: {1}", name, openCount));
    const Module module = Find(loadModuleList, name);
    if (!module) return CreateModule(command, openCount);

    switch (module->state) {
        case ModuleState::OpenComplete:
            // A request for a module that is already open closes it; the loading bar stays.
            if (name != ModuleName::LoadingBar) CloseModule(name);
            break;
        case ModuleState::Create: LogBusy(*module, "Create!"); break;
        case ModuleState::ShowEffect: LogBusy(*module, "ShowEffect"); break;
        case ModuleState::HideEffect: LogBusy(*module, "HideEffect"); break;
        case ModuleState::WaitDispose:
        case ModuleState::HideComplete:
            // An entry left in the list would go on counting towards the limit of waiting modules.
            std::erase(waitDisposeModuleList, module);
            module->state = ModuleState::Create;
            module->openCount = openCount;
            command.module = module;
            break;
        case ModuleState::DisposeNow: break;
    }
}

// Builds a module named Bag from the factory under "UI.Bag". The module joins the loaded list
// last, so a failure leaves nothing behind there and the next request builds it anew.
void OldUIManager::CreateModule(const shell::OpenModuleCommand& command, int openCount) {
    const Module module = GetModuleByAssembly("UI." + command.moduleName);
    if (!module) throw engine::Error("There is no module class UI.{}.", command.moduleName);
    module->state = ModuleState::Create;
    module->moduleName = command.moduleName;
    module->argsTag = command.argsTag;
    module->args = command.args;
    module->moduleDicVo = tables::DicManager::Inst().ModuleDicTable().GetModuleConfigByModuleName(command.moduleName);
    module->CreateUI({});
    module->openCount = openCount;
    loadModuleList.push_back(module);
}

// Takes the module by value, so that the coroutine's own copy keeps it alive between frames. After
// success or failure alike the command is released and the next one taken; without that the queue
// would stand still.
Task<> OldUIManager::CompleteAndRelease(Module module) {
    try {
        auto completion = Complete(module);
        co_await completion;
    } catch (...) {
        engine::ReportCurrentError();
        // Left in Create, the module would only be logged as busy at each later request;
        // HideComplete lets Open start it again.
        if (module->state == ModuleState::Create) module->state = ModuleState::HideComplete;  // It may try again.
    }
    currentOpenModuleCommand.reset();
    TakeNext();
}

// Needs at least four frames: one after the setup, one for each flag and one before the partners
// close. Until the module sets isShowAniComplete, its command stays current and later requests
// wait.
Task<> OldUIManager::Complete(Module module) {
    if (module->moduleName == ModuleName::Layer) layerUI = module;
    module->InitModuleByConfigDic();
    co_await engine::NextFrame();

    module->isStartupComplete = true;
    auto startedUp = FramesUntil(&module->isStartupComplete);
    co_await startedUp;
    auto shown = FramesUntil(&module->isShowAniComplete);
    co_await shown;

    const tables::ModuleDicVo* row = module->moduleDicVo;
    if (module->moduleName == ModuleName::LoadingBar || (row != nullptr && row->AutoClose)) {
        AddOnce(openModuleList, module);
    }
    Log("loading module:<" + module->moduleName + "> complete!");
    co_await engine::NextFrame();

    CloseExclusivePartners(module->moduleName);
}

// Closing

void OldUIManager::CloseModule(const std::string& name) {
    const Module module = Find(openModuleList, name);
    if (!module) return;
    std::erase(openModuleList, module);
    module->Hide();
    Log(fmt::format("module is close:<{0} openCount:{1}> ", module->moduleName, module->openCount));
}

void OldUIManager::CloseAllModule() {
    // Emptying the list first keeps the loop valid if Hide leads to a change of openModuleList.
    for (const Module& module : std::exchange(openModuleList, {})) module->Hide();
}

// In each exclusion list that names the module, the other open members are closed: with the lists
// {A, B} and {A, C}, opening A closes B and C.
void OldUIManager::CloseExclusivePartners(const std::string& name) {
    for (const std::vector<std::string>& partners : exclusionList) {
        if (!Contains(partners, name)) continue;
        // CloseModule erases from openModuleList, so the loop walks a copy.
        for (const Module& other : std::vector(openModuleList)) {
            if (other->moduleName != name && Contains(partners, other->moduleName)) CloseModule(other->moduleName);
        }
    }
}

void OldUIManager::HideOrShowModule(const std::string& name, bool isVisible) {
    for (const Module& module : openModuleList) {
        if (module->moduleName == name && module->panel) module->panel->SetVisible(isVisible);
    }
}

// Disposal

void OldUIManager::WaitDisposeModule(const std::string& name) {
    const Module module = Find(loadModuleList, name);
    if (module && module->state == ModuleState::WaitDispose) AddOnce(waitDisposeModuleList, module);
    if (waitDisposeModuleList.size() > kMostWaitingForDisposal) DisposeLeastOpened();
}

void OldUIManager::NowDisposeModule(const std::string& name) {
    const Module module = Find(loadModuleList, name);
    if (module && module->state == ModuleState::DisposeNow) DisposeModule(module);
}

void OldUIManager::DisposeLeastOpened() {
    // The least requested go first, and equal counts keep their order in the list: of the counts
    // 2, 5, 1, 7, 3 the round takes 1, 2 and 3 and leaves 5 and 7.
    std::ranges::stable_sort(waitDisposeModuleList, {}, &CModule::openCount);
    for (int taken = 0; taken < kDisposedAtOnce && !waitDisposeModuleList.empty(); ++taken) {
        const Module module = waitDisposeModuleList.front();
        waitDisposeModuleList.erase(waitDisposeModuleList.begin());
        // An entry may be out of date, already disposed of by NowDisposeModule or in another
        // state; it is then dropped but still counts as one of the three.
        if (Contains(loadModuleList, module) && module->state == ModuleState::WaitDispose) DisposeModule(module);
    }
    if (!frame::App::Inst().isDebug) return;

    std::string remaining;
    for (const Module& module : waitDisposeModuleList) {
        remaining += fmt::format("{} openCount:{} || ", module->moduleName, module->openCount);
    }
    Log(remaining);
}

// The argument must not refer to an element of loadModuleList, since the erase would change or
// destroy it; the callers pass a pointer of their own.
void OldUIManager::DisposeModule(const Module& module) {
    std::erase(loadModuleList, module);
    module->Dispose();
    const bool isLastOfItsName = !Find(loadModuleList, module->moduleName);
    // The package goes only when no loaded module of that name is left.
    if (isLastOfItsName) shell::UIUtl::RemoveUI(module->pkgName);
    Log(fmt::format("module is dispose:<{0} openCount:{1}> && {2}", module->moduleName, module->openCount,
                    isLastOfItsName ? "RemoveUI" : "no RemoveUI"));
}

}  // namespace dormant
