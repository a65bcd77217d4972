#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/crowd/Body.h"

namespace engine::avoidance {

/// Bodies sorted into square cells, row by row, so that each row of a search is one run of memory.
class NeighbourGrid {
public:
    static constexpr std::size_t kMaxNeighbours = 10;

    /// Scratch space of one thread's searches.
    struct Search {
        std::vector<std::uint32_t> places;
        std::vector<std::int32_t> keys;
        std::vector<std::uint32_t> nearest;
    };

    void Rebuild(std::span<const Body> bodies);

    /// In the order of the cells. A body's position in this list is its place.
    [[nodiscard]] std::span<const Body> Bodies() const { return bodies_; }

    /// The places of a body's nearest neighbours, nearest first. Valid until `search` is used again.
    [[nodiscard]] std::span<const std::uint32_t> Nearest(std::uint32_t place, Search& search) const;

private:
    void FitCells(std::span<const Body> bodies);
    [[nodiscard]] int Column(float x) const;
    [[nodiscard]] int Row(float y) const;
    [[nodiscard]] std::size_t Collect(std::uint32_t place, float range, Search& search) const;

    Vector2 origin_{0.0F};
    float cellsPerUnit_ = 1.0F;
    int columns_ = 1;
    int rows_ = 1;
    std::vector<std::uint32_t> cellOfBody_;
    std::vector<std::uint32_t> cellStarts_;  ///< The first place of each cell, and then the number of bodies.
    std::vector<Body> bodies_;
    std::vector<Vector2> positions_;  ///< Those of `bodies_`, packed for the search.
};

}  // namespace engine::avoidance
