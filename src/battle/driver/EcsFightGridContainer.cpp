/*
 * Sorts living units into cells by position, so that a search for targets looks at nearby cells
 * instead of a whole force. In each frame the grid is cleared, then filled, then searched. Every
 * search finds the cell of its centre, takes from LastRing how far to go, and walks square rings
 * of cells, checking true distances inside them. Searches share scratch lists, so they must not be
 * nested or run in parallel.
 */
#include "battle/driver/EcsFightGridContainer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include <fmt/format.h>

#include "engine/core/Instance.h"
#include "engine/core/Random.h"
#include "frame/LogUtl.h"

namespace battle {
namespace {

using engine::Vector3;

int OffsetFor(float least) {
    // A least of -50 gives a shift of 50; a least of 0 or more needs none.
    return least < 0 ? static_cast<int>(-least) : 0;
}

/// How many cells it takes to cover a length.
int CellsOver(float length) {
    return static_cast<int>(std::ceil(length / EcsFightGridContainer::gridSize));
}

float SquaredDistance(Vector3 a, Vector3 b) {
    return glm::dot(a - b, a - b);
}

/// Brings `count` units drawn at random to the front; those not yet drawn keep their order.
void DrawToFront(std::vector<EcsUnitVo*>& units, int count) {
    auto& random = engine::Instance<engine::Random>();
    for (int place = 0; place < count; ++place) {
        // The upper bound has to be exclusive, or drawn + 1 would pass the end; `count` may not
        // exceed the size. Rotating puts the drawn unit in place and moves the ones before it back
        // by one: drawing c from a, b, c, d gives c, a, b, d.
        const auto drawn = units.begin() + random.Range(place, static_cast<int>(units.size()));
        std::rotate(units.begin() + place, drawn, drawn + 1);
    }
}

}  // namespace

// The members are initialised in the order of their declaration, and each relies on earlier ones,
// so keep that order. The rectangle (-50, -20, 30, 60) gives shifts of 50 and 20, 16 columns, 16
// rows and a maxIndex of 255.
EcsFightGridContainer::EcsFightGridContainer(engine::Vector4 rect)
    : activeRect(rect),
      offsetX(OffsetFor(rect.x)),
      offsetZ(OffsetFor(rect.y)),
      columnNum(CellsOver(rect.z + static_cast<float>(offsetX))),
      rowNum(CellsOver(rect.w + static_cast<float>(offsetZ))),
      maxIndex(rowNum * columnNum - 1) {
    for (auto& cells : gridDic_) cells.resize(maxIndex + 1);
}

int EcsFightGridContainer::GetIndex(Vector3 position) const {
    const auto cellOf = [](float value, float least, float greatest, int offset) {
        // The order of the arguments matters: written so, a value that is not a number ends up at
        // `least` instead of reaching the cast.
        const float inside = std::max(least, std::min(value, greatest));
        // A point on a border belongs to the lower cell: with a shift of 50, x = 0 falls in column
        // 9 and x = 0.1 in column 10. The very least edge would give -1 and is lifted to 0.
        return std::max(CellsOver(inside + static_cast<float>(offset)) - 1, 0);
    };
    return cellOf(position.x, activeRect.x, activeRect.z, offsetX) +
           cellOf(position.z, activeRect.y, activeRect.w, offsetZ) * columnNum;
}

// Has to run before a frame's first UpdateGridInfo, which only appends; otherwise units would be
// listed twice and old pointers would linger. Clearing keeps each cell's memory for the next
// filling.
void EcsFightGridContainer::ClearGridInfo() {
    for (auto& cells : gridDic_) {
        for (Cell& cell : cells) cell.clear();
    }
}

void EcsFightGridContainer::UpdateGridInfo(const std::vector<UnitPtr>& ecsUnitVos) {
    for (const UnitPtr& unit : ecsUnitVos) {
        if (!unit->IsAlive()) continue;  // No search wants the dead.
        const Vector3 at = unit->OrcaPosition();
        const int index = GetIndex(at);
        if (index > maxIndex) {
            frame::LogUtl::LogWarning(
                fmt::format("gridIndex:{} > maxIndex:{} position:({}, {}, {})", index, maxIndex, at.x, at.y, at.z));
            return;
        }
        CellsOf(unit->forceType)[index].push_back(unit.get());
    }
}

void EcsFightGridContainer::GetGridIndexListXxXOutside(int gridIndex, int X, std::vector<int>& gridList) const {
    const int row = gridIndex / columnNum;
    const int column = gridIndex % columnNum;
    const int half = X / 2;
    gridList.clear();
    for (int r = std::max(row - half, 0); r <= std::min(row + half, rowNum - 1); ++r) {
        // For a single cell `half` is 0 and its only row takes the stride of 1, so the stride is
        // never 0. In a 3 by 3 square the middle row steps by 2, over the centre.
        const int stride = std::abs(r - row) == half ? 1 : 2 * half;  // Rows in between have only their two ends.
        for (int c = column - half; c <= column + half; c += stride) {
            if (c >= 0 && c < columnNum) gridList.push_back(c + r * columnNum);
        }
    }
}

EcsUnitVo* EcsFightGridContainer::GetNearestEnemyInRange(const EcsUnitVo& ecsUnitVo, float range) {
    constexpr float kAnyDistance = std::numeric_limits<float>::max();
    const int centre = GetIndex(ecsUnitVo.OrcaPosition());
    for (int ring = 0, last = LastRing(range); ring <= last; ++ring) {
        // The first ring with a hit decides, so an enemy 4 away in the same cell is chosen over
        // one 1 away across the border.
        if (EcsUnitVo* best = BestInRing<std::less<>>(ecsUnitVo, centre, ring, range, kAnyDistance)) return best;
    }
    return nullptr;
}

EcsUnitVo* EcsFightGridContainer::GetFarthestEnemyInAttackRange(const EcsUnitVo& ecsUnitVo, float range) {
    const int centre = GetIndex(ecsUnitVo.OrcaPosition());
    for (int ring = LastRing(range); ring >= 0; --ring) {
        if (EcsUnitVo* best = BestInRing<std::greater<>>(ecsUnitVo, centre, ring, range, 0)) return best;
    }
    return nullptr;
}

std::span<EcsUnitVo* const> EcsFightGridContainer::GetEnemysInRange(tables::ForceType targetForceType, Vector3 position,
                                                                    float range, int targetNum) {
    // CellsOf files every force but red as blue, so without this test a search for BlueBoss would
    // return blue units of any sort.
    if (targetNum <= 0 || targetForceType == tables::ForceType::BlueBoss) return {};
    const auto wanted = static_cast<std::size_t>(targetNum);
    const std::vector<Cell>& cells = CellsOf(targetForceType);
    const int centre = GetIndex(position);
    std::vector<EcsUnitVo*>& found = prepareEnemyList_;
    found.clear();

    bool sawOneTooFar = false;
    // The flag is looked at only between rings, so the rest of the current ring is still searched.
    for (int ring = 0, last = LastRing(range); ring <= last && !sawOneTooFar && found.size() < wanted; ++ring) {
        for (const int cell : Ring(centre, ring)) {
            for (EcsUnitVo* unit : cells[cell]) {
                if (!unit->IsAlive()) continue;
                if (SquaredDistance(unit->OrcaPosition(), position) <= range * range) {
                    found.push_back(unit);
                } else {
                    sawOneTooFar = true;
                }
            }
            // Checked after a whole cell, so more than wanted may be found: with 3 wanted and 2
            // found, a cell of 4 makes 6, from which 3 are drawn.
            if (found.size() >= wanted) break;
        }
    }

    if (found.size() > wanted) {
        DrawToFront(found, targetNum);
        found.resize(wanted);
    }
    return found;
}

std::vector<EcsFightGridContainer::Cell>& EcsFightGridContainer::CellsOf(tables::ForceType force) {
    return gridDic_[force == tables::ForceType::Red ? 0 : 1];
}

int EcsFightGridContainer::LastRing(float range) const {
    const auto wholeGrid = static_cast<float>(std::max(columnNum, rowNum) * gridSize);
    // Counts from the middle of a cell: a range of 12 leaves 9.5, which takes 2 rings. Limiting it
    // to the grid's size keeps the cast within int and spares rings that lie wholly outside.
    return CellsOver(std::max(-wholeGrid, std::min(range - gridSize / 2.0F, wholeGrid)));
}

const std::vector<int>& EcsFightGridContainer::Ring(int centre, int ring) {
    // Ring n is the border of a square 2n + 1 cells wide. The returned list is overwritten by the
    // next call.
    GetGridIndexListXxXOutside(centre, 2 * ring + 1, tmpGridIndexList_);
    return tmpGridIndexList_;
}

// `toBeat` is a squared distance, serving first as the caller's bound and then as the best so far.
// Both comparisons are strict, so the earlier of two equals stays, and a bound of 0 with
// std::greater leaves out a unit on the same spot.
template <class Better>
EcsUnitVo* EcsFightGridContainer::BestInRing(const EcsUnitVo& seeker, int centre, int ring, float range, float toBeat) {
    const std::vector<Cell>& cells = CellsOf(EnemyOf(seeker.forceType));
    const Vector3 from = seeker.OrcaPosition();
    EcsUnitVo* best = nullptr;
    for (const int cell : Ring(centre, ring)) {
        for (EcsUnitVo* unit : cells[cell]) {
            if (!unit->IsAlive()) continue;
            const float distance = SquaredDistance(unit->OrcaPosition(), from);
            if (distance <= range * range && Better()(distance, toBeat)) {
                toBeat = distance;
                best = unit;
            }
        }
    }
    return best;
}

}  // namespace battle
