#pragma once

#include "data/values/Fwd.h"
#include "data/values/IDataVo.h"
#include "tables/OrderDicTable.h"

namespace data {

enum class OrderState { Wait = 0, Runing = 1 };

/// A trade order: goods asked for, and what they bring.
struct OrderVo final : IDataVo {
    OrderState state = OrderState::Wait;
    int keyId = 0;
    int orderId = 0;
    int lastTime = 0;  ///< When it appeared, or began to run.
    const tables::OrderDicVo* dicVo = nullptr;
    ItemList needVos;
    ItemList rewardVos;
    ItemList specialRewardVos;

    void LoadInit() override;
    void ResetSpawnTime(int time) { lastTime = time; }
    void ResetRunningTime(int time) { lastTime = time; }
};

}  // namespace data
