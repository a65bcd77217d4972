#pragma once

namespace data {

/// A day of the game's calendar, which has twelve months of thirty days.
struct GameDate {
    static constexpr int kDaysPerMonth = 30;
    static constexpr int kMonthsPerYear = 12;

    int year = 0;   ///< Completed years.
    int month = 0;  ///< 1 to 12.
    int day = 0;    ///< 1 to 30.

    /// Day 1 is the first of month 1 of year 0. Anything earlier is day 30 of month 0.
    [[nodiscard]] static constexpr GameDate FromGameTime(int gameTime) {
        if (gameTime < 1) return {0, 0, kDaysPerMonth};
        const int months = (gameTime - 1) / kDaysPerMonth;
        return {months / kMonthsPerYear, months % kMonthsPerYear + 1, (gameTime - 1) % kDaysPerMonth + 1};
    }
};

}  // namespace data
