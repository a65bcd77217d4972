#pragma once

#include <memory>
#include <optional>
#include <span>

#include "dormant/protocol/ProtobufCMD.h"
#include "frame/MonoSingleton.h"

namespace dormant {

/// Maps the protocol's command numbers to the full names of their messages, and back.
class ProtobufManager : public frame::MonoSingleton<ProtobufManager> {
public:
    std::shared_ptr<const ProtobufCMD> protobufCmd;  ///< Null when the asset is missing: then no command is known.

    void LoadConfig();
    /// Takes "LoginRequest" or "Game.LoginRequest". 0, and a log line, for an unknown name.
    [[nodiscard]] int GetCmdIdByName(std::string_view cmdName) const;
    /// As "Game.LoginRequest". Nothing, and a log line, for an unknown number.
    [[nodiscard]] std::optional<std::string> GetCmdNameById(int cmdId) const;

protected:
    void OnCreate() override;

private:
    [[nodiscard]] std::span<const CMDInfo> Commands() const;
};

}  // namespace dormant
