/*
 * Studies nodes of the technology tree and checks the price, the prerequisite and the mark on
 * nodes that can be paid. The fixture replaces the unlock table with two rows, so other nodes have
 * none. A test opens a node, which puts a study panel on the alert layer, and presses its button.
 */
#include "data/proxies/TechnologyDataProxy.h"
#include "screens/Screens.h"
#include "screens/technology/UI_EcsTechnologyMain.h"
#include "screens/technology/UI_EcsTechnologyRender.h"
#include "screens/technology/UI_TechnologyStudyPanel.h"
#include "support/TestTables.h"
#include "support/WidgetTest.h"

namespace screens::technology {
namespace {

using engine::ui::Object;
using tables::ItemID;

/// 608001 has one level, for 10 coins, and 608010 needs it.
class TechnologyTest : public test::WidgetTest {
protected:
    void ProvideTables() override {
        test::LoadShippedTables({test::Replace<tables::TechnologyUnlockDicTable>(R"([
            {"id": 1, "techId": 608001, "techLv": 1, "cost": [{"itemId": 2, "num": 10}]},
            {"id": 2, "techId": 608010, "techLv": 1, "preTechId": 608001, "preTechLv": 1}])")});
    }

    Object& Node(const std::string& name) {
        RegisterScreens();
        // Each call opens the module again. The tests keep references over such calls and so rely
        // on getting the same screen back.
        return Open(frame::ModuleName::EcsTechnology).Child<Object>("page_1/" + name);
    }

    UI_TechnologyStudyPanel& OpenNode(const std::string& name) {
        Node(name).FireClick();
        return On(shell::ModuleLayerType::alert).back()->Cast<UI_TechnologyStudyPanel>();
    }

    static int Coins() { return data::ItemDataProxy::Inst().GetItemNum(ItemID::COIN); }
    static bool IsStudied(int id) {
        return data::TechnologyDataProxy::Inst().GetUnlockTechnologyVo(tables::TechnologyId{id}, 1) != nullptr;
    }
};

TEST_F(TechnologyTest, AStudyIsPaidOnceAndOpensWhatWaitedForIt) {
    const Object& waiting = Node("t_608010");
    OpenNode("t_608010").btn_Study->FireClick();
    // The node stays gray and unstudied, because 608001 has not been learned.
    EXPECT_TRUE(waiting.IsGrayed() && !IsStudied(608010));

    // One coin short of the price of 10.
    Own(ItemID::COIN, 9);
    UI_TechnologyStudyPanel& panel = OpenNode("t_608001");
    panel.btn_Study->FireClick();
    EXPECT_FALSE(IsStudied(608001));

    // Sets the number of coins instead of adding to it. One study leaves 25 - 10 = 15; a second
    // payment would leave 5.
    Own(ItemID::COIN, 25);
    panel.btn_Study->FireClick();
    panel.btn_Study->FireClick();
    EXPECT_EQ(Coins(), 15);
    EXPECT_TRUE(IsStudied(608001));
    EXPECT_FALSE(waiting.IsGrayed());
}

TEST_F(TechnologyTest, ANodeIsMarkedOnlyWhileItsNextLevelCanBePaid) {
    const Object& mark = *Node("t_608001").Cast<UI_EcsTechnologyRender>().img_Payable;
    const Object& waitingMark = *Node("t_608010").Cast<UI_EcsTechnologyRender>().img_Payable;
    EXPECT_FALSE(mark.IsShown());
    Own(ItemID::COIN, 25);
    EXPECT_TRUE(mark.IsShown());
    // Enough coins are not sufficient here, as the prerequisite is still missing.
    EXPECT_FALSE(waitingMark.IsShown());

    OpenNode("t_608001").btn_Study->FireClick();
    // 608001 has no further level to pay for, while 608010, whose row names no cost, has become
    // open.
    EXPECT_FALSE(mark.IsShown());
    EXPECT_TRUE(waitingMark.IsShown());
}

TEST_F(TechnologyTest, ANodeWithoutRowsCannotStudyThePreviousOne) {
    Own(ItemID::COIN, 25);
    // Shows a node that could be paid first, so a panel that kept it would spend 10 coins on the
    // click below.
    OpenNode("t_608001");
    OpenNode("t_608009").btn_Study->FireClick();
    EXPECT_EQ(Coins(), 25);
}

}  // namespace
}  // namespace screens::technology
