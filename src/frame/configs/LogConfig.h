#pragma once

#include <string_view>

namespace frame {

/// The settings in assets/configs/LogConfig.asset. They are loaded and kept; the switches in effect are `LogUtl`'s.
struct LogConfig {
    static constexpr std::string_view kAssetType = "LogConfig";

    bool Log = true;
    bool LogWarning = true;
    bool LogError = true;
    bool LogFramework = true;

    static void Describe(auto& field) {
        field("Log", &LogConfig::Log);
        field("LogWarning", &LogConfig::LogWarning);
        field("LogError", &LogConfig::LogError);
        field("LogFramework", &LogConfig::LogFramework);
    }
};

}  // namespace frame
