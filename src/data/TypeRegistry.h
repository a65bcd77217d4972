#pragma once

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace data {

/// One pointer for each type, in the order in which the types first came.
template <class Pointer>
class TypeRegistry {
public:
    /// Replaces an earlier entry of the type in its place.
    void Put(std::type_index type, Pointer entry) {
        for (auto& [known, held] : entries_) {
            if (known == type) {
                held = std::move(entry);
                return;
            }
        }
        entries_.emplace_back(type, std::move(entry));
    }

    /// Null for a type that was never put.
    [[nodiscard]] Pointer Find(std::type_index type) const {
        for (const auto& [known, held] : entries_) {
            if (known == type) return held;
        }
        return nullptr;
    }

    /// A copy to walk, since an entry may replace itself when it is called.
    [[nodiscard]] std::vector<Pointer> Snapshot() const {
        std::vector<Pointer> all;
        all.reserve(entries_.size());
        for (const auto& entry : entries_) all.push_back(entry.second);
        return all;
    }

private:
    std::vector<std::pair<std::type_index, Pointer>> entries_;
};

}  // namespace data
