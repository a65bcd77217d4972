#pragma once

#include <algorithm>
#include <functional>
#include <vector>

namespace battle {

/// The keys of one hand-over list, for a test in constant time. Keys are counted up, so those in use lie close
/// together and a bit for each will do.
class KeySet {
public:
    /// `keyOf` is a member pointer or a function.
    void Assign(const auto& entries, auto keyOf) {
        bits_.clear();
        if (entries.empty()) return;
        const auto [least, greatest] = std::ranges::minmax_element(entries, {}, keyOf);
        first_ = std::invoke(keyOf, *least);
        bits_.resize(Place(std::invoke(keyOf, *greatest)) + 1);
        for (const auto& entry : entries) bits_[Place(std::invoke(keyOf, entry))] = true;
    }

    [[nodiscard]] bool Contains(int key) const { return Place(key) < bits_.size() && bits_[Place(key)]; }

private:
    [[nodiscard]] std::size_t Place(int key) const { return static_cast<std::size_t>(key - first_); }

    int first_ = 0;
    std::vector<bool> bits_;
};

}  // namespace battle
