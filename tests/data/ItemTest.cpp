/*
 * Checks the item bag and the helpers that turn table entries and reward texts into stacks. The
 * bag tests change counts through Items() and read them back through notices, filtered lists and
 * toasts, while the ItemUtl tests compare the text of the resulting stacks. Counts and grown costs
 * stop at the int limit instead of wrapping.
 */
#include "data/ItemUtl.h"
#include "data/SampleGame.h"
#include "data/values/OrderVo.h"

namespace test {
namespace {

using ItemRules = SampleGame;
using enum ItemID;

TEST_F(ItemRules, CountsStayBetweenZeroAndTheLimitAndEveryCallIsAnnounced) {
    NoticeLog<ItemID, int> changes(NoticeEvent::ITEM_NUM_CHANGE);
    Items().AddItem(COIN, 5);
    Items().AddItem(COIN, 0);
    Items().PayItem(COIN, 7);
    Items().PayItem(WOOD, 1);
    Items().AddItems({Stack(LAND, kMaxInt - 1), Stack(LAND, 5)});
    Items().PayItem(LAND, kMaxInt);
    Items().AddItem(ItemID{404}, 1);
    // Adding 0 and paying from an empty stack are announced too, but the unknown item is not; it
    // leaves a log line instead.
    EXPECT_THAT(changes.Take(),
                ElementsAre(FieldsAre(COIN, 5), FieldsAre(COIN, 5), FieldsAre(COIN, 0), FieldsAre(WOOD, 0),
                            FieldsAre(LAND, kMaxInt - 1), FieldsAre(LAND, kMaxInt), FieldsAre(LAND, 0)));
    // The land just paid away still counts here, so this is a sum of gains and not the current
    // stock.
    EXPECT_EQ(Items().AllLand(), kMaxInt);
    EXPECT_THAT(logLines, ElementsAre(HasSubstr("item 404")));
}

TEST_F(ItemRules, OnlyTheFirstShortItemIsNamedAndOnlyWhenAsked) {
    Items().AddItem(COIN, 5);
    const ItemList cost{Stack(COIN, 5), Stack(WOOD, 1), Stack(STONE, 1)};
    EXPECT_TRUE(Items().HasEnoughItems({}, true));
    EXPECT_FALSE(Items().HasEnoughItems(cost, false));
    EXPECT_FALSE(Items().TryPayItems(cost, true));
    EXPECT_THAT(toasts, ElementsAre(Toast{LanID::ID_1010002, {"Wood"}}));
    // The coins alone would have sufficed, yet they are untouched: a list is paid whole or not at
    // all.
    EXPECT_EQ(Items().GetItemNum(COIN), 5);
}

TEST_F(ItemRules, ListsFilterTheBagInStoredOrder) {
    for (const ItemID id : {kFragment, STONE, ID_104, COIN, LINGPAI, WOOD}) Items().AddItem(id, 1);
    EXPECT_EQ(ItemUtl::GetItemsDesc(Items().GetParts()), " Fragment x1 Token x1");
    // The token is marked for sale in its row but still does not appear here.
    EXPECT_EQ(ItemUtl::GetItemsDesc(Items().GetCanSellItems()), " Stone x1 Wood x1");
    EXPECT_EQ(ItemUtl::GetItemsDesc(Items().GetStorageItems()), " Scroll x1");
}

TEST_F(ItemRules, AMonthGivesOnePassAndResetsTheTradesAlsoAfterANewGame) {
    // The proxies reload here, and the single pass and single reset below show that the month is
    // still handled exactly once.
    NewGame();
    NoticeLog<> resets(NoticeEvent::TRADE_NUM_RESET);
    Files().GetFile<ItemFile>()->tradeNum = 4;
    Send(NoticeEvent::TIME_ONE_MONTH);
    EXPECT_EQ(Items().GetItemNum(ID_21), 1);
    EXPECT_EQ(Files().GetFile<ItemFile>()->tradeNum, 0);
    EXPECT_THAT(resets.Take(), SizeIs(1));
}

TEST_F(ItemRules, CostsGrowByItemAndSaturate) {
    const auto cost = [](int level) {
        return ItemUtl::GetItemsDesc(
            ItemUtl::ParseCondition({{COIN, 100}, {WOOD, 50}}, {{STONE, 9}, {COIN, 20}}, level));
    };
    // Level 1 is the base price, so level 3 adds two steps, 100 + 2 x 20, and level 0 takes one
    // off. Stone has a step but no base and is dropped.
    EXPECT_EQ(cost(3), " Coin x140 Wood x50");
    EXPECT_EQ(cost(0), " Coin x80 Wood x50");
    EXPECT_EQ(cost(200'000'000), " Coin x2147483647 Wood x50");
    EXPECT_EQ(ItemUtl::ParseCondition(ItemBean{COIN, 100}, nullptr, 5)->num, 100);
}

TEST_F(ItemRules, RewardTextsAndOrdersBecomeStacks) {
    EXPECT_EQ(ItemUtl::ParseReward("2:123456")->GetSimpleDesc(), "Coinx12W");
    // Blanks, a plus sign and a further part are accepted; the list below shows what is refused,
    // such as a fraction or a number above the int limit.
    EXPECT_EQ(ItemUtl::ParseReward("5: +3:ignored")->GetSimpleDesc(), "Woodx3");
    for (const char* bad : {"", "2", "2:", "a:1", "2:1.5", "2:3000000000"}) {
        EXPECT_THROW(std::ignore = ItemUtl::ParseReward(bad), engine::Error) << bad;
    }

    OrderVo order;
    order.orderId = 1;
    order.LoadInit();
    EXPECT_EQ(ItemUtl::GetItemsDesc(order.needVos) + ItemUtl::GetItemsDesc(order.rewardVos), " Wood x3 Coin x9");
}

}  // namespace
}  // namespace test
