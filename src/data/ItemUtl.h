#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/values/ItemVo.h"

namespace data {

/// Turns the costs and rewards of the tables into stacks.
namespace ItemUtl {

[[nodiscard]] ItemList ParseIteamBeans(const std::vector<tables::ItemBean>& itemBeans);
/// The cost of `level`: the base count at level 1, and `addBean`'s count (if there is one) more for each further level.
[[nodiscard]] ItemPtr ParseCondition(const tables::ItemBean& baseBean, const tables::ItemBean* addBean, int level);
/// The same for each base bean, which grows by the first `addBean` of its item.
[[nodiscard]] ItemList ParseCondition(const std::vector<tables::ItemBean>& baseBean,
                                      const std::vector<tables::ItemBean>& addBean, int level);
/// Reads an item id and a count, as "2:100". Throws for anything else.
[[nodiscard]] ItemPtr ParseReward(std::string_view rewardStr);
/// " Wood x3 Stone x12".
[[nodiscard]] std::string GetItemsDesc(const ItemList& itemVos);

}  // namespace ItemUtl

}  // namespace data
