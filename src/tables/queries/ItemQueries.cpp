/*
 * Finds items, equipment, suits, siege weapons, orders and searches. Single rows are fetched by
 * the key of their table, and lists are filtered on a column such as type or quality. None of
 * these queries keeps state between calls.
 */
#include "tables/BigWeaponDicTable.h"
#include "tables/EquipDicTable.h"
#include "tables/EquipSuitDicTable.h"
#include "tables/ItemDicTable.h"
#include "tables/OrderDicTable.h"
#include "tables/SearchDicTable.h"

namespace tables {

const ItemDicVo* ItemDicTable::GetItemDicVoById(ItemID id) const {
    return GetOrDefault(id);
}

ItemDicTable::Rows ItemDicTable::GetItemDicVoByType(ItemType itemType) const {
    return All([&](const Record& row) { return row.ItemType == itemType; });
}

// The Sell flag alone is not enough: a fragment marked for sale is still left out, because only
// resources and products pass. ItemType:: names the enum here, while the column of the same name
// is reached through row.
ItemDicTable::Rows ItemDicTable::GetCanSellItems() const {
    return All([](const Record& row) {
        return row.Sell && (row.ItemType == ItemType::ZIYUAN || row.ItemType == ItemType::PRODUCT);
    });
}

const EquipDicVo* EquipDicTable::GetEquipDicVoByEquipId(int equipId) const {
    return GetOrDefault(equipId);
}

// Matches one exact grade, so better equipment is not included.
EquipDicTable::Rows EquipDicTable::GetEquipDicVoByQuality(int quality) const {
    return All([&](const Record& row) { return row.Quality == quality; });
}

EquipDicTable::Rows EquipDicTable::GetEquipDicVoByEquipType(EquipType equipType) const {
    return All([&](const Record& row) { return row.EquipType == equipType; });
}

// SuitId::None gets no special case and is looked up like the other ids.
const EquipSuitDicVo* EquipSuitDicTable::GetEquipSuitDicVoBySuitId(SuitId suitId) const {
    return GetOrDefault(suitId);
}

const BigWeaponDicVo* BigWeaponDicTable::GetBigWeaponDicVoById(BigWeaponId bigWeaponId) const {
    return GetOrDefault(bigWeaponId);
}

const OrderDicVo* OrderDicTable::GetOrderDicVoById(int orderId) const {
    return GetOrDefault(orderId);
}

const SearchDicVo* SearchDicTable::GetSearchDicVoById(int searchId) const {
    return GetOrDefault(searchId);
}

}  // namespace tables
