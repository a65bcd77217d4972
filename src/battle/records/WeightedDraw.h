#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "data/Saturate.h"
#include "engine/core/Instance.h"
#include "engine/core/Random.h"

namespace battle {

/// Fills `sums` with the running totals of the entries' weights and returns the last, or 0.
template <class Entry>
int SumWeights(const std::vector<Entry>& entries, int Entry::*weight, std::vector<int>& sums) {
    int total = 0;
    sums.clear();
    for (const Entry& entry : entries) {
        total = data::SaturatingAdd(total, entry.*weight);
        sums.push_back(total);
    }
    return total;
}

/// Draws an index by weight, given the running totals. Weights that total 0 pick nothing.
[[nodiscard]] inline std::optional<std::size_t> DrawByWeight(std::span<const int> sums) {
    if (sums.empty() || sums.back() <= 0) return std::nullopt;
    const int roll = engine::Instance<engine::Random>().Range(0, sums.back());
    return std::ranges::find_if(sums, [roll](int sum) { return sum > roll; }) - sums.begin();
}

}  // namespace battle
