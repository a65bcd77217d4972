/*
 * Places the shell's shared widgets on a stage one at a time, changes the data behind them and
 * reads back text, controller page, visibility and the calls that reach a subscriber. A widget
 * usually goes through several states in one test, so whatever an earlier state leaves behind
 * would spoil a later expectation. ChooserTest does the same for the panel that picks a general,
 * keeping one panel across its Choose calls so that reopening is covered too.
 */
#include "battle/driver/EcsFightManager.h"
#include "data/proxies/EquipDataProxy.h"
#include "data/proxies/FightDataProxy.h"
#include "data/proxies/TimeDataProxy.h"
#include "frame/notices/NoticeEvent.h"
#include "shell/common/UI_ComEquipRender.h"
#include "shell/common/UI_ComGeneralChoosePanel.h"
#include "shell/common/UI_ComGeneralEquipRender.h"
#include "shell/common/UI_ComItemBar.h"
#include "shell/common/UI_ComItemCostRender.h"
#include "shell/common/UI_ComRewardRender.h"
#include "shell/common/UI_ComTimeBar.h"
#include "shell/common/UI_ComTips.h"
#include "support/WidgetTest.h"

namespace shell {
namespace {

using tables::ItemID;
using test::WidgetTest;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Generals of the qualities 2, 3 and 4.
constexpr int kGuanPing = 1;
constexpr int kXuChu = 10;
constexpr int kLiuBei = 14;
constexpr int kGildedHelm = 213007;

/// An object whose methods compare equal from one subscription to the next.
struct Screen : engine::Trackable {
    // Keeps the arguments in order, null included, so a test can count the calls as well as
    // compare them.
    std::vector<data::GeneralPtr> clicked;
    void OnCard(const data::GeneralPtr& general) { clicked.push_back(general); }
};

TEST_F(WidgetTest, ACounterFollowsItsItemOnlyWhileItIsShown) {
    auto& bar = Place<UI_ComItemBar>();
    bar.Show();
    Own(ItemID::COIN, 7);
    Tap(bar.img_Icon);
    EXPECT_EQ(bar.txt_Num->Text(), "0") << "It is not bound yet.";
    EXPECT_THAT(On(ModuleLayerType::window2), IsEmpty());

    // Binding reads the stock at once: the 7 coins were given before it. The 3 LINGPAI that follow
    // belong to another item and must not reach the text.
    bar.ShowItemInfo(ItemID::COIN);
    Own(ItemID::LINGPAI, 3);
    EXPECT_EQ(bar.txt_Num->Text(), "7");
    // Large counts are cut, not rounded, to whole tens of thousands: 123456 holds 12 of them and
    // reads 120K.
    Own(ItemID::COIN, 123456);
    EXPECT_EQ(bar.txt_Num->Text(), "120K");
    bar.Hide();
    // A hidden bar no longer follows the stock, so the old text stays although one coin is left.
    Own(ItemID::COIN, 1);
    EXPECT_EQ(bar.txt_Num->Text(), "120K");
}

TEST_F(WidgetTest, ACostShowsTheStockOfPartsAndTurnsRedWhenShort) {
    auto& cell = Place<UI_ComItemCostRender>();
    const ItemID fragment = Recruit(kGuanPing)->generalDicVo->ExchangeItem.ItemId;
    const struct {
        ItemID item;
        int owned;
        const char* text;
        int page;
    } cases[] = {
        {fragment, 2, "2/5", 1}, {ItemID::LINGPAI, 5, "5/5", 0}, {ItemID::COIN, 4, "5", 1}, {ItemID::COIN, 9, "5", 0}};
    // One cell shows every row, so the page has to be set both ways. Parts and LINGPAI read
    // owned/needed, coins only the price, and page 1 means short: 4 coins against 5 give "5" on
    // page 1, 9 coins give page 0. Owning exactly the price, 5/5, is enough.
    for (const auto& c : cases) {
        Own(c.item, c.owned);
        cell.UpdateCost(Item(c.item, 5));
        EXPECT_EQ(cell.txt_Num->Text(), c.text);
        EXPECT_EQ(cell.c_Short->Page(), c.page) << c.text;
    }
}

TEST_F(WidgetTest, EachTapOnAnIconOpensOneTipThatLeavesByItself) {
    auto& cell = Place<UI_ComItemCostRender>();
    cell.UpdateCost(Item(ItemID::LINGPAI, 1));
    // A second update of the same cell must not add a second click handler; otherwise the two taps
    // below would open four tips instead of two.
    cell.UpdateCost(Item(ItemID::COIN, 1));
    Tap(cell.img_Icon);
    Tap(cell.img_Icon);
    ASSERT_THAT(On(ModuleLayerType::window2), SizeIs(2));
    auto& tip = On(ModuleLayerType::window2).back()->Cast<UI_ComTips>();
    EXPECT_EQ(tip.txt_Name->Text(), cell.itemVo->Name());
    // The tip's origin is the point 20 units down the icon's left edge, converted to stage
    // coordinates.
    EXPECT_EQ(tip.Position(), cell.img_Icon->LocalToStage({0, 20}));
    RunSeconds(2);
    EXPECT_THAT(On(ModuleLayerType::window2), IsEmpty());
}

TEST_F(WidgetTest, ATipIsNeitherCoveredByItsPopUpNorCutOff) {
    // The cell sits on the alert layer, so its tip has to open there too; on window2 it would lie
    // underneath.
    auto& cell = Place<UI_ComItemCostRender>(ModuleLayerType::alert);
    cell.SetPosition({650, 1200});
    cell.UpdateCost(Item(ItemID::LINGPAI, 1));
    Tap(cell.img_Icon);
    const auto& tip = On(ModuleLayerType::alert).back()->Cast<UI_ComTips>();
    // So close to the corner the tip is pushed back until its far corner meets the stage's.
    EXPECT_EQ(tip.Position() + tip.Size(), GetStage().Size());
}

TEST_F(WidgetTest, ARewardCardKeepsNothingOfAnotherKind) {
    auto& card = Place<UI_ComRewardRender>();
    const data::EquipPtr helm = data::EquipDataProxy::Inst().AddNewEquip(kGildedHelm, 1);
    const struct {
        data::Reward reward;
        const char* picture;
        bool hasCount;
        bool hasBadge;
    } cases[] = {
        {Item(ItemID::COIN, 30), "item_coin", true, false},
        {Recruit(kLiuBei), "head_liu_bei", false, true},
        {helm, "equip_213007", false, false},
        {Item(ItemID::COIN, 30), "item_coin", true, false},
        {data::GeneralPtr(), "item_coin", false, false},
        {helm->dicVo, "equip_213007", false, false},
    };
    // The order of the rows matters because one card shows them all. Coins return after the helm
    // to prove that a hidden count comes back. The null general has no picture of its own, so the
    // coin icon stays while count and badge are hidden.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        card.ShowReward(c.reward);
        EXPECT_THAT(card.img_Head->Url(), testing::EndsWith(c.picture));
        EXPECT_EQ(card.img_Num->IsShown(), c.hasCount);
        EXPECT_EQ(card.comUnitType->IsShown(), c.hasBadge);
    }
    // Left from the fourth row: the last two hide the count but do not rewrite its text.
    EXPECT_EQ(card.img_Num->Text(), "x30");
    EXPECT_EQ(card.c_Quality->Page(), 2);
}

TEST_F(WidgetTest, AUnitBadgeKeepsItsPageForATypeWithoutOne) {
    using enum tables::UnitType;
    auto& badge = Place<UI_ComUnitType>();
    // The order matters: TYPE_5 has no page and is expected on 3 only because TYPE_4 has just set
    // it.
    for (const auto& [type, page] : {std::pair{TYPE_4, 3}, {TYPE_5, 3}, {TYPE_11, 5}, {TYPE_1, 0}}) {
        badge.ShowUnitType(type);
        EXPECT_EQ(badge.c_UnitType->Page(), page);
    }
}

TEST_F(WidgetTest, ACardCallsEachSubscriberOnceAndItsMarkOnlyItsOwn) {
    auto& card = Place<UI_ComGeneralRender>();
    const data::GeneralPtr general = Recruit(kGuanPing);
    // With the whole cost in stock ShowUpgradeImg shows the mark, which can then be tapped.
    for (const data::ItemPtr& cost : general->UpgradeCost()) Own(cost->itemId, cost->num);
    Screen screen;
    card.AddUpgradeClick(Note("upgrade"));
    // This subscriber empties the card in the middle of a click. Screen must still receive the
    // general on the first tap, and null only on the second.
    card.AddRenderClick([&] { card.UpdateGeneralRender(nullptr); });
    // Refreshing a card repeats its subscription. An object with a method can be recognised as the
    // same subscriber, so two taps give two entries in clicked, not six.
    for (int i = 0; i < 3; ++i) {
        card.UpdateGeneralRender(general);
        card.ShowUpgradeImg();
        card.AddRenderClick({&screen, &Screen::OnCard});
    }

    Tap(card.img_Upgrade);
    // The mark lies on the card, yet a tap on it must not count as a tap on the card.
    EXPECT_THAT(screen.clicked, IsEmpty());
    Tap(&card);
    Tap(&card);
    EXPECT_THAT(screen.clicked, ElementsAre(general, nullptr));
    EXPECT_EQ(heard, "upgrade ");
    EXPECT_FALSE(card.img_Head->IsShown() || card.txt_Name->IsShown() || card.comUnitType->IsShown());
}

TEST_F(WidgetTest, TheLevelUpMarkNeedsTheWholeCostAndALevelToGo) {
    auto& card = Place<UI_ComGeneralRender>();
    const data::GeneralPtr general = Recruit(kGuanPing);
    const ItemID fragment = general->generalDicVo->ExchangeItem.ItemId;
    tables::GeneralLevelDicVo level;
    // The general only points at this local entry, so each row can change the cost through level
    // without touching the tables.
    general->generalLevelDicVo = &level;
    Own(fragment, 3);
    Own(ItemID::COIN, 50);
    const struct {
        std::vector<tables::ItemBean> cost;
        bool isMarked;
        const char* text;
    } cases[] = {{{{fragment, 3}, {ItemID::COIN, 50}}, true, "3/3"},
                 {{{ItemID::COIN, 51}, {fragment, 2}}, false, "3/2"},
                 {{{ItemID::COIN, 50}}, true, ""},
                 {{}, false, ""}};
    // Stock stays at 3 parts and 50 coins. The first row needs exactly that and is marked; the
    // second fails by one coin, although its text shows 3 parts against 2. The text follows the
    // parts wherever they stand in the cost and is empty without them. An empty cost means there
    // is no further level, so it gives no mark.
    for (const auto& c : cases) {
        level.UpgradeCost = c.cost;
        card.UpdateGeneralRender(general);
        card.ShowUpgradeImg();
        EXPECT_EQ(card.img_Upgrade->IsShown(), c.isMarked);
        EXPECT_EQ(card.txt_Level->Text(), c.text);
    }

    // A hoard is shortened like any large count.
    Own(fragment, 1'234'567);
    level.UpgradeCost = {{fragment, 2}};
    card.ShowUpgradeImg();
    EXPECT_EQ(card.txt_Level->Text(), "1230K/2");
}

TEST_F(WidgetTest, TheFormationMarkTellsTheBattleFromAnIdleTeam) {
    auto& fight = battle::EcsFightManager::Inst();
    fight.Init();
    fight.ChangeFormationGeneral(2, Recruit(kGuanPing));
    const auto team = std::make_shared<data::HookVo>();
    team->generalIds = {kXuChu};
    data::FightDataProxy::Inst().AddHookVo(team);

    auto& card = Place<UI_ComGeneralRender>();
    // Page 0 marks a general in the battle formation, page 1 one in the hook team, and -1 stands
    // for a hidden mark.
    for (const auto& [generalId, page] : {std::pair{kXuChu, 1}, {kGuanPing, 0}, {kLiuBei, -1}}) {
        card.UpdateGeneralRender(Recruit(generalId));
        card.ShowFormationImg();
        EXPECT_EQ(card.img_Formation->IsShown() ? card.c_Formation->Page() : -1, page) << generalId;
    }
}

TEST_F(WidgetTest, EquipmentCellsMarkAPayableUpgradeAndEmptyCompletely) {
    const data::GeneralPtr general = Recruit(kGuanPing);
    const data::EquipPtr helm = data::EquipDataProxy::Inst().AddNewEquip(kGildedHelm, 1);
    data::EquipDataProxy::Inst().ChangeEquip(general, 2, helm);
    auto& slot = Place<UI_ComGeneralEquipRender>();
    auto& cell = Place<UI_ComEquipRender>();
    // The cell takes whatever the slot has found, so both always show the same equipment. The helm
    // is worn at index 2; index 0 holds none and hands the cell a null.
    const auto show = [&](int index) {
        slot.ShowEquipById(index, general);
        slot.ShowUpgradeImg();
        cell.UpdateEquipRender(slot.equipVo);
        cell.ShowUpgradeImg();
    };

    for (const data::ItemPtr& cost : helm->UpgradeCost()) Own(cost->itemId, cost->num);
    show(2);
    EXPECT_TRUE(slot.img_Upgrade->IsShown() && cell.img_Upgrade->IsShown());
    EXPECT_EQ(slot.txt_Intensity->Text() + cell.txt_Intensity->Text(), "");
    show(0);
    EXPECT_FALSE(slot.img_Upgrade->IsShown() || cell.img_Upgrade->IsShown());

    // The stock still covers only the first upgrade's cost, and at intensity 3 it no longer brings
    // up either mark.
    helm->intensity = 3;
    show(2);
    EXPECT_FALSE(slot.img_Upgrade->IsShown() || cell.img_Upgrade->IsShown());
    // Each widget contributes one "+3"; at intensity 0 both texts were empty.
    EXPECT_EQ(slot.txt_Intensity->Text() + cell.txt_Intensity->Text(), "+3+3");
    show(0);
    EXPECT_FALSE(slot.img_Icon->IsShown() || slot.txt_Intensity->IsShown());
    EXPECT_FALSE(cell.img_Icon->IsShown() || cell.txt_Intensity->IsShown());
}

TEST_F(WidgetTest, TheTimeBarCatchesUpWhenItIsShownAgain) {
    auto& bar = Place<UI_ComTimeBar>();
    const auto dateOn = [&](int day) {
        data::TimeDataProxy::Inst().ChangeTime(day);
        SendNotice(frame::NoticeEvent::TIME_ONE_DAY);
        return bar.txt_Year->Text() + " " + bar.txt_Month->Text() + " " + bar.txt_Day->Text();
    };
    bar.Show();
    // The calendar has 12 months of 30 days: 395 is 360 + 30 + 5, which gives year 1, month 2, day
    // 5.
    EXPECT_EQ(dateOn(395), "1 2 5");
    bar.Hide();
    EXPECT_EQ(dateOn(396), "1 2 5");
    // While hidden the bar missed the notice for day 396, so Show itself has to read the date
    // again.
    bar.Show();
    EXPECT_EQ(bar.txt_Day->Text(), "6");
}

class ChooserTest : public test::WidgetTest {
protected:
    void Choose(const data::GeneralList& candidates) {
        // The panel is created once and then reused, so a later Choose also checks that nothing of
        // the previous one lingers. A test that disposes it must not call Choose again, since the
        // pointer is not reset.
        if (chooser == nullptr) chooser = UI_ComGeneralChoosePanel::CreateInstance();
        chooser->Show(candidates);
        chooser->selectCall = {&screen, &Screen::OnCard};
        GameUIManager::Inst().AddToLayerAndFullScreeen(chooser, ModuleLayerType::window2);
        RunSeconds(0.3F);
    }

    /// The generals' ids, 0 for the empty entry, with a star on the selected one.
    [[nodiscard]] std::string Cards() const {
        std::string cards;
        for (const auto* card : chooser->list_General->Items<UI_ComGeneralRender>()) {
            cards += fmt::format("{}{} ", card->generalVo ? card->generalVo->generalId : 0,
                                 card->img_Select->IsShown() ? "*" : "");
        }
        return cards;
    }

    UI_ComGeneralChoosePanel* chooser = nullptr;
    Screen screen;
};

TEST_F(ChooserTest, ListsTheBestFirstAndAnswersOnlyThroughItsSelectButton) {
    const data::GeneralList candidates{Recruit(kGuanPing), Recruit(kLiuBei), Recruit(kXuChu)};
    Choose(candidates);
    // Quality decides the order, 4, 3, 2, whatever the order of the candidates. The empty entry
    // comes last and the first card starts out selected.
    EXPECT_EQ(Cards(), "14* 10 1 0 ");
    Tap(chooser->list_General->ChildAt(3));
    EXPECT_EQ(Cards(), "14 10 1 0* ");
    EXPECT_EQ(chooser->txt_Hp2->Text(), "");
    // Leaving through the backdrop gives no answer, not even null; the final list of clicked
    // generals proves it.
    TapBackdrop();
    EXPECT_EQ(chooser->Parent(), nullptr);

    Choose(candidates);
    Tap(chooser->list_General->ChildAt(1));
    Tap(chooser->btn_Select);
    EXPECT_EQ(chooser->Parent(), nullptr);

    Choose({});
    // Without candidates the empty entry remains, already selected, and choosing it answers null.
    EXPECT_EQ(Cards(), "0* ");
    Tap(chooser->btn_Select);
    EXPECT_THAT(screen.clicked, ElementsAre(candidates[2], nullptr));
}

TEST_F(ChooserTest, ShowsTruncatedFigures) {
    const data::GeneralPtr general = Recruit(kGuanPing);
    const auto& unit = *tables::DicManager::Inst().EcsUnitDicTable().GetEcsUnitDicVoById(general->unitId);
    tables::GeneralLevelDicVo level;
    level.Leader = 12;
    // Dividing by the unit's own values makes the products 150 and 20 whatever the tables hold.
    // The additions then give 150.9 and 21.5, shown as 150 and 21, where rounding would show 151
    // and 22. Attack speed keeps its decimal: 100 + 12.5.
    level.HpAdd = 150 / unit.Hp;
    level.AttAdd = 20 / unit.Attack;
    general->generalLevelDicVo = &level;
    general->hpAdd = 0.9F;
    general->attAdd = 1.5F;
    general->attSpeedAdd = 12.5F;

    Choose({Recruit(kLiuBei)});
    chooser->ShowCurrentGeneralInfo(general);
    EXPECT_THAT((std::array{chooser->txt_Num1->Text(), chooser->txt_Hp1->Text(), chooser->txt_Attack1->Text(),
                            chooser->txt_AttSpeed1->Text()}),
                ElementsAre("12", "150", "21", "112.5"));
}

TEST_F(ChooserTest, MayBeHiddenOrDisposedByItsCallback) {
    const data::GeneralPtr general = Recruit(kGuanPing);
    // Hiding comes first because the panel is then reused; disposal has to be the last round.
    for (const bool disposes : {false, true}) {
        Choose({general});
        chooser->selectCall = [&](const data::GeneralPtr& chosen) {
            disposes ? chooser->Dispose() : chooser->HideAndRemoveFromParent();
            // Runs after the panel may be gone, so the callback and its argument have to outlive
            // the panel that invoked them.
            screen.OnCard(chosen);
        };
        Tap(chooser->btn_Select);
        EXPECT_THAT(On(ModuleLayerType::window2), IsEmpty());
    }
    EXPECT_THAT(screen.clicked, ElementsAre(general, general));
}

}  // namespace
}  // namespace shell
