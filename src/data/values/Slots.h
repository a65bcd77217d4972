#pragma once

namespace data {

/// What a list of general ids or of equipment keys holds for a slot that is empty.
inline constexpr int kEmptySlot = -1;

inline constexpr int kEquipSlots = 4;
inline constexpr int kFormationSlots = 5;
inline constexpr int kHookSlots = 5;

}  // namespace data
