/*
 * Keeps the item stacks of the save document and answers what the player owns and can afford.
 * Gains and payments both end in `AddItem`, which finds or creates the stack, limits the count and
 * sends the notice by which other proxies follow the bag. `Init` must run first, since it takes
 * the live document that the other methods work on.
 */
#include "data/proxies/ItemDataProxy.h"

#include <algorithm>

#include "data/Lists.h"
#include "data/Neighbours.h"
#include "data/Rows.h"
#include "data/Saturate.h"
#include "data/proxies/DataProxyExtension.h"
#include "tables/ConfigUtl.h"

namespace data {

namespace NoticeEvent = frame::NoticeEvent;
using tables::ItemID;
using tables::ItemType;

namespace {

constexpr auto kMonthlyGift = ItemID::ID_21;
constexpr auto kTradesPerMonth = tables::ConfigId::ID_20;
constexpr auto kShortOfItemText = tables::LanID::ID_1010002;

}  // namespace

void ItemDataProxy::Init() {
    itemFile_ = DataProxyExtension::GetFileData<ItemFile>();
    for (const ItemPtr& stack : itemFile_->itemVoList) {
        // Negative counts from the document are raised to 0, the lower bound that `AddItem` keeps
        // from then on.
        LiftToZero(stack->num);
        stack->LoadInit();
    }
    LiftToZero(itemFile_->allLand, itemFile_->tradeNum);
    tradeNumConfig_ = tables::ConfigUtl::GetConfig<int>(kTradesPerMonth);
}

void ItemDataProxy::Run() {
    RegistNotice(true, NoticeEvent::TIME_ONE_MONTH, this, &ItemDataProxy::MonthChange);
}

void ItemDataProxy::MonthChange() {
    AddItem(kMonthlyGift, 1);
    // Reset before the notice, so that listeners already read 0.
    itemFile_->tradeNum = 0;
    SendNotice(NoticeEvent::TRADE_NUM_RESET);
}

void ItemDataProxy::AddItem(ItemID itemId, int num) {
    ItemPtr stack = FindBy(itemFile_->itemVoList, &ItemVo::itemId, itemId);
    if (!stack) {
        stack = std::make_shared<ItemVo>(itemId, 0);
        // An id without a row gets no stack, because the filters below read `dicVo` without a null
        // check.
        if (stack->dicVo == nullptr) return LogUnknown("item", itemId);
        itemFile_->itemVoList.push_back(stack);
    }
    // Paying 5 from a stack of 3 gives -2, which becomes 0. An item not owned before gets a stack
    // even when `num` is 0 or negative.
    const int count = std::max(SaturatingAdd(stack->num, num), 0);
    stack->num = count;
    // Payments are left out, so this total does not fall when land is spent.
    if (num > 0 && itemId == ItemID::LAND) itemFile_->allLand = SaturatingAdd(itemFile_->allLand, num);
    // Sends the local count, so the notice reports this change. It comes last because listeners
    // may read the bag or call `AddItem` again.
    SendNotice(NoticeEvent::ITEM_NUM_CHANGE, itemId, count);
}

void ItemDataProxy::AddItems(const ItemList& itemVos) {
    for (const ItemPtr& item : itemVos) AddItem(item);
}

void ItemDataProxy::PayItem(ItemID itemId, int num) {
    // Widened to 64 bits before the sign changes: the lowest `int` has no positive counterpart,
    // and `Saturate` brings the result back into range.
    AddItem(itemId, Saturate(-std::int64_t{num}));
}

void ItemDataProxy::PayItems(const ItemList& itemVos) {
    for (const ItemPtr& item : itemVos) PayItem(item);
}

bool ItemDataProxy::TryPayItems(const ItemList& itemVos, bool isPopAlert) {
    // The whole list is checked before the first payment, so a shortage leaves every stack
    // untouched. An empty cost passes and pays nothing.
    if (!HasEnoughItems(itemVos, isPopAlert)) return false;
    PayItems(itemVos);
    return true;
}

int ItemDataProxy::GetItemNum(ItemID itemId) const {
    const ItemPtr stack = FindBy(itemFile_->itemVoList, &ItemVo::itemId, itemId);
    // An item never owned and a stack paid down to 0 give the same answer.
    return stack ? stack->num : 0;
}

bool ItemDataProxy::HasEnoughItem(const ItemPtr& itemVo, bool isPopAlert) const {
    const bool isEnough = HasEnoughItem(itemVo->itemId, itemVo->num);
    if (!isEnough && isPopAlert) ShowToast(kShortOfItemText, {itemVo->Name()});
    return isEnough;
}

bool ItemDataProxy::HasEnoughItems(const ItemList& itemVos, bool isPopAlert) const {
    return std::ranges::all_of(itemVos, [&](const ItemPtr& item) { return HasEnoughItem(item, isPopAlert); });
}

ItemList ItemDataProxy::GetItemsByItemType(ItemType itemType) const {
    return Filter(itemFile_->itemVoList, [&](const ItemVo& stack) { return stack.dicVo->ItemType == itemType; });
}

ItemList ItemDataProxy::GetParts() const {
    return Filter(itemFile_->itemVoList, [](const ItemVo& stack) {
        return stack.dicVo->ItemType == ItemType::LINGPAI || stack.dicVo->ItemType == ItemType::SUIPIAN;
    });
}

ItemList ItemDataProxy::GetCanSellItems() const {
    return Filter(itemFile_->itemVoList, [](const ItemVo& stack) {
        const tables::ItemDicVo& row = *stack.dicVo;
        // Both conditions are needed: an item marked for sale but of another type is not listed.
        return row.Sell && (row.ItemType == ItemType::ZIYUAN || row.ItemType == ItemType::PRODUCT);
    });
}

}  // namespace data
