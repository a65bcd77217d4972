/*
 * Links an item stack to its table row and builds its display text. HasRow asks the table afresh,
 * so it gives the right answer even before LoadInit has linked dicVo.
 */
#include "data/values/ItemVo.h"

#include "data/Rows.h"
#include "data/TextUtl.h"

namespace data {

ItemVo::ItemVo(tables::ItemID id, int count) : itemId(id), num(count) {
    LoadInit();
}

ItemVo::ItemVo(const tables::ItemBean& bean) : ItemVo(bean.ItemId, bean.Num) {}

void ItemVo::LoadInit() {
    dicVo = Tables().ItemDicTable().GetItemDicVoById(itemId);
}

bool ItemVo::HasRow() const {
    return Tables().ItemDicTable().GetItemDicVoById(itemId) != nullptr;
}

std::string ItemVo::Name() const {
    return dicVo != nullptr ? dicVo->Name : "";
}

std::string ItemVo::GetSimpleDesc() const {
    return Name() + TextUtl::GetX(TextUtl::GetShortNum(num));
}

}  // namespace data
