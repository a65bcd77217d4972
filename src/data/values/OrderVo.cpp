/*
 * Links an order to its row and parses the row's two lists; without a row, both lists stay as they
 * were.
 */
#include "data/values/OrderVo.h"

#include "data/ItemUtl.h"
#include "data/Rows.h"

namespace data {

void OrderVo::LoadInit() {
    dicVo = Tables().OrderDicTable().GetOrderDicVoById(orderId);
    if (dicVo == nullptr) return;
    needVos = ItemUtl::ParseIteamBeans(dicVo->OrderList);
    rewardVos = ItemUtl::ParseIteamBeans(dicVo->RewardList);
}

}  // namespace data
