/*
 * Points an item at its upgrade's row, found through the table map.
 */
#include "tables/TbItem.h"

namespace tables {

void item::Item::Resolve(const TableMap& tables) {
    UpgradeToItemId_Ref = std::any_cast<const TbItem*>(tables.at(TbItem::kName))->GetOrDefault(UpgradeToItemId);
}

}  // namespace tables
