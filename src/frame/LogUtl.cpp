/*
 * Filters diagnostic lines by switches, then passes them to the engine's log. The coloured kinds
 * go through WriteColored and come out at info level, while warnings and errors keep their own
 * level and plain text.
 */
#include "frame/LogUtl.h"

#include "engine/core/Log.h"
#include "frame/App.h"

namespace frame::LogUtl {

namespace {

// The member pointer picks which switch to read. Both flags are read on each call, so a change
// takes effect with the next line.
bool IsOn(bool Switches::*variant) {
    return App::Inst().isDebug && GetSwitches().*variant;
}

std::string_view ColorText(LogType logType) {
    switch (logType) {
        case LogType::Red: return "#FF0000";
        case LogType::Yellow: return "#FFFF00";
        case LogType::Blue: return "#4c7dfc";
        case LogType::Green: return "#00FF00";
        case LogType::Orange: return "#b86c37";
        // White, and a value outside the enum, end up here.
        default: return "#FFFFFF";
    }
}

// Only the content is coloured; the prefix stays outside the colour tag.
void WriteColored(std::string_view prefix, std::string_view content, LogType logType) {
    engine::LogInfo(fmt::format("{}<color={}>{}</color>", prefix, ColorText(logType), content));
}

}  // namespace

Switches& GetSwitches() {
    return engine::Instance<Switches>();
}

void Log(std::string_view content, LogType logType) {
    if (IsOn(&Switches::useLog)) WriteColored("", content, logType);
}

void LogServer(std::string_view content, LogType logType) {
    // Shares useLog with Log, so the two can't be silenced separately.
    if (IsOn(&Switches::useLog)) WriteColored("=== Server === ", content, logType);
}

void LogFramework(std::string_view content, LogType logType) {
    if (IsOn(&Switches::useLogFramework)) WriteColored("=== Framework === : ", content, logType);
}

void LogFile(std::string_view content, LogType logType) {
    if (IsOn(&Switches::useLogFile)) WriteColored("", content, logType);
}

void LogEditor(std::string_view content, LogType logType) {
    // Skips IsOn, so this line is written even with the debug switch off.
    WriteColored("=== Editor === : ", content, logType);
}

void LogWarning(std::string_view content) {
    if (IsOn(&Switches::useLogWarning)) engine::LogWarning(content);
}

void LogError(std::string_view content) {
    if (IsOn(&Switches::useLogError)) engine::LogError(content);
}

}  // namespace frame::LogUtl
