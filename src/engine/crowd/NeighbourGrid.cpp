#include "engine/crowd/NeighbourGrid.h"

#include <algorithm>
#include <array>
#include <bit>
#include <numeric>

namespace engine::avoidance {
namespace {

constexpr float kCellSize = 1.0F;
constexpr float kMaxCellsPerSide = 256.0F;  ///< A crowd that spreads further gets larger cells.

/// In a packed crowd a search of this many body radii finds enough neighbours; it is widened where it does not.
constexpr float kFirstRangeInRadii = 4.0F;
constexpr float kRangeGrowth = 1.6F;

/// Up to this many candidates are ordered by counting, which vectorises and has no branches to mispredict.
constexpr std::size_t kCountingLimit = 32;

int CellAlong(float offset, int cells) {
    // In this order of arguments a NaN gives 0.
    return static_cast<int>(std::min(std::max(0.0F, offset), static_cast<float>(cells - 1)));
}

void OrderByCounting(NeighbourGrid::Search& search, std::size_t count) {
    // The low bits of a key make way for the candidate's number, so that no two are equal.
    std::array<std::int32_t, kCountingLimit> keys{};
    constexpr auto kNumberBits = static_cast<std::int32_t>(kCountingLimit - 1);
    for (std::size_t i = 0; i < count; ++i) keys[i] = (search.keys[i] & ~kNumberBits) | static_cast<std::int32_t>(i);

    // Four at a time, which one vector register holds.
    constexpr std::size_t kLanes = 4;
    std::array<std::uint32_t, kCountingLimit> ranks{};
    for (std::size_t first = 0; first < count; first += kLanes) {
        std::array<std::uint32_t, kLanes> lanes{};
        for (std::size_t i = 0; i < count; ++i) {
            for (std::size_t j = 0; j < kLanes; ++j) lanes[j] += keys[i] < keys[first + j] ? 1U : 0U;
        }
        std::ranges::copy(lanes, &ranks[first]);
    }
    for (std::size_t i = 0; i < count; ++i) search.nearest[ranks[i]] = search.places[i];
}

void OrderBySorting(NeighbourGrid::Search& search, std::size_t count) {
    const std::span order = std::span(search.nearest).first(count);
    std::iota(order.begin(), order.end(), 0U);
    std::ranges::partial_sort(order, order.begin() + NeighbourGrid::kMaxNeighbours, {},
                              [&](std::uint32_t i) { return std::pair(search.keys[i], i); });
    for (std::uint32_t& entry : order.first(NeighbourGrid::kMaxNeighbours)) entry = search.places[entry];
}

}  // namespace

int NeighbourGrid::Column(float x) const {
    return CellAlong((x - origin_.x) * cellsPerUnit_, columns_);
}

int NeighbourGrid::Row(float y) const {
    return CellAlong((y - origin_.y) * cellsPerUnit_, rows_);
}

void NeighbourGrid::FitCells(std::span<const Body> bodies) {
    Vector2 min = bodies.empty() ? Vector2(0.0F) : bodies.front().position;
    Vector2 max = min;
    for (const Body& body : bodies) {
        min = glm::min(min, body.position);
        max = glm::max(max, body.position);
    }
    const Vector2 size = max - min;
    origin_ = min;
    cellsPerUnit_ = 1.0F / std::max(kCellSize, std::max(size.x, size.y) / kMaxCellsPerSide);
    columns_ = CellAlong(size.x * cellsPerUnit_, static_cast<int>(kMaxCellsPerSide)) + 1;
    rows_ = CellAlong(size.y * cellsPerUnit_, static_cast<int>(kMaxCellsPerSide)) + 1;
}

// A counting sort. Filling each cell from its end with the bodies taken backwards keeps their order.
void NeighbourGrid::Rebuild(std::span<const Body> bodies) {
    FitCells(bodies);
    cellStarts_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_) + 1, 0);
    cellOfBody_.resize(bodies.size());
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        const Vector2 position = bodies[i].position;
        cellOfBody_[i] = static_cast<std::uint32_t>(Row(position.y) * columns_ + Column(position.x));
        ++cellStarts_[cellOfBody_[i]];
    }
    std::partial_sum(cellStarts_.begin(), cellStarts_.end(), cellStarts_.begin());

    bodies_.resize(bodies.size());
    positions_.resize(bodies.size());
    for (std::size_t i = bodies.size(); i-- > 0;) {
        const std::uint32_t place = --cellStarts_[cellOfBody_[i]];
        bodies_[place] = bodies[i];
        positions_[place] = bodies[i].position;
    }
}

std::size_t NeighbourGrid::Collect(std::uint32_t place, float range, Search& search) const {
    const Vector2 centre = positions_[place];
    const int firstColumn = Column(centre.x - range);
    const int lastColumn = Column(centre.x + range);
    const int lastRow = Row(centre.y + range);

    std::size_t count = 0;
    for (int row = Row(centre.y - range); row <= lastRow; ++row) {
        const std::uint32_t begin = cellStarts_[row * columns_ + firstColumn];
        const std::uint32_t end = cellStarts_[row * columns_ + lastColumn + 1];
        if (const std::size_t needed = count + (end - begin); search.places.size() < needed) {
            search.places.resize(needed * 2);
            search.keys.resize(needed * 2);
            search.nearest.resize(needed * 2);
        }
        for (std::uint32_t other = begin; other < end; ++other) {
            const Vector2 offset = positions_[other] - centre;
            const float distanceSquared = Dot(offset, offset);
            // Written always and kept only when in range. The bits of positive floats order as the floats do.
            search.places[count] = other;
            search.keys[count] = std::bit_cast<std::int32_t>(distanceSquared);
            count +=
                static_cast<std::size_t>(distanceSquared < range * range) & static_cast<std::size_t>(other != place);
        }
    }
    return count;
}

std::span<const std::uint32_t> NeighbourGrid::Nearest(std::uint32_t place, Search& search) const {
    const Body& body = bodies_[place];
    float range = std::min(std::max(body.radius * kFirstRangeInRadii, kCellSize), body.neighbourDistance);
    std::size_t count = Collect(place, range, search);
    while (count < kMaxNeighbours && range < body.neighbourDistance) {
        range = std::min(range * kRangeGrowth, body.neighbourDistance);
        count = Collect(place, range, search);
    }

    if (count <= kCountingLimit) {
        OrderByCounting(search, count);
    } else {
        OrderBySorting(search, count);
    }
    return std::span(search.nearest).first(std::min(count, kMaxNeighbours));
}

}  // namespace engine::avoidance
