/*
 * Counts game days and keeps the matching day, month and year. Init derives the date from the
 * stored count, and Run starts the timer that calls Tick.
 */
#include "data/proxies/TimeDataProxy.h"

#include "data/Saturate.h"
#include "data/proxies/DataProxyExtension.h"
#include "frame/timers/TimerUtl.h"

namespace data {

namespace NoticeEvent = frame::NoticeEvent;

void TimeDataProxy::Init() {
    timeFile_ = DataProxyExtension::GetFileData<TimeFile>();
    LiftToZero(timeFile_->gameTime);
    ChangeTime(timeFile_->gameTime);
}

void TimeDataProxy::Run() {
    constexpr float kSecondsPerDay = 1;
    // The timer is never stopped here: while the clock is paused Tick still fires, but returns at
    // once.
    frame::TimerUtl::Inst().Regist(kSecondsPerDay, frame::TimerUtl::kForever, {this, &TimeDataProxy::Tick});
}

void TimeDataProxy::ChangeTime(int gameTime) {
    timeFile_->gameTime = gameTime;
    const GameDate date = GameDate::FromGameTime(gameTime);
    day = date.day;
    month = date.month;
    year = date.year;
}

void TimeDataProxy::Tick() {
    if (IsPause()) return;
    timeFile_->gameTime = SaturatingAdd(timeFile_->gameTime, 1);
    if (++day > dayLimit) {
        day -= dayLimit;
        ++month;
        SendNotice(NoticeEvent::TIME_ONE_MONTH);
    }
    if (month > monthLimit) {
        month -= monthLimit;
        ++year;
        SendNotice(NoticeEvent::TIME_ONE_YEAR);
    }
    // The day comes last, so its listeners see month and year already rolled over.
    SendNotice(NoticeEvent::TIME_ONE_DAY);
}

}  // namespace data
