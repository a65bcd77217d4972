/*
 * Answers lookups in both directions by walking the command list of one loaded asset. The asset is
 * loaded on creation, and both lookups go through `Commands`, which turns a missing asset into an
 * empty list.
 */
#include "dormant/protocol/ProtobufManager.h"

#include "frame/LogUtl.h"
#include "frame/assets/ResManager.h"

namespace dormant {

namespace {
constexpr std::string_view kPackagePrefix = "Game.";
}

void ProtobufManager::OnCreate() {
    MonoSingleton::OnCreate();
    LoadConfig();
}

void ProtobufManager::LoadConfig() {
    protobufCmd = frame::ResManager::Inst().LoadResource<ProtobufCMD>("Configs/ProtobufCMD.asset");
}

int ProtobufManager::GetCmdIdByName(std::string_view cmdName) const {
    if (cmdName.find(kPackagePrefix) != std::string_view::npos) cmdName.remove_prefix(kPackagePrefix.size());
    // The comparison is exact, and the first entry wins if a name is listed twice.
    for (const CMDInfo& command : Commands()) {
        if (command.cmdName == cmdName) return command.cmdId;
    }
    frame::LogUtl::Log(fmt::format("未找到对应的CMDID {}", cmdName));
    return 0;
}

std::optional<std::string> ProtobufManager::GetCmdNameById(int cmdId) const {
    for (const CMDInfo& command : Commands()) {
        // The list holds bare names, so the package is put back: "LoginRequest" becomes
        // "Game.LoginRequest".
        if (command.cmdId == cmdId) return std::string(kPackagePrefix) + command.cmdName;
    }
    frame::LogUtl::Log(fmt::format("未找到对应的CMDName {0}", cmdId));
    return std::nullopt;
}

// The span only views the list, so it must not outlive the asset held by `protobufCmd`.
std::span<const CMDInfo> ProtobufManager::Commands() const {
    if (!protobufCmd) return {};
    return protobufCmd->cmdList;
}

}  // namespace dormant
