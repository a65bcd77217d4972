#pragma once

#include <memory>

#include "data/GameDate.h"
#include "data/files/SaveFiles.h"
#include "data/proxies/IDataProxy.h"
#include "frame/Singleton.h"
#include "frame/notices/INotice.h"

namespace data {

/// The game clock: a day passes with each second of game time. It sends TIME_ONE_MONTH and TIME_ONE_YEAR when one
/// begins, and then TIME_ONE_DAY.
class TimeDataProxy : public frame::Singleton<TimeDataProxy>, public IDataProxy, public frame::INotice {
public:
    int day = 0;    ///< 1 to `dayLimit`.
    int month = 0;  ///< 1 to `monthLimit`.
    int year = 0;   ///< Completed years.
    static constexpr int dayLimit = GameDate::kDaysPerMonth;
    static constexpr int monthLimit = GameDate::kMonthsPerYear;

    void Init() override;
    void Run() override;

    /// The game day, counted from 1.
    [[nodiscard]] int GameTime() const { return timeFile_->gameTime; }
    /// Jumps to a day, without notices.
    void ChangeTime(int gameTime);

    /// Pauses nest, and the clock begins with one: each needs its own `RecoverTime`. A new game keeps the count.
    [[nodiscard]] bool IsPause() const { return timeLicence_ < 0; }
    void PauseTime() { --timeLicence_; }
    void RecoverTime() { ++timeLicence_; }

private:
    void Tick();

    std::shared_ptr<TimeFile> timeFile_ = std::make_shared<TimeFile>();
    int timeLicence_ = -1;
};

}  // namespace data
