#pragma once

#include <string>

#include "data/values/Fwd.h"
#include "data/values/IDataVo.h"
#include "tables/ItemBean.h"
#include "tables/ItemDicTable.h"

namespace data {

/// A stack of one item: in the bag, in a reward or in a cost.
struct ItemVo final : IDataVo {
    tables::ItemID itemId{};
    int num = 0;
    const tables::ItemDicVo* dicVo = nullptr;

    ItemVo() = default;
    /// Links the row at once.
    ItemVo(tables::ItemID id, int count);
    explicit ItemVo(const tables::ItemBean& bean);

    void LoadInit() override;
    [[nodiscard]] bool HasRow() const;

    /// The row's name; empty without a row.
    [[nodiscard]] std::string Name() const;
    /// The name and the short count, as "Woodx12".
    [[nodiscard]] std::string GetSimpleDesc() const;

    static void Describe(auto& field) {
        field("itemId", &ItemVo::itemId);
        field("num", &ItemVo::num);
    }
};

}  // namespace data
