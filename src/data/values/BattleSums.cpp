/*
 * Adds one set of battle sums to another, field by field.
 */
#include "data/values/BattleSums.h"

#include "data/Saturate.h"

namespace data {

void BattleSums::AddSums(const BattleSums& other) {
    attSpeedAdd += other.attSpeedAdd;
    attAdd += other.attAdd;
    hpAdd += other.hpAdd;
    criticalRateAdd += other.criticalRateAdd;
    criticalHitRateAdd += other.criticalHitRateAdd;
    missRateAdd += other.missRateAdd;
    attRangeAdd += other.attRangeAdd;
    // Unlike the floats, an int would overflow with undefined behaviour, so this sum saturates.
    attNumAdd = SaturatingAdd(attNumAdd, other.attNumAdd);
}

}  // namespace data
