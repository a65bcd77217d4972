#pragma once

#include <string_view>

#include "tables/ids/ItemID.h"

namespace tables {

/// So many of one item: the entry of every cost and reward.
struct ItemBean {
    ItemID ItemId{};
    int Num = 0;

    static constexpr std::string_view kSchemaName = "item.ItemBean";
    static void Describe(auto& field) {
        field("itemId", &ItemBean::ItemId);
        field("num", &ItemBean::Num);
    }
};

}  // namespace tables
