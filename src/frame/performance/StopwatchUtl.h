#pragma once

#include <string>

/// Times named sections, while the debug switch is on.
namespace frame::StopwatchUtl {

void StartWatch(const std::string& tagName);
/// Logs the milliseconds since the tag was started.
void StopWatch(const std::string& tagName);

}  // namespace frame::StopwatchUtl
