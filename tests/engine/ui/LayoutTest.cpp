/*
 * Checks where the toolkit places and sizes objects, and what it then draws, by building small
 * markup scenes and comparing the results with worked figures. Show loads the package Test anew
 * and puts the scene on the shared stage, after which children are looked up by name. Stage units
 * are not pixels: a 720 x 1280 screen maps one to one, while 1080 x 2400 gives a stage of 720 x
 * 1600. A Resize that alters the stage's size needs RunFrames before rectangles are read.
 */
#include "UiTest.h"
#include "engine/platform/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Loader.h"

namespace engine::ui {
namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, ChildrenKeepTheirEdgesOnATallerScreen) {
    struct Case {
        std::string attributes;
        Rect at1280;
        Rect at1600;
    };
    // With bottom='16' the 32-high tile sits at 1280 - 16 - 32 = 1232, then at 1600 - 48 = 1552.
    // cy is an offset from the middle: (1280 - 50) / 2 - 8 = 607. inset runs left, top, right,
    // bottom, so the height is 1280 - 20 - 40 = 1220.
    const Case cases[]{
        {"x='8' y='16'", {8, 16, 64, 32}, {8, 16, 64, 32}},
        {"right='8' bottom='16'", {648, 1232, 64, 32}, {648, 1552, 64, 32}},
        {"cx='0' cy='-8' size='100,50'", {310, 607, 100, 50}, {310, 767, 100, 50}},
        {"inset='10,20,30,40'", {10, 20, 680, 1220}, {10, 20, 680, 1540}},
        {"x='50%' w='50%-8' y='25%'", {360, 320, 352, 32}, {360, 400, 352, 32}},
        {"origin='0.5,1' x='100' bottom='0'", {68, 1248, 64, 32}, {68, 1568, 64, 32}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.attributes);
        // The previous case left the taller screen behind, so the size is set back before the next
        // child is built.
        Instance<Screen>().Resize(720, 1280);
        RunFrames();
        const Object* child = Show("<image name='a' src='tile' " + test.attributes + "/>").FindChild("a");
        EXPECT_EQ(child->StageRect(), test.at1280);
        Instance<Screen>().Resize(1080, 2400);
        RunFrames();
        EXPECT_EQ(child->StageRect(), test.at1600);
    }
}

TEST_F(LayoutTest, CodeFreesOnlyTheCoordinateThatItSets) {
    Component& main = Show("<graph name='a' size='10,10' right='0' bottom='0'/><Corner name='b' x='5'/>",
                           "<component name='Corner' size='10,10' right='0' bottom='0'/>");
    // SetY gives up bottom='0' but leaves right='0' in force: in a parent 400 wide x becomes 400 -
    // 10 = 390, while y stays 100. Corner's x='5' likewise displaces the item's right and not its
    // bottom.
    main.FindChild("a")->SetY(100);
    main.SetSize({400, 400});
    EXPECT_EQ(main.FindChild("a")->StageRect(), (Rect{390, 100, 10, 10}));
    EXPECT_EQ(main.FindChild("b")->StageRect(), (Rect{5, 390, 10, 10})) << "An instance's place replaces its item's.";
}

TEST_F(LayoutTest, PanelsFollowTheirLayer) {
    Component& layer = Show("<graph name='full' size='10,10'/><graph name='window' size='700,1200'/>");
    Object& full = *layer.FindChild("full");
    Object& window = *layer.FindChild("window");
    full.MakeFullScreen();
    full.Center();
    // The window keeps its margins, not its size: (1280 - 1200) / 2 = 40 above and below, so a
    // stage of 1680 makes it 1680 - 80 = 1600 high.
    window.FollowParentSize();
    window.Center();
    Instance<Screen>().Resize(720, 1680);
    RunFrames();
    EXPECT_EQ(full.StageRect(), (Rect{0, 0, 720, 1680}));
    EXPECT_EQ(window.StageRect(), (Rect{10, 40, 700, 1600}));
}

TEST_F(LayoutTest, ARowClosesUpAroundAHiddenChildAndStaysCentred) {
    Component& main = Show(
        "<group layout='row' gap='10' cx='0' valign='middle'>"
        "<graph name='a' size='100,40'/><graph name='b' size='100,80'/><graph name='c' size='100,20'/></group>");
    // Three children and two gaps are 320 wide, so the row starts at (720 - 320) / 2 = 200 and c
    // at 200 + 220 = 420. Without b the width is 210, the start 255 and c at 365; the tallest
    // child is then 40 high, which puts c at y = 10.
    EXPECT_EQ(main.FindChild("c")->StageRect(), (Rect{420, 30, 100, 20}));
    main.FindChild("b")->SetVisible(false);
    EXPECT_EQ(main.FindChild("c")->StageRect(), (Rect{365, 10, 100, 20}));
}

// Counts calls of the arrangement hook, which exposes a needless pass that leaves every position
// unchanged.
struct CountedRow : Component {
    int arranged = 0;
    void OnArranged() override { ++arranged; }
};

TEST_F(LayoutTest, APageSwitchLinesARowUpOnceAndOnlyWhenItChangesWhatTheRowHolds) {
    // The URL is the package id testpack followed by the item id r1. Registration comes first
    // because Show builds the row.
    Package::RegisterClass<CountedRow>("ui://testpackr1");
    Component& main =
        Show("<Row name='row'/>",
             "<component name='Row' id='r1' layout='row' gap='4'>"
             "<controller name='c' pages='number,word,other'/>"
             "<text name='number' text='-12' show='c:0' c.color='#ffffff|#ffffff|#ff0000'/>"
             "<text name='word' show='c:1,2' c.text='|Miss|Miss' c.color='#ffffff|#ff0000|#ff0000'/></component>");
    auto& row = main.Child<CountedRow>("row");
    Controller& page = *row.GetController("c");
    const Object& word = *row.FindChild("word");
    // Going from page 0 to 1 hides one text, shows the other and changes its words, yet costs one
    // arrangement. From 1 to 2 the shown word keeps its text and colour, and the hidden number
    // merely changes colour, so none is due.
    const struct {
        int page;
        int arranged;
        const char* shown;
    } steps[]{{1, 1, "word"}, {1, 0, "word"}, {2, 0, "word"}, {0, 1, "number"}, {0, 0, "number"}};
    for (const auto& step : steps) {
        row.arranged = 0;
        page.SetPage(step.page);
        EXPECT_EQ(row.arranged, step.arranged) << "page " << step.page;
        const Object& shown = *row.FindChild(step.shown);
        EXPECT_EQ(shown.X(), 0) << step.shown;
        EXPECT_EQ(row.Width(), shown.Width()) << step.shown;
        EXPECT_GT(shown.Width(), 0) << step.shown;
    }
    EXPECT_FALSE(word.IsDisplayed());
}

TEST_F(LayoutTest, ATextSetWhileHiddenIsMeasuredWhenItShows) {
    Package::RegisterClass<CountedRow>("ui://testpackr2");
    Component& main = Show("<Row name='row'/><text name='alike' text='-123456'/>",
                           "<component name='Row' id='r2' layout='row'>"
                           "<controller name='c' pages='number,word'/>"
                           "<text name='number' text='-1' show='c:0'/><text name='word' text='Miss' show='c:1'/>"
                           "</component>");
    auto& row = main.Child<CountedRow>("row");
    Controller& page = *row.GetController("c");
    Object& number = *row.FindChild("number");
    const float narrow = number.Width();
    page.SetPage(1);
    row.arranged = 0;
    // The row must not react yet, but the new width has to be there once the page returns. The
    // text named alike, shown from the start, supplies the width to expect.
    number.SetText("-123456");
    EXPECT_EQ(row.arranged, 0) << "a hidden text leaves the row as it is";
    EXPECT_EQ(row.Width(), row.FindChild("word")->Width());
    page.SetPage(0);
    EXPECT_GT(number.Width(), narrow);
    EXPECT_EQ(number.Width(), main.FindChild("alike")->Width());
    EXPECT_EQ(row.Width(), number.Width());
    // Hidden by its own flag, as by a page.
    number.SetVisible(false);
    number.SetText("-1");
    number.SetVisible(true);
    EXPECT_EQ(number.Width(), narrow);
    EXPECT_EQ(row.Width(), narrow);
}

TEST_F(LayoutTest, AResizedComponentPlacesAgainWhatTakesItsRoomFromIt) {
    Component& main = Show(
        "<group name='box' size='100,200'>"
        "<text name='wrapped' text='hold the north gate until dawn' fontSize='20' wrap='true'/>"
        "<group name='free'/><text name='plain' text='-12'/><graph name='half' w='50%' h='10'/></group>");
    auto& box = main.Child<Component>("box");
    const Object& wrapped = *box.FindChild("wrapped");
    const Vector2 plain = box.FindChild("plain")->Size();
    const float tall = wrapped.Height();
    // A wrapped text, a group without a size and a percentage width depend on the box and must
    // follow it; a plain text is sized by its content and must not.
    box.SetSize({600, 100});
    EXPECT_EQ(wrapped.Width(), 600);
    EXPECT_LT(wrapped.Height(), tall) << "fewer lines in a wider box";
    EXPECT_EQ(box.FindChild("free")->Size(), Vector2(600, 100));
    EXPECT_EQ(box.FindChild("half")->Width(), 300);
    EXPECT_EQ(box.FindChild("plain")->Size(), plain);
}

TEST_F(LayoutTest, AChildShowsOnItsPagesBeyondTheSixtyFourth) {
    Component& main = Show("<controller name='c' pages='70'/><graph name='a' show='c:1,66'/>");
    Controller& page = *main.GetController("c");
    const Object& child = *main.FindChild("a");
    // Page 65 is the telling one: 65 - 64 = 1, so a set of pages that wrapped round after 64 bits
    // would take it for page 1 and show the child.
    for (const auto& [to, shown] : {std::pair{66, true}, {65, false}, {1, true}, {69, false}, {66, true}}) {
        page.SetPage(to);
        EXPECT_EQ(child.IsDisplayed(), shown) << to;
    }
}

TEST_F(LayoutTest, PointsConvertThroughScaleAndRotation) {
    Instance<Screen>().Resize(1440, 2560);
    const Object* child = Show(
                              "<group x='100' y='100' size='200,200' rotation='90' scale='2'><graph name='a' x='10' "
                              "size='20,20'/></group>")
                              .FindChild("a");
    // The group turns and scales about its centre, (200, 200). The child's corner lies at (-90,
    // -100) from there, doubled to (-180, -200) and turned to (200, -180), hence (400, 20). The
    // screen has two pixels to a stage unit, hence (800, 40) below.
    EXPECT_NEAR(glm::distance(child->LocalToStage({0, 0}), Vector2(400, 20)), 0, 0.01);
    EXPECT_NEAR(glm::distance(child->ScreenToLocal({800, 40}), Vector2(0, 0)), 0, 0.01);
}

TEST_F(LayoutTest, PicturesCoverTheAreaOfTheirFitAndFill) {
    const std::pair<std::string, float> cases[]{
        {"<image src='tile' size='100,100'/>", 10000},
        {"<loader src='tile' size='100,100'/>", 5000},
        {"<image src='tile' size='100,100' fit='cover'/>", 10000},
        {"<image src='panel' size='100,100' fill='width' amount='0.4'/>", 4000},
        {"<image src='tile' size='100,100' fill='clockwise' amount='0.625'/>", 6250},
        {"<image src='tile' size='100,100' fill='up' amount='0'/>", 0},
        {"<graph size='100,100' color='#ffffff' alpha='0'/>", 0},
    };
    for (const auto& [xml, expected] : cases) {
        DrawList list;
        Show(xml).DrawAlone(list);
        float area = 0;
        for (const DrawList::Quad& quad : list.Quads()) {
            // Half the cross product of the diagonals is a quad's area, even when it has collapsed
            // to a triangle as a radial fill may need. For a 100 x 100 square that is 20000 / 2.
            // Overlapping quads would count twice.
            const Transform2D diagonals{quad.Corners[2] - quad.Corners[0], quad.Corners[3] - quad.Corners[1]};
            area += std::abs(diagonals.Determinant()) / 2;
        }
        EXPECT_NEAR(area, expected, 1) << xml;
    }
}

}  // namespace
}  // namespace engine::ui
