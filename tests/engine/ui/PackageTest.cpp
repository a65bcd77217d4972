/*
 * Checks how items become objects and how those objects are found, reused and destroyed. Markup is
 * loaded as the package Test, built through Show, Package or a Pool, and then examined by name,
 * URL or position. An item answers to two URLs, one with names and one with ids, and both must
 * lead to the same class and pool shelf. Disposal has two stages: handles go dead at once, while
 * the stage's object count drops when the frame ends, so several tests run frames before counting.
 */
#include "UiTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/List.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Pool.h"

namespace engine::ui {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;
using PackageTest = UiTest;

// Records how many children exist when the hook runs; the item's one title must already be there.
struct Card : Button {
    int childrenWhenConstructed = 0;
    void OnConstructed() override { childrenWhenConstructed = ChildCount(); }
};

TEST_F(PackageTest, ARegisteredClassHoldsHoweverTheItemIsMade) {
    Package::RegisterClass<Card>("ui://testpackc1");
    Component& main = Show("<Card name='nested'/><list name='list' item='Card' count='1'/>",
                           "<button name='Card' id='c1'><text name='title'/></button>");
    Pool pool;
    // Five routes lead to the same item: a tag in markup, a list row, package and item names, the
    // id URL and a pool given the name URL. Each object must report the id form, whichever route
    // made it.
    for (Object* object : {main.FindChild("nested"), main.FindChild("list/0"), Package::CreateObject("Test", "Card"),
                           Package::CreateObjectFromUrl("ui://testpackc1"), pool.Get("ui://Test/Card")}) {
        EXPECT_EQ(object->Cast<Card>().childrenWhenConstructed, 1);
        EXPECT_EQ(object->ItemUrl(), "ui://testpackc1");
    }
}

TEST_F(PackageTest, AsynchronousCreationNeverCompletesInsideTheCall) {
    Load("<component name='Main'/>");
    Object* created = nullptr;
    // The callback writes to a local by reference, so the frames that deliver the object must run
    // before this test returns.
    Package::CreateObjectAsync("Test", "Main", [&](Object* object) { created = object; });
    EXPECT_EQ(created, nullptr);
    RunFrames();
    EXPECT_NE(created, nullptr);
}

TEST_F(PackageTest, AFaultNamesItsFileLineAndElement) {
    const std::pair<std::string, std::string> cases[]{
        {"<text name='a' colour='#fff'/>", "<text name=\"a\"> has no attribute \"colour\""},
        {"<image w='wide'/>", "<image> \"wide\" is not a number"},
        {"<image src='missing'/>", "ui://Test/missing"},
        {"<image src='Nowhere.tile'/>", "no UI package \"Nowhere\""},
        {"<picture/>", "<picture> is not an element"},
        {"<text style='loud'/>", "no style \"loud\""},
        {"<graph show='c:0'/>", "no controller \"c\""},
        {"<controller name='c' pages='2'/><graph show='c:2'/>", "no page \"2\""},
        {"<controller name='c' pages='2'/><graph c.color='#000000|pink'/>", "\"pink\" is not a colour"},
        {"<transition name='t'><tween target='gone' alpha='0 1'/></transition>", "no child \"gone\""},
        {"<image></text>", "mismatch"},
    };
    for (const auto& [source, message] : cases) {
        const std::string& xml = source;  // A lambda may not capture a structured binding in every compiler.
        EXPECT_THAT([&] { Show("\n\n" + xml); },
                    ThrowsMessage<Error>(AllOf(HasSubstr("Test_layout.xml:3"), HasSubstr(message))));
    }
    EXPECT_THAT([] { Show("<Main/>"); }, ThrowsMessage<Error>(HasSubstr("contains itself")));
    // Objects from the failed builds may still be counted until the frame ends.
    RunFrames();
    EXPECT_EQ(GetStage().ObjectCount(), 0) << "A failed build leaves nothing behind.";
}

TEST_F(PackageTest, BakingKeepsWhereAnElementWasWritten) {
    const std::string baked =
        WriteMarkup(ParseMarkup("<package>\n<label name='A'>\n<Kit.Tab icon='b'/></label></package>", "P/A.xml", "P"));
    const Element tab = ParseMarkup(baked, "P_layout.xml", "P").children.at(0).children.at(0);
    EXPECT_EQ(tab.where, "P/A.xml:3");
    EXPECT_EQ(tab.tag, "ui://Kit/Tab");
    EXPECT_EQ(tab.Get("icon"), "ui://P/b");
}

TEST_F(PackageTest, MembersAreSeenThroughGroupsAndFramesButNotInsideOtherItems) {
    Component& main = Show(
        "<Frame name='frame' title='Bag'><group name='group'><Frame name='inner'/></group><text name='title' "
        "text='mine'/></Frame>"
        "<list name='list'><Frame name='row'/></list>",
        "<label name='Frame'><graph name='back'/><text name='title'/></label>");
    std::vector<std::string> names;
    for (const Object* member : main.Members()) names.push_back(member->Name());
    // Elements written between a Frame's tags belong to main, even through a nested group. The
    // label's own back and title stay private to it, so looking up title finds the text "mine" and
    // not the label's "Bag".
    EXPECT_THAT(names, ElementsAre("frame", "group", "inner", "title", "list"));
    EXPECT_EQ(main.FindChild("back"), nullptr);
    EXPECT_EQ(main.FindChild("title")->Text(), "mine");
    EXPECT_EQ(main.FindChild("frame")->Text(), "Bag");
    EXPECT_EQ(main.FindChild("row"), main.FindChild("list/0"));
}

TEST_F(PackageTest, ADisposedTreeLosesItsHandlesAtOnceAndItsMemoryAtTheEndOfTheFrame) {
    Component& main = Show("<list name='list' item='Row' count='3'/>", "<button name='Row' size='100,100'/>");
    auto& list = main.Child<List>("list");
    list.SetItemCount(1);
    const Handle<Object> row = list.ChildAt(0);
    row->onClick.Add([&] {
        main.Dispose();
        EXPECT_FALSE(row);
        // The tree is still whole inside the handler: main, the list, one row in use and two in
        // the list's pool make 5. The handle is already empty, and the list must not go on to
        // report the click.
        EXPECT_EQ(GetStage().ObjectCount(), 5);
    });
    list.onClickItem.Add(Note("list"));
    Tap(*row);
    EXPECT_EQ(heard, "");
    EXPECT_EQ(GetStage().ObjectCount(), 0) << "The list's pooled rows go too.";
}

TEST_F(PackageTest, APoolHandsEachLivingObjectOutOnceAndDetached) {
    Component& main = Show("", "<component name='Pop' id='p'/>");
    Pool pool;
    Object* kept = pool.Get("ui://testpackp");
    Object* disposed = pool.Get("ui://testpackp");
    main.AddChild(kept);
    // One object is returned twice and another is disposed while it lies in the pool. The first
    // must come out once, without its old parent, and the dead one must be skipped, so the second
    // Get has to make a new object.
    for (Object* object : {kept, kept, disposed}) pool.Return(object);
    disposed->Dispose();
    EXPECT_EQ(pool.Get("ui://Test/Pop"), kept);
    EXPECT_EQ(kept->Parent(), nullptr);
    EXPECT_THAT(pool.Get("ui://testpackp"), AllOf(::testing::Ne(kept), ::testing::Ne(disposed)));
}

TEST_F(PackageTest, APoolHandsOutFirstWhatWentBackToTheShelfAskedFor) {
    Show("", "<component name='Pop' id='p'/>");
    Pool pool;
    Object* first = pool.Get("ui://testpackp");
    Object* second = pool.Get("ui://testpackp");
    Object* third = pool.Get("ui://testpackp");
    pool.Return(first, 2);
    pool.Return(second);
    pool.Return(third, 2);
    EXPECT_EQ(pool.Count(), 3);

    // A request looks on its own shelf first and takes the latest arrival: shelf 2 holds first and
    // then third, so third comes out. Shelf 5 is empty, so first is taken from shelf 2 instead of
    // making a new object.
    EXPECT_EQ(pool.Get("ui://testpackp"), second);
    EXPECT_EQ(pool.Get("ui://testpackp", 2), third);
    EXPECT_EQ(pool.Get("ui://testpackp", 5), first) << "Another shelf's object comes out before a new one is made.";
    EXPECT_EQ(pool.Count(), 0);
    EXPECT_THROW((void)pool.Get("ui://testpackp", -1), Error);
    EXPECT_THROW(pool.Return(first, -1), Error);
    EXPECT_EQ(pool.Count(), 0);
    // The refused return above must not have marked the object as pooled, or this one would be
    // lost.
    pool.Return(first, 5);
    EXPECT_EQ(pool.Get("ui://testpackp", 5), first);
}

TEST_F(PackageTest, ChildrenTakenOutAnywhereLeaveTheOthersInOrder) {
    Component& main = Show("", "<component name='Pop' id='p'/>");
    std::vector<Object*> pops;
    for (int i = 0; i < 8; ++i) {
        pops.push_back(Package::CreateObject("Test", "Pop"));
        pops.back()->SetName(std::string(1, static_cast<char>('a' + i)));
        main.AddChild(pops.back());
    }
    const auto names = [&] {
        std::string joined;
        for (const Object* child : main.Children()) joined += child->Name();
        return joined;
    };
    // Removal from the front, the middle and the end, by three different calls, must leave b, c, e
    // and g in order. Removing d a second time changes nothing. Indices close up at once, so e
    // moves from 4 to 2.
    main.RemoveChild(pops[0]);
    pops[5]->RemoveFromParent();
    pops[7]->Dispose();
    main.RemoveChild(pops[3]);
    main.RemoveChild(pops[3]);
    EXPECT_EQ(main.ChildCount(), 4);
    EXPECT_EQ(names(), "bceg");
    EXPECT_EQ(main.IndexOf(pops[4]), 2);
    EXPECT_EQ(main.ChildAt(3), pops[6]);
    EXPECT_EQ(main.FindChild("d"), nullptr);

    main.RemoveChild(pops[1]);
    main.AddChildAt(pops[0], 1);
    main.AddChild(pops[5]);
    EXPECT_EQ(names(), "caegf");
    main.RemoveChildren();
    EXPECT_EQ(main.ChildCount(), 0);
    EXPECT_EQ(pops[4]->Parent(), nullptr);
}

}  // namespace
}  // namespace engine::ui
