#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// Where log lines and uncaught errors go. Reached as `Instance<Log>()`; main thread only.
class Log {
public:
    /// Takes every line. At first it prints to standard error, showing `<color=#rrggbb>` tags as colours on a terminal.
    std::function<void(LogLevel, std::string_view)> sink = &Print;

    /// Told of every error that reached the frame loop. Tests and driven runs fail on it.
    Event<const std::string&> onUnhandledError;

    static void Print(LogLevel level, std::string_view line);
};

void LogInfo(std::string_view line);
void LogWarning(std::string_view line);
void LogError(std::string_view line);

/// Inside a catch block: logs the error and tells `onUnhandledError`. A `FatalError` is thrown on.
void ReportCurrentError();

/// Runs `step` so that its error is reported, and does not stop the steps after it.
template <class F>
void Guarded(F&& step) {
    try {
        step();
    } catch (...) {
        ReportCurrentError();
    }
}

}  // namespace engine
