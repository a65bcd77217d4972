#pragma once

namespace data {

/// What rolled equipment properties add in battle: those of one piece, or of all that a general wears.
struct BattleSums {
    float attSpeedAdd = 0;
    float attAdd = 0;
    float hpAdd = 0;
    float criticalRateAdd = 0;
    float criticalHitRateAdd = 0;
    float missRateAdd = 0;
    float attRangeAdd = 0;
    int attNumAdd = 0;

protected:
    void ClearSums() { *this = {}; }
    void AddSums(const BattleSums& other);
};

}  // namespace data
