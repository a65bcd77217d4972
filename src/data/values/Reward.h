#pragma once

#include <variant>
#include <vector>

#include "data/values/Fwd.h"

namespace tables {
struct EquipDicVo;
}

namespace data {

/// Something that a recruit or a level gives. An equipment row stands for a piece that is rolled when it is taken.
using Reward = std::variant<GeneralPtr, ItemPtr, EquipPtr, const tables::EquipDicVo*>;
using RewardList = std::vector<Reward>;

}  // namespace data
