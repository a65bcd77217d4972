#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dormant {

struct CMDInfo {
    int cmdId = 0;
    std::string cmdName;  ///< The name of the command's message, without its package.

    static void Describe(auto& field) {
        field("cmdId", &CMDInfo::cmdId);
        field("cmdName", &CMDInfo::cmdName);
    }
};

/// The list of the protocol's commands: assets/configs/ProtobufCMD.asset.
struct ProtobufCMD {
    static constexpr std::string_view kAssetType = "ProtobufCMD";

    static constexpr int LoginRequest = 1;
    static constexpr int LoginResponse = 2;
    static constexpr int SendRequest = 3;
    static constexpr int CharacterPropertyPush = 4;

    std::vector<CMDInfo> cmdList;

    static void Describe(auto& field) { field("cmdList", &ProtobufCMD::cmdList); }
};

}  // namespace dormant
