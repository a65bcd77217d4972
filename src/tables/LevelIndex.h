#pragma once

#include <unordered_map>
#include <vector>

namespace tables {

/// The level rows of each general or technology, in file order, so that a lookup walks only its owner's few rows.
template <class Owner, class Row>
class LevelIndex {
public:
    void Add(Owner owner, const Row& row) { rows_[owner].push_back(&row); }

    [[nodiscard]] std::vector<const Row*> Of(Owner owner) const {
        const auto found = rows_.find(owner);
        return found != rows_.end() ? found->second : std::vector<const Row*>();
    }

    /// The owner's first row of that level, or null.
    [[nodiscard]] const Row* Find(Owner owner, int level) const {
        const auto found = rows_.find(owner);
        if (found == rows_.end()) return nullptr;
        for (const Row* row : found->second) {
            if (row->Level == level) return row;
        }
        return nullptr;
    }

private:
    std::unordered_map<Owner, std::vector<const Row*>> rows_;
};

}  // namespace tables
