#pragma once

#include <array>
#include <span>
#include <vector>

#include "battle/records/EcsUnitVo.h"

namespace battle {

/// The field cut into squares of 5 by 5, for finding enemies. Searches go through rings of cells around a centre;
/// among equals the earlier ring, then cell, then place in the force's list wins. It is filled anew every frame and
/// does not own its units.
class EcsFightGridContainer {
public:
    static constexpr int gridSize = 5;

    /// `rect` is (least x, least z, greatest x, greatest z).
    explicit EcsFightGridContainer(engine::Vector4 rect);

    /// Column + row * `columnNum`. What lies outside the field counts in the cells of its border.
    [[nodiscard]] int GetIndex(engine::Vector3 position) const;
    void ClearGridInfo();
    void UpdateGridInfo(const std::vector<UnitPtr>& ecsUnitVos);
    /// The cells on the border of the `X` by `X` square around a cell, row by row, as far as the grid has them.
    void GetGridIndexListXxXOutside(int gridIndex, int X, std::vector<int>& gridList) const;

    /// The nearest living enemy of the innermost ring that has one within `range`.
    [[nodiscard]] EcsUnitVo* GetNearestEnemyInRange(const EcsUnitVo& ecsUnitVo, float range);
    /// The farthest of the outermost ring that has one; never one on the very same spot.
    [[nodiscard]] EcsUnitVo* GetFarthestEnemyInAttackRange(const EcsUnitVo& ecsUnitVo, float range);
    /// At most `targetNum` living units of a force within `range`, drawn at random when more are found. The search
    /// ends with the first ring that holds a unit out of range. The result lasts until the next call.
    [[nodiscard]] std::span<EcsUnitVo* const> GetEnemysInRange(tables::ForceType targetForceType,
                                                               engine::Vector3 position, float range, int targetNum);

    const engine::Vector4 activeRect;
    const int offsetX;  ///< Shifts that make the least corner non-negative.
    const int offsetZ;
    const int columnNum;
    const int rowNum;
    const int maxIndex;

private:
    using Cell = std::vector<EcsUnitVo*>;

    [[nodiscard]] std::vector<Cell>& CellsOf(tables::ForceType force);
    /// The number of the outermost ring that a search of that radius visits; negative for none.
    [[nodiscard]] int LastRing(float range) const;
    [[nodiscard]] const std::vector<int>& Ring(int centre, int ring);
    template <class Better>
    [[nodiscard]] EcsUnitVo* BestInRing(const EcsUnitVo& seeker, int centre, int ring, float range, float toBeat);

    std::array<std::vector<Cell>, 2> gridDic_;  ///< Red and blue apart: a search never looks at friends.
    std::vector<int> tmpGridIndexList_;
    std::vector<EcsUnitVo*> prepareEnemyList_;
};

}  // namespace battle
