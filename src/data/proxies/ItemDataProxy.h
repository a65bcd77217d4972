#pragma once

#include <memory>

#include "data/files/SaveFiles.h"
#include "data/proxies/IDataProxy.h"
#include "data/values/ItemVo.h"
#include "frame/Singleton.h"
#include "frame/notices/INotice.h"

namespace data {

/// The bag of item stacks. Every gain and every payment of the game goes through `AddItem`.
class ItemDataProxy : public frame::Singleton<ItemDataProxy>, public IDataProxy, public frame::INotice {
public:
    void Init() override;
    void Run() override;

    /// Changes a stack, which stays between 0 and the 32-bit limit, and sends ITEM_NUM_CHANGE (`ItemID`, the new count)
    /// even if the count is as it was.
    void AddItem(tables::ItemID itemId, int num);
    void AddItem(const ItemPtr& itemVo) { AddItem(itemVo->itemId, itemVo->num); }
    void AddItems(const ItemList& itemVos);
    /// Paying does not look at the balance: ask `HasEnoughItems` first.
    void PayItem(tables::ItemID itemId, int num);
    void PayItem(const ItemPtr& itemVo) { PayItem(itemVo->itemId, itemVo->num); }
    void PayItems(const ItemList& itemVos);
    /// Pays all of the cost, or none of it when `HasEnoughItems` says no.
    bool TryPayItems(const ItemList& itemVos, bool isPopAlert);

    [[nodiscard]] int GetItemNum(tables::ItemID itemId) const;
    [[nodiscard]] bool HasEnoughItem(tables::ItemID itemId, int itemNum) const { return GetItemNum(itemId) >= itemNum; }
    /// With `isPopAlert`, a toast names the item that is short.
    [[nodiscard]] bool HasEnoughItem(const ItemPtr& itemVo, bool isPopAlert) const;
    /// Stops at the first item that is short.
    [[nodiscard]] bool HasEnoughItems(const ItemList& itemVos, bool isPopAlert) const;
    /// Land ever gained.
    [[nodiscard]] int AllLand() const { return itemFile_->allLand; }

    /// These give the bag's own stacks, in stored order, those paid down to 0 among them.
    [[nodiscard]] ItemList GetItemsByItemType(tables::ItemType itemType) const;
    /// Tokens and fragments.
    [[nodiscard]] ItemList GetParts() const;
    [[nodiscard]] ItemList GetCanSellItems() const;
    [[nodiscard]] ItemList GetStorageItems() const { return GetItemsByItemType(tables::ItemType::STORAGE); }

private:
    void MonthChange();

    std::shared_ptr<ItemFile> itemFile_ = std::make_shared<ItemFile>();
    int tradeNumConfig_ = 0;
};

}  // namespace data
