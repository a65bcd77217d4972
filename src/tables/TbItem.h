#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tables/Table.h"
#include "tables/ids/EQuality.h"

namespace tables {
namespace item {

struct ItemExchange {
    int Id = 0;
    int Num = 0;

    static constexpr std::string_view kSchemaName = "item.ItemExchange";
    static void Describe(auto& field) {
        field("id", &ItemExchange::Id);
        field("num", &ItemExchange::Num);
    }
};

/// A sample row that shows the rarer kinds of field: an optional number, a nested bean and a reference.
struct Item {
    int Id = 0;
    std::string Name;
    std::string Desc;
    int Price = 0;
    int UpgradeToItemId = 0;
    std::optional<std::int64_t> ExpireTime;
    bool BatchUseable = false;
    EQuality Quality{};
    ItemExchange ExchangeStream;
    std::vector<ItemExchange> ExchangeList;
    ItemExchange ExchangeColumn;

    const Item* UpgradeToItemId_Ref = nullptr;  ///< Set by Resolve; null when no row has that id.

    void Resolve(const TableMap& tables);

    static constexpr std::string_view kSchemaName = "item.Item";
    static void Describe(auto& field) {
        field("id", &Item::Id);
        field("name", &Item::Name);
        field("desc", &Item::Desc);
        field("price", &Item::Price);
        field("upgrade_to_item_id", &Item::UpgradeToItemId);
        field("expire_time", &Item::ExpireTime);
        field("batch_useable", &Item::BatchUseable);
        field("quality", &Item::Quality);
        field("exchange_stream", &Item::ExchangeStream);
        field("exchange_list", &Item::ExchangeList);
        field("exchange_column", &Item::ExchangeColumn);
    }
};

}  // namespace item

/// The schema's sample table.
class TbItem : public Table<item::Item> {
public:
    static constexpr std::string_view kName = "item.TbItem";
    using Table::Table;
};

}  // namespace tables
