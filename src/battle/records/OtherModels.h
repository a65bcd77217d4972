#pragma once

/// Places in the scene's list of other models: the boxes and the projectiles.
namespace battle::other_model {

inline constexpr int kChest = 0;
inline constexpr int kCoin = 1;
inline constexpr int kArrow = 3;
inline constexpr int kShell = 4;
inline constexpr int kMagic = 5;
inline constexpr int kFireArrow = 6;
inline constexpr int kFirstBuff = 8;  ///< The four field buffs follow in the order of their ids.

}  // namespace battle::other_model
