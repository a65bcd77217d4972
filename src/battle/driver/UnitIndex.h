#pragma once

#include <cstddef>
#include <vector>

#include "battle/records/EcsUnitVo.h"

namespace battle {

/// The units on the field by key. Keys only grow, so it is a plain array over the keys since the field was last empty.
class UnitIndex {
public:
    /// The unit's key must be above all that were added before.
    void Add(EcsUnitVo& unit) {
        if (count_++ == 0) {
            units_.clear();
            firstKey_ = unit.key;
        }
        units_.resize(PlaceOf(unit.key));
        units_.push_back(&unit);
    }

    void Remove(const EcsUnitVo& unit) {
        units_[PlaceOf(unit.key)] = nullptr;
        --count_;
    }

    [[nodiscard]] EcsUnitVo* Find(int key) const {
        return key >= firstKey_ && PlaceOf(key) < units_.size() ? units_[PlaceOf(key)] : nullptr;
    }

    [[nodiscard]] int Count() const { return count_; }

private:
    [[nodiscard]] std::size_t PlaceOf(int key) const { return static_cast<std::size_t>(key - firstKey_); }

    std::vector<EcsUnitVo*> units_;
    int firstKey_ = 0;
    int count_ = 0;
};

}  // namespace battle
