/*
 * Opens the bag screen over a few patched rows and checks its lists, orders, descriptions and
 * upgrade panel. A test gives the player pieces and items first, then calls OpenBag, taps the
 * buttons and reads the cells back as short texts. Since those texts also carry the strength, the
 * selection and the upgrade mark, one comparison covers them all.
 */
#include "data/proxies/EquipDataProxy.h"
#include "screens/Screens.h"
#include "screens/bag/UI_BagMain.h"
#include "screens/bag/UI_EquipUpgradePanel.h"
#include "support/NoticeLog.h"
#include "support/TestTables.h"
#include "support/WidgetTest.h"

namespace screens {
namespace {

using data::EquipDataProxy;
using tables::ItemID;
using testing::ElementsAre;
using testing::IsEmpty;
namespace NoticeEvent = frame::NoticeEvent;

// The ids of the three patched equipment rows below.
constexpr int kSword = 1;
constexpr int kSabre = 2;
constexpr int kVest = 3;

class BagTest : public test::WidgetTest {
protected:
    void ProvideTables() override {
        // The stats are chosen to give different orders: intelligence 5, 1, 2 puts the sword
        // first, and force 1, 2, 9 the vest. Item 2, which the upgrades cost, is the coin.
        test::LoadShippedTables({test::Patch<tables::EquipDicTable>(R"([
            {"id": 1, "name": "Sword", "equipType": 1, "quality": 1, "command": 12, "force": 1, "intelligence": 5,
             "icon": "equip_211001", "upgradeCost": [{"itemId": 2, "num": 100}]},
            {"id": 2, "name": "Sabre", "equipType": 1, "quality": 2, "command": 12, "force": 2, "intelligence": 1,
             "icon": "equip_212001", "upgradeCost": [{"itemId": 2, "num": 100}]},
            {"id": 3, "name": "Vest", "equipType": 2, "quality": 1, "command": 3, "force": 9, "intelligence": 2,
             "icon": "equip_211004", "upgradeCost": [{"itemId": 2, "num": 10}]}])"),
                                 test::Patch<tables::ItemDicTable>(R"([
            {"id": 901, "name": "Chip", "itemType": 4, "quality": 1, "icon": "item_jade"},
            {"id": 902, "name": "Tally", "itemType": 3, "quality": 2, "icon": "item_jade"},
            {"id": 903, "name": "Seal", "itemType": 3, "quality": 3, "icon": "item_jade"},
            {"id": 904, "name": "Silk", "itemType": 2, "quality": 1, "icon": "item_silk", "sell": true}])")});
    }

    void OpenBag() {
        RegisterScreens();
        bag = &Open(frame::ModuleName::Bag).Cast<UI_BagMain>();
        RunSeconds(0.3F);
    }

    static data::EquipPtr Gain(int equipId) { return EquipDataProxy::Inst().AddNewEquip(equipId, 1); }

    /// The name in each cell; "*" marks the selection and "^" an upgrade that can be paid.
    std::vector<std::string> Cells() const {
        std::vector<std::string> names;
        for (const UI_BagRender* cell : bag->list_Bag->Items<UI_BagRender>()) {
            const data::EquipPtr piece = PieceOf(cell->bagData);
            // A cell holds either a piece of equipment or an item, so without a piece the item
            // must be there. The strength follows the name and is empty at zero: "Sword" becomes
            // "Sword+2" after two upgrades.
            names.push_back((piece ? piece->dicVo->Name : std::get<data::ItemPtr>(cell->bagData)->Name()) +
                            cell->txt_Intensity->Text() + (cell->img_Select->IsVisible() ? "*" : "") +
                            (cell->img_Upgrade->IsVisible() ? "^" : ""));
        }
        return names;
    }

    UI_BagMain* bag = nullptr;
};

TEST_F(BagTest, TheChosenOrderIsSavedAndNobodyChangesClothes) {
    Gain(kVest);
    // General 1 wears the sword in slot 0, while the other two pieces stay unworn.
    EquipDataProxy::Inst().ChangeEquip(Recruit(1), 0, Gain(kSword));
    Gain(kSabre);
    OpenBag();
    EXPECT_THAT(Cells(), ElementsAre("Sabre*", "Sword", "Vest"));
    // The selected sabre has no wearer; sorting by intelligence then selects the sword and shows
    // its wearer's name.
    EXPECT_EQ(bag->txt_GeneralName->Text(), "Nobody");
    Tap(bag->btn_Intelligence);
    EXPECT_THAT(Cells(), ElementsAre("Sword*", "Vest", "Sabre"));
    EXPECT_EQ(bag->txt_GeneralName->Text(), "Guan Ping");
    Tap(bag->btn_Force);
    EXPECT_THAT(Cells(), ElementsAre("Vest*", "Sabre", "Sword"));

    SaveAndRestart();
    // Pairs of piece and wearer, where 0 is nobody. Sorting has moved the pieces, so this checks
    // that the force order was saved and that each wearer moved along with the right piece.
    std::vector<std::pair<int, int>> wearers;
    for (const auto& piece : EquipDataProxy::Inst().GetEquips()) wearers.emplace_back(piece->equipId, piece->generalId);
    EXPECT_THAT(wearers, ElementsAre(std::pair(kVest, 0), std::pair(kSabre, 0), std::pair(kSword, 1)));
    EXPECT_EQ(data::GeneralDataProxy::Inst().GetGeneral(1)->GetEquipByIndex(0)->equipId, kSword);
}

TEST_F(BagTest, TheItemTabsListWhatIsOwnedInTheirOrders) {
    // The order in which they are gained matters, as one of the orders below goes by it.
    for (const int id : {902, 901, 903, 904, 7}) Own(static_cast<ItemID>(id), 2);
    // An item owned zero times and the coins must show up in neither item tab.
    Own(ItemID::LINGPAI, 0);
    Own(ItemID::COIN, 5);
    OpenBag();
    EXPECT_THAT(Cells(), IsEmpty());
    // An empty list leaves nothing selected, so there is nothing to upgrade or describe.
    EXPECT_FALSE(bag->btn_Upgrade->IsVisible());
    EXPECT_FALSE(bag->bagRender->IsVisible());

    Tap(bag->tab_Parts);
    // Type 4 comes before type 3, and within type 3 quality 3 before quality 2.
    EXPECT_THAT(Cells(), ElementsAre("Chip*", "Seal", "Tally"));
    bag->c_ShowType->SetPage(1);
    // By quality alone: 3, 2, 1.
    EXPECT_THAT(Cells(), ElementsAre("Seal*", "Tally", "Chip"));
    Tap(bag->btn_Stored);
    // As they were gained: 902, 901, 903.
    EXPECT_THAT(Cells(), ElementsAre("Tally*", "Chip", "Seal"));
    Tap(bag->tab_Other);
    // The silk was gained before the iron, so this tab does not follow the order just chosen.
    EXPECT_THAT(Cells(), ElementsAre("Iron*", "Silk"));

    Own(static_cast<ItemID>(7), 0);
    SendNotice(NoticeEvent::ASSISTANT_EQUIP_AUTO_UPGRADE);
    // The selected iron is used up, so it leaves the list and the selection passes to what
    // remains.
    EXPECT_THAT(Cells(), ElementsAre("Silk*"));
}

TEST_F(BagTest, AShardTellsWhatItsGeneralsNextLevelTakes) {
    const data::GeneralPtr general = Recruit(1);
    const ItemID shard = general->generalDicVo->ExchangeItem.ItemId;
    const std::string desc = tables::DicManager::Inst().ItemDicTable()[shard].Desc;
    const auto levels = tables::DicManager::Inst().GeneralLevelDicTable().GetGeneralLevelDicVos(1);
    Own(shard, 1);
    OpenBag();
    const auto describeAt = [&](const tables::GeneralLevelDicVo* level) {
        // The level is set behind the screen's back, so the tabs are tapped away and back to have
        // the description written anew.
        general->generalLevelDicVo = level;
        Tap(bag->tab_Other);
        Tap(bag->tab_Parts);
        return bag->txt_Desc->Text();
    };
    // The last level that still has a next one; the table must hold at least two for this general.
    const auto* belowTop = levels[levels.size() - 2];
    EXPECT_EQ(describeAt(belowTop),
              fmt::format("{}\nThe next level takes {}.", desc, belowTop->UpgradeCost.back().Num));
    // At the top level nothing follows the line break, but the break itself stays.
    EXPECT_EQ(describeAt(levels.back()), desc + "\n");
}

TEST_F(BagTest, UpgradesRunUntilTheCoinsAreShortAndTheBagFollows) {
    const data::EquipPtr sword = Gain(kSword);
    Gain(kSabre);
    Gain(kVest);
    Own(ItemID::COIN, 250);
    test::NoticeLog<data::EquipPtr> upgrades(NoticeEvent::BAG_EQUIP_UPGRADE_SUCCESS);
    OpenBag();
    // The second cell is the sword, so the upgrade is not simply that of the first selection.
    Tap(bag->list_Bag->ChildAt(1));
    EXPECT_THAT(Cells(), ElementsAre("Sabre^", "Sword*^", "Vest^"));
    Tap(bag->btn_Upgrade);
    RunSeconds(0.3F);
    auto& panel = On(shell::ModuleLayerType::alert).back()->Cast<UI_EquipUpgradePanel>();
    EXPECT_EQ(panel.txt_Lv->Text(), "+0");
    EXPECT_EQ(panel.txt_Command->Text(), "12+0");
    // The preview shows the next level: 5 and a bonus of 1. After two upgrades the force preview
    // below reads 1+3 in the same way.
    EXPECT_EQ(panel.txt_PreIntelligence->Text(), "5+1");

    // Counted before the first upgrade, to tell later that repeated upgrades add one flame and not
    // one each.
    const int withoutFlame = panel.btn_Upgrade->ChildCount();
    // 250 coins pay for two upgrades at 100 each and leave 50, so the third tap must change
    // nothing and send no notice.
    for (int i = 0; i < 3; ++i) Tap(panel.btn_Upgrade);
    EXPECT_EQ(upgrades.Take().size(), 2);
    EXPECT_EQ(data::ItemDataProxy::Inst().GetItemNum(ItemID::COIN), 50);
    EXPECT_EQ(panel.txt_PreForce->Text(), "1+3");
    EXPECT_EQ(panel.btn_Upgrade->ChildCount(), withoutFlame + 1);
    // The 50 coins left are too few for the sabre and the sword, but enough for the vest at 10.
    EXPECT_THAT(Cells(), ElementsAre("Sabre", "Sword+2*", "Vest^"));
    EXPECT_FALSE(bag->btn_Upgrade->IsEnabled());

    TapBackdrop();
    EXPECT_EQ(panel.Parent(), nullptr);
    // The flame is taken off on closing, or it would still be there when the same panel is shown
    // again.
    EXPECT_EQ(panel.btn_Upgrade->ChildCount(), withoutFlame);

    // The panel can also be opened by a notice, and it is the same object as before, so the
    // reference holds.
    SendNotice(NoticeEvent::BAG_SHOW_EQUIP_UPGRADE, sword);
    EXPECT_TRUE(panel.IsShown());
    SendNotice(frame::SystemEvent::CLOSE_MODULE, frame::ModuleName::Bag);
    RunSeconds(0.5F);
    // The panel lies on another layer than the bag, yet closing the bag must take it away.
    EXPECT_EQ(panel.Parent(), nullptr);
}

}  // namespace
}  // namespace screens
