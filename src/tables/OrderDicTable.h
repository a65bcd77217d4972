/*
 * Describes trade orders and the table that holds them. Describe pairs column names with members,
 * and the generic readers and writers walk those pairs, so loading, JSON output and debug text
 * need no code of their own here. The table inherits its loading constructor and its map by Id
 * from Table.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tables/ItemBean.h"
#include "tables/Table.h"
#include "tables/ids/ItemID.h"

namespace tables {

/// A chance of an extra reward.
struct DropBean {
    int Percent = 0;
    ItemID Id{};
    int Num = 0;

    static constexpr std::string_view kSchemaName = "item.DropBean";
    // A member without a line here is never read and keeps its default.
    static void Describe(auto& field) {
        field("percent", &DropBean::Percent);
        field("id", &DropBean::Id);
        field("num", &DropBean::Num);
    }
};

/// Items to hand in for a reward.
struct OrderDicVo {
    int Id = 0;
    std::string Name;
    int Unlock = 0;
    int Time = 0;
    std::vector<ItemBean> OrderList;
    std::vector<ItemBean> RewardList;
    std::string DropDesc;
    std::vector<DropBean> DropList;
    std::vector<DropBean> DropList2;

    static constexpr std::string_view kSchemaName = "OrderDicVo";
    static void Describe(auto& field) {
        field("id", &OrderDicVo::Id);
        field("name", &OrderDicVo::Name);
        field("unlock", &OrderDicVo::Unlock);
        field("time", &OrderDicVo::Time);
        field("orderList", &OrderDicVo::OrderList);
        field("rewardList", &OrderDicVo::RewardList);
        field("dropDesc", &OrderDicVo::DropDesc);
        field("dropList", &OrderDicVo::DropList);
        field("dropList2", &OrderDicVo::DropList2);
    }
};

/// The trade orders.
class OrderDicTable : public Table<OrderDicVo> {
public:
    // Also the table's key in TableMap; FileName lowercases it to "orderdictable".
    static constexpr std::string_view kName = "OrderDicTable";
    using Table::Table;

    [[nodiscard]] const OrderDicVo* GetOrderDicVoById(int orderId) const;
};

}  // namespace tables
