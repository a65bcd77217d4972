/*
 * Offers a delayed quit and two timing logs. Both logs replace the same stored wall-clock time, so
 * a call of either one moves the point from which `CountLastTime` measures next.
 */
#include "shell/boot/AppTools.h"

#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "frame/App.h"
#include "frame/LogUtl.h"
#include "frame/timers/TimerUtl.h"

namespace shell::AppTools {

using engine::Instance;
using std::chrono::milliseconds;

namespace {

struct TimeStamp {
    std::chrono::system_clock::time_point _dateTime;
};

/// Stores the present time and returns the one stored before.
auto Stamp() {
    return std::exchange(Instance<TimeStamp>()._dateTime, Instance<engine::Time>().wallClock());
}

}  // namespace

void QuitGame() {
    // Sets the flag and tests its old value in one step, so a second request registers no second
    // timer.
    if (std::exchange(frame::App::Inst().isReadyExit, true)) return;
    frame::NoticeExtension::SendNotice(frame::NoticeEvent::NOTICE_MODAL_SHOW, true);
    frame::TimerUtl::Inst().Regist(0.5F, 1, &MoveTaskToBack);
}

void MoveTaskToBack() {
    Instance<engine::Application>().Quit();
}

void CountLastTime(std::string_view titleStr) {
    // `Stamp` returns the old time and leaves the new one in the store, where the next statement
    // reads it.
    const auto before = Stamp();
    frame::LogUtl::LogFramework(
        fmt::format("{} {}", titleStr, (Instance<TimeStamp>()._dateTime - before) / milliseconds(1)));
}

void ShowNowTime(std::string_view titleStr) {
    Stamp();
    const auto now = Instance<TimeStamp>()._dateTime.time_since_epoch();
    // At 1,234,567 ms since the epoch this logs 567.
    frame::LogUtl::LogFramework(fmt::format("{} {}", titleStr, now / milliseconds(1) % 1000));
}

}  // namespace shell::AppTools
