#pragma once

#include <string_view>

/// Diagnostic lines. All but `LogEditor` are silent unless the debug switch and their own switch are on.
namespace frame::LogUtl {

enum class LogType { White, Red, Yellow, Blue, Green, Orange };

struct Switches {
    bool useLog = true;  ///< `Log` and `LogServer`.
    bool useLogWarning = true;
    bool useLogError = true;
    bool useLogFramework = true;
    bool useLogFile = false;  ///< Whole save documents: a lot of text.
};
[[nodiscard]] Switches& GetSwitches();

void Log(std::string_view content, LogType logType = LogType::White);
void LogServer(std::string_view content, LogType logType = LogType::White);
void LogFramework(std::string_view content, LogType logType = LogType::White);
void LogFile(std::string_view content, LogType logType = LogType::White);
void LogEditor(std::string_view content, LogType logType = LogType::White);
void LogWarning(std::string_view content);
void LogError(std::string_view content);

}  // namespace frame::LogUtl
