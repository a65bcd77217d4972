#pragma once

#include <string_view>

namespace shell::AppTools {

/// Quits after half a second of game time. Only the first request counts.
void QuitGame();
/// Despite the name, it quits.
void MoveTaskToBack();

/// Logs the milliseconds since the last call of either of these two.
void CountLastTime(std::string_view titleStr);
/// Logs the millisecond of the present second.
void ShowNowTime(std::string_view titleStr);

}  // namespace shell::AppTools
