#pragma once

#include <string>
#include <string_view>

#include "tables/Table.h"
#include "tables/ids/ItemID.h"
#include "tables/ids/ItemType.h"

namespace tables {

/// A kind of item.
struct ItemDicVo {
    ItemID Id{};
    std::string Name;
    std::string Desc;
    tables::ItemType ItemType{};
    bool Sell = false;
    int Quality = 0;  ///< From 1.
    int Price = 0;
    std::string Icon;  ///< An item of the common UI package.

    static constexpr std::string_view kSchemaName = "ItemDicVo";
    static void Describe(auto& field) {
        field("id", &ItemDicVo::Id);
        field("name", &ItemDicVo::Name);
        field("desc", &ItemDicVo::Desc);
        field("itemType", &ItemDicVo::ItemType);
        field("sell", &ItemDicVo::Sell);
        field("quality", &ItemDicVo::Quality);
        field("price", &ItemDicVo::Price);
        field("icon", &ItemDicVo::Icon);
    }
};

/// Everything the player can own and count.
class ItemDicTable : public Table<ItemDicVo> {
public:
    static constexpr std::string_view kName = "ItemDicTable";
    using Table::Table;

    [[nodiscard]] const ItemDicVo* GetItemDicVoById(ItemID id) const;
    [[nodiscard]] Rows GetItemDicVoByType(ItemType itemType) const;
    /// Resources and products that are marked for sale.
    [[nodiscard]] Rows GetCanSellItems() const;
};

}  // namespace tables
