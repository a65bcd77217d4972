/*
 * Checks controllers and the ready-made widgets: buttons, lists, progress bars, sliders, combo
 * boxes and graphs that host scene objects. A controller's page drives what children show, while
 * buttons and lists bound to it also set the page, so both directions are tested. Several tests
 * reduce the state to a short string and compare it after each step. Steps build on those before
 * them, so their order matters.
 */
#include <functional>

#include "UiTest.h"
#include "engine/platform/Audio.h"
#include "engine/render/DrawList.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/ComboBox.h"
#include "engine/ui/Graph.h"
#include "engine/ui/Image.h"
#include "engine/ui/List.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Theme.h"

namespace engine::ui {
namespace {

using WidgetTest = UiTest;

constexpr const char* kRow = "<button name='Row' size='100,100'><text name='title'/></button>";

TEST_F(WidgetTest, PagesDriveChildrenAndHideThemApartFromTheirOwnFlag) {
    Component& main = Show(
        "<controller name='c' pages='shut,open,won'/><controller name='d' pages='2' page='1'/>"
        "<text name='a' show='c:open,2 d:1' c.text='one|two' c.x='0|10|20'/>");
    Controller& state = *main.GetController("c");
    Object& text = *main.FindChild("a");
    // The handler reads the text during the change, so the page's values must be in place before
    // onChanged is raised. Asking for the current page raises nothing, hence two words for four
    // calls. The text has two values for three pages, and page 2 keeps the last.
    state.onChanged.Add([&] { heard += text.Text() + " "; });
    EXPECT_TRUE(text.IsVisible());
    EXPECT_FALSE(text.IsShown());

    for (const int page : {0, 1, 1, 2}) state.SetPage(page);
    EXPECT_EQ(heard, "two two ");
    EXPECT_EQ(text.X(), 20);
    EXPECT_TRUE(text.IsShown());

    // A child is shown when its own flag is set and every controller named in show agrees; within
    // one controller any listed page will do. Neither a page nor the other controller can override
    // the flag.
    text.SetVisible(false);
    state.SetPage(1);
    EXPECT_FALSE(text.IsShown());
    text.SetVisible(true);
    main.GetController("d")->SetPage(0);
    EXPECT_FALSE(text.IsShown());
    EXPECT_THROW(state.SetPage(3), Error);
}

TEST_F(WidgetTest, CopiesOfOneItemFollowTheirOwnPagesThroughValuesThatTheyShare) {
    // Each copy holds only its page and its objects: the names and values come once from the item.
    Load(
        "<component name='Pop'><controller name='c' pages='plain,heal,word'/>"
        "<text name='a' show='c:0,2' c.text='one|two|three' c.color='#ffffff|#00ff00'/>"
        "<Row name='b' mode='toggle' controller='c:1'/></component>"
        "<component name='Other'><controller name='c' pages='2'/><text name='a' c.text='x|y'/></component>" +
        std::string(kRow));
    std::vector<Component*> copies;
    for (int made = 0; made < 3; ++made) copies.push_back(&Package::CreateObject("Test", "Pop")->Cast<Component>());
    Component& other = Package::CreateObject("Test", "Other")->Cast<Component>();
    // Gives the text, a plus if it is green, whether the text is displayed and whether the toggle
    // is selected. So "two+01" is page 1: the text is hidden there but still receives its values.
    const auto state = [&] {
        std::string states;
        for (Component* copy : copies) {
            const auto& text = copy->Child<TextField>("a");
            states += fmt::format("{}{}{:d}{:d} ", text.Text(), text.GetColor() == Color{0, 1, 0, 1} ? "+" : "",
                                  text.IsVisible() && text.IsDisplayed(), copy->Child<Button>("b").IsSelected());
        }
        return states + other.Child<TextField>("a").Text();
    };
    EXPECT_EQ(state(), "one10 one10 one10 x");

    copies[0]->GetController("c")->SetPage(copies[0]->GetController("c")->PageOf("heal"));
    // Two colours serve three pages, so page 2 keeps the green of page 1.
    copies[1]->GetController("c")->SetPage(2);
    other.GetController("c")->SetPage(1);
    EXPECT_EQ(state(), "two+01 three+10 one10 y");

    // A colour set by code on one copy stays its own, until its page gives the colour again.
    copies[2]->Child<TextField>("a").SetColor({0, 1, 0, 1});
    EXPECT_EQ(state(), "two+01 three+10 one+10 y");
    // Leaving page 0 and coming back makes the page write white over the colour set by code.
    copies[2]->GetController("c")->SetPage(1);
    copies[2]->GetController("c")->SetPage(0);
    copies[0]->GetController("c")->SetPage(0);
    EXPECT_EQ(state(), "one10 three+10 one10 y");

    // A copy made after others have turned starts from the item's own page, and one whose text has gone still turns.
    copies[1]->FindChild("a")->Dispose();
    copies[1]->GetController("c")->SetPage(0);
    copies[1] = &Package::CreateObject("Test", "Pop")->Cast<Component>();
    EXPECT_EQ(state(), "one10 one10 one10 y");
    EXPECT_EQ(copies[1]->GetController("c")->PageCount(), 3);
    EXPECT_EQ(other.GetController("c")->PageCount(), 2);
}

TEST_F(WidgetTest, WhatIsDrawnFollowsChildrenThatShowHideComeAndGo) {
    Component& main = Show(
        "<controller name='c' pages='3'/><controller name='d' pages='2'/>"
        "<graph name='a' x='0' size='1,1' color='#ffffff' show='c:0'/>"
        "<graph name='b' x='10' size='1,1' color='#ffffff' show='c:1'/>"
        "<graph name='c' x='20' size='1,1' color='#ffffff' show='c:1 d:1'/>"
        "<graph name='d' x='30' size='1,1' color='#ffffff'/>");
    Object& b = *main.FindChild("b");
    Object& c = *main.FindChild("c");
    // Each graph draws one quad at its x, so the digits give both which are drawn and in what
    // order: "13" is b followed by d.
    const auto drawn = [&] {
        DrawList list;
        main.DrawAlone(list);
        std::string xs;
        for (const DrawList::Quad& quad : list.Quads()) xs += std::to_string(static_cast<int>(quad.Corners[0].x) / 10);
        return xs;
    };
    // The steps are cumulative. Graph c needs page 1 of both controllers, so it first appears in
    // "123". After it is removed and added again it is drawn last, hence "132", yet it still obeys
    // its pages. A flag changed while it is detached must hold when it returns.
    const std::pair<std::function<void()>, std::string> steps[]{
        {[] {}, "03"},
        {[&] { main.GetController("c")->SetPage(1); }, "13"},
        {[&] { main.GetController("d")->SetPage(1); }, "123"},
        {[&] { b.SetVisible(false); }, "23"},
        {[&] { main.GetController("c")->SetPage(0); }, "03"},
        {[&] { main.GetController("c")->SetPage(1); }, "23"},
        {[&] { b.SetVisible(true); }, "123"},
        {[&] { c.RemoveFromParent(); }, "13"},
        {[&] { c.SetVisible(false); }, "13"},
        {[&] { main.AddChild(&c); }, "13"},
        {[&] { c.SetVisible(true); }, "132"},
        {[&] { main.GetController("d")->SetPage(0); }, "13"},
        {[&] { c.Dispose(); }, "13"},
        {[&] { b.Dispose(); }, "3"},
        {[&] { main.GetController("c")->SetPage(0); }, "03"},
    };
    for (const auto& [step, expected] : steps) {
        step();
        EXPECT_EQ(drawn(), expected);
    }
}

TEST_F(WidgetTest, ButtonsAndTheirControllerFollowEachOther) {
    Component& main = Show(
        "<controller name='c' pages='2'/><group layout='row'><Row name='a' mode='radio' controller='c:0'/>"
        "<Row name='b' mode='radio' controller='c:1'/><Row name='toggle' mode='toggle' controller='c:1'/></group>",
        kRow);
    const auto selection = [&] {
        return fmt::format("{} {:d}{:d}{:d}", main.GetController("c")->Page(), main.Child<Button>("a").IsSelected(),
                           main.Child<Button>("b").IsSelected(), main.Child<Button>("toggle").IsSelected());
    };
    main.Child<Button>("b").onChanged.Add(Note("changed"));
    EXPECT_EQ(selection(), "0 100");
    // The second tap must leave the radio button on, whereas a tap on the toggle turns it off and
    // sends the page back to 0. The handler on b hears its first tap alone: selection that follows
    // a page is not reported.
    Tap(*main.FindChild("b"));
    Tap(*main.FindChild("b"));
    EXPECT_EQ(selection(), "1 011");
    Tap(*main.FindChild("toggle"));
    EXPECT_EQ(selection(), "0 100");
    main.GetController("c")->SetPage(1);
    EXPECT_EQ(selection(), "1 011");
    EXPECT_EQ(heard, "changed ");
}

TEST_F(WidgetTest, AButtonClicksAtTheThemesVolume) {
    Component& main = Show("<button name='loud'/><button name='quiet' sound='false'/>");
    auto& theme = Instance<Theme>();
    theme.clickSound =
        std::make_shared<AudioClip>("Click", Instance<AssetPackage>().Require("Assets/AssetBundles/Sounds/Click.wav"));
    theme.soundVolume = 0.25F;
    // Both buttons click but one voice plays, since sound='false' silences the other.
    for (Object* button : main.Children()) button->FireClick();
    EXPECT_THAT(Instance<Audio>().Playing(), ::testing::ElementsAre(::testing::Field(&Voice::volume, 0.25F)));
}

TEST_F(WidgetTest, AGraphShowsASceneObjectAtItsPivotWhileThatLives) {
    Component& main = Show("<graph name='a' x='100' y='200' size='40,40'/>");
    SceneObject& effect = Instance<Scenes>().Create("effect");
    main.Child<Graph>("a").SetHosted(&effect);
    // Renders the whole stage and returns the origin of the first run that carries a hosted
    // object, or nothing. The graph is 40 wide and starts at (100, 200), so its middle is (120,
    // 220).
    const auto hostedAt = [] {
        DrawList list;
        GetStage().Render(list);
        const auto run = std::ranges::find_if(list.Runs(), &DrawList::Run::Hosted);
        return run == list.Runs().end() ? std::nullopt : std::optional(run->HostedTransform.Origin);
    };
    EXPECT_EQ(hostedAt(), Vector2(120, 220));
    effect.Destroy();
    RunFrames();
    EXPECT_EQ(hostedAt(), std::nullopt);
}

TEST_F(WidgetTest, SettingTheCountRendersEveryItemAndReusesThem) {
    auto& list = Show("<list name='list' layout='grid' size='330,300' gap='10' item='Row'/>", kRow).Child<List>("list");
    list.itemRenderer = [&](int index, Object&) { heard += std::to_string(index); };
    list.SetItemCount(4);
    const int objects = GetStage().ObjectCount();
    // Each call renders all the rows it keeps, even when the count stays 2, which gives 0123, 01,
    // 01, nothing and 0123. The number of objects stays the same because rows taken out are kept
    // for later.
    for (const int count : {2, 2, 0, 4}) list.SetItemCount(count);
    EXPECT_EQ(heard, "012301010123");
    EXPECT_EQ(GetStage().ObjectCount(), objects);
    // Three cells and two gaps take 320 of the 330, so the fourth item starts a new line at 100 +
    // 10.
    EXPECT_EQ(list.ChildAt(2)->Position(), Vector2(220, 0));
    EXPECT_EQ(list.ChildAt(3)->Position(), Vector2(0, 110));
}

TEST_F(WidgetTest, AListScrollsWithinItsContentAndADragIsNoClick) {
    auto& list = Show("<list name='list' size='200,300' item='Row' count='10'/>", kRow).Child<List>("list");
    list.onClickItem.Add([&](EventContext& context) { heard += std::to_string(list.IndexOf(context.item)); });
    Send(InputEvent::PointerDown({50, 280}));
    Send(InputEvent::PointerMove({50, 80}));
    // The finger rests before the release, so its speed has died away and the list stays at 280 -
    // 80 = 200.
    RunSeconds(0.5F);
    Send(InputEvent::PointerUp({50, 80}));
    RunSeconds(0.5F);
    EXPECT_EQ(list.ScrollPosition(), 200) << "A finger that rested does not fling.";

    // With 200 scrolled away, y = 150 is 350 in the content, which is row 3. The second tap lies
    // below the 300-high list and reaches no row.
    Tap({50, 150});
    Tap({50, 350});
    EXPECT_EQ(heard, "3");
    EXPECT_TRUE(list.ItemAt<Button>(3).IsSelected());

    Drag({50, 200}, {50, 180});
    RunSeconds(0.2F);
    EXPECT_GT(list.ScrollPosition(), 240) << "A flick runs on.";
    // Ten rows make 1000, of which 300 are in view, so 700 is the furthest position. Row 5 then
    // lies above the view and its top, 500, becomes the position. Two rows leave nothing to
    // scroll, and the selected row 3 no longer exists.
    Send(InputEvent::Wheel(-50));
    EXPECT_EQ(list.ScrollPosition(), 700);
    list.ScrollToView(5);
    EXPECT_EQ(list.ScrollPosition(), 500);
    list.SetItemCount(2);
    EXPECT_EQ(list.ScrollPosition(), 0);
    EXPECT_EQ(list.SelectedIndex(), -1);
}

TEST_F(WidgetTest, AListOfTabsAndItsControllerFollowEachOther) {
    Component& main = Show(
        "<controller name='c' pages='3'/><list name='list' layout='row' controller='c'><Row mode='radio'/>"
        "<Row mode='radio'/><Row mode='radio'/></list>",
        kRow);
    auto& list = main.Child<List>("list");
    EXPECT_TRUE(list.ItemAt<Button>(0).IsSelected());
    // Tapping a tab turns the page, and turning the page moves the selection, which leaves the
    // earlier tab.
    Tap(*list.ChildAt(2));
    EXPECT_EQ(main.GetController("c")->Page(), 2);
    main.GetController("c")->SetPage(1);
    EXPECT_EQ(list.SelectedIndex(), 1);
    EXPECT_FALSE(list.ItemAt<Button>(2).IsSelected());
}

TEST_F(WidgetTest, AValueTweenReplacesTheRunningOneWithoutCompletingIt) {
    auto& bar = Show(
                    "<progress name='a' format='ratio' size='100,10'><image name='bar' src='panel' inset='0'/>"
                    "<text name='title'/></progress>")
                    .Child<ProgressBar>("a");
    bar.TweenValue(100, 4).OnComplete(Note("first"));
    RunSeconds(2);
    EXPECT_NEAR(bar.Child<Image>("bar").FillAmount(), 0.5, 0.01);
    // The new tween starts from the value reached, 50, so halfway to 20 it is at 35. The three
    // further seconds pass the time at which the first would have ended, which shows that it never
    // completes.
    bar.TweenValue(20, 0.5F).OnComplete(Note("second"));
    RunSeconds(0.25F);
    EXPECT_NEAR(bar.GetValue(), 35, 0.1);
    RunSeconds(3);
    EXPECT_EQ(heard, "second ");
    EXPECT_EQ(bar.Text(), "20/100");
    EXPECT_EQ(bar.ValueTween(), nullptr);
}

TEST_F(WidgetTest, ASliderReportsWhileItIsDragged) {
    auto& slider = Show("<slider name='a' max='1' x='100' size='200,50'><graph name='grip' size='20,20'/></slider>")
                       .Child<Slider>("a");
    slider.onChanged.Add([&] { heard += fmt::format("{} ", slider.GetValue()); });
    // A value set by code is not reported, so heard begins with the press.
    slider.SetValue(0.5);
    // The press is 50 into a width of 200, hence 0.25. The drag goes on outside the slider and is
    // held at 1, where the grip's middle lies on the right edge: 200 - 10 = 190.
    Drag({150, 25}, {700, 400});
    EXPECT_EQ(heard, "0.25 1 ");
    EXPECT_EQ(slider.FindChild("grip")->X(), 190);
}

TEST_F(WidgetTest, AComboBoxDropsDownAndTakesAChoice) {
    auto& combo =
        Show("<combo name='a' size='100,50' items='x,y,z' popup='Popup'><text name='title'/></combo>",
             std::string(kRow) +
                 "<component name='Popup' size='100,500'><list name='list' inset='0' item='Row'/></component>")
            .Child<ComboBox>("a");
    combo.onChanged.Add([&] { heard += combo.Text(); });
    Tap(combo);
    // The popup opens under the combo at 50 and holds three rows of 100, so it ends at 350 and
    // this tap closes it without a choice. The later tap at 300 hits the third row, z.
    Tap({50, 400});  // Below the popup, which is only as tall as its items.
    EXPECT_EQ(GetStage().ChildCount(), 1);
    Tap(combo);
    Tap({50, 300});
    EXPECT_EQ(GetStage().ChildCount(), 1);
    // The chosen index, 2, outlives the new items, so the text becomes r without another report.
    combo.SetItems({"p", "q", "r", "s"});
    EXPECT_EQ(heard + combo.Text(), "zr");
}

TEST_F(WidgetTest, APanelThatIsDisposedTakesNoMoreChildren) {
    Component& main = Show("<list name='list' item='Row'/>", "<component name='Row' size='10'/>");
    auto& list = main.Child<List>("list");
    Object* pooled = Package::CreateObject("Test", "Row");
    main.Dispose();
    // No frame has run since Dispose, so main and its list can still be called. Both must refuse:
    // the object stays without a parent and the list without items.
    main.AddChild(pooled);
    list.SetItemCount(3);
    EXPECT_EQ(list.ItemCount(), 0);
    RunFrames();
    EXPECT_EQ(pooled->Parent(), nullptr);
}

}  // namespace
}  // namespace engine::ui
