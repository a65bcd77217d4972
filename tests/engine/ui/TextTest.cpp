/*
 * Checks text from bytes to pixels: decoding, breaking into lines, shrinking, colour tags, typing
 * and redrawing. The layout tests call TextLayout directly with a format and a box, and need no
 * scene; the later ones build one with Show. Expected breaks and positions depend on the font that
 * the fixture mounts, in which a Chinese character at size 20 is 20 wide.
 */
#include "UiTest.h"
#include "engine/ui/TextField.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Utf8.h"

namespace engine::ui {
namespace {

using TextTest = UiTest;

/// The laid-out characters, with "|" where a new line begins.
std::string Lines(const TextLayout& layout) {
    std::u32string text;
    for (std::size_t i = 0; i < layout.glyphs.size(); ++i) {
        // Lines are told apart by pen height alone. A line feed, or the blank at which a line
        // breaks, leaves no character behind.
        if (i > 0 && layout.glyphs[i].Pen.y != layout.glyphs[i - 1].Pen.y) text += U'|';
        text += layout.glyphs[i].Character;
    }
    return EncodeUtf8(text);
}

TEST_F(TextTest, LinesBreakAtBlanksAndBetweenChineseCharacters) {
    // Five Chinese characters fill the width of 100 exactly. A comma may not begin a line, so the
    // character before it moves down with it. A run of digits with no place to break is cut where
    // the room ends.
    const std::pair<std::string, std::string> cases[]{
        {"hold the north gate", "hold the|north gate"},
        {"a\nb", "a|b"},
        {"天下大势分久必合", "天下大势分|久必合"},
        {"天下大势分，久", "天下大势|分，久"},
        {"0000000000", "00000000|00"},
    };
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(Lines(TextLayout::Of(text, {.size = 20, .wrap = true}, {100, 500})), lines);
    }
}

TEST_F(TextTest, ATextShrinksOnlyAsFarAsItMustAndIsAligned) {
    const TextLayout roomy = TextLayout::Of("天下", {.size = 20, .align = Align::End}, {100, 20});
    EXPECT_EQ(roomy.fontSize, 20);
    EXPECT_NEAR(roomy.glyphs.front().Pen.x, 60, 0.1);
    // Eight characters at size 20 need 160, so the size falls to about 100 / 8 = 12.5, and the
    // tolerance allows for the steps of the search.
    EXPECT_NEAR(TextLayout::Of("天下大势分久必合", {.size = 20}, {100, 20}).fontSize, 12.2, 0.4);
    EXPECT_LE(TextLayout::Of("天下大势分久必合天下大势", {.size = 20, .wrap = true}, {100, 50}).extent.y, 53);
}

TEST_F(TextTest, ColourTagsNestAndOtherBracketsAreText) {
    const TextLayout layout =
        TextLayout::Of("[color=#ff0000]a[color=#00ff00]b[/color]c[/color][1][color=no]", {}, {900, 50});
    EXPECT_EQ(Lines(layout), "abc[1][color=no]");
    const Color red{1, 0, 0, 1};
    // Closing the inner tag brings red back for c. The fourth entry is the bracket of [1], outside
    // the tags and in the default black.
    const std::vector<Color> colors{red, {0, 1, 0, 1}, red, {0, 0, 0, 1}};
    for (std::size_t i = 0; i < colors.size(); ++i) EXPECT_EQ(layout.glyphs[i].Tint, colors[i]) << i;
}

TEST_F(TextTest, ALayoutIntoUsedStorageAndAMeasureAreThoseMadeAfresh) {
    const TextFormat wrapped{.size = 20, .wrap = true};
    // The storage starts with a longer, partly red text, so glyphs or tints left over from it
    // would show in the shorter ones, above all the empty one.
    TextLayout reused =
        TextLayout::Of("[color=#ff0000]hold the north gate[/color] 天下大势分久必合", wrapped, {100, 500});
    for (const std::string text : {"-12", "", "a\nb", "hold the north gate"}) {
        SCOPED_TRACE(text);
        TextLayout::Into(text, wrapped, {100, 500}, reused);
        const TextLayout fresh = TextLayout::Of(text, wrapped, {100, 500});
        EXPECT_EQ(Lines(reused), Lines(fresh));
        EXPECT_EQ(reused.end, fresh.end);
        EXPECT_EQ(reused.extent, fresh.extent);
        EXPECT_EQ(TextLayout::ExtentOf(text, wrapped, {100, 500}), fresh.extent);
        for (std::size_t i = 0; i < fresh.glyphs.size(); ++i) EXPECT_EQ(reused.glyphs[i].Tint, fresh.glyphs[i].Tint);
    }
}

TEST_F(TextTest, Utf8SurvivesTheRoundTripAndDamageIsReplaced) {
    EXPECT_EQ(DecodeUtf8("aé天😀"), U"aé天😀");
    EXPECT_EQ(EncodeUtf8(U"aé天😀"), "aé天😀");
    // A stray continuation byte, a sequence cut short by z and one cut short by the end each
    // become a single replacement character, and the z after each survives.
    EXPECT_EQ(DecodeUtf8("\x80z\xE5\xA4z\xE5"), U"\uFFFDz\uFFFDz\uFFFD");
}

TEST_F(TextTest, AnInputEditsByCharacterAndComposesOutsideItsText) {
    auto& input = Show("<input name='a' size='400,60' maxLength='4'/>").Child<TextInput>("a");
    Send(InputEvent::Text("unheard"));
    Tap(input);
    EXPECT_TRUE(Instance<Input>().WantsText());

    Send(InputEvent::Text("关a"));
    Send(InputEvent::KeyDown(Key::Left));
    Send(InputEvent::Composition("yu"));
    Send(InputEvent::KeyDown(Key::Backspace));  // The input method's, not ours.
    EXPECT_EQ(input.Text() + input.Composition(), "关ayu");
    // Two of the four places are taken, so two of the three characters fit. They go in at the
    // caret, between the existing ones, and end the composition.
    Send(InputEvent::Text("羽云长"));
    EXPECT_EQ(input.Text() + input.Composition(), "关羽云a");
    Send(InputEvent::KeyDown(Key::Backspace));
    Send(InputEvent::KeyDown(Key::Delete));
    EXPECT_EQ(input.Text(), "关羽");

    // A tap near the left edge puts the caret before the first character.
    Tap({2, 30});
    EXPECT_EQ(input.Caret(), 0);
    input.SetVisible(false);
    RunFrames();
    EXPECT_FALSE(Instance<Input>().WantsText());
}

TEST_F(TextTest, APageThatChangesAColourRedrawsTheTextInItWhereItWas) {
    Component& main = Show(
        "<controller name='c' pages='2'/><group name='row' layout='row'>"
        "<text name='a' text='88' fontSize='30' c.color='#ffffff|#ff0000'/><text name='b' text='8'/></group>");
    auto& text = main.FindChild("a")->Cast<TextField>();
    const Object& next = *main.FindChild("b");
    const auto reddest = [&] {
        DrawList list;
        text.DrawAlone(list);
        int most = 0;
        for (const DrawList::Quad& quad : list.Quads()) {
            Bitmap pixels = quad.Picture->Decode();
            for (int y = 0; y < pixels.Height; ++y) {
                for (int x = 0; x < pixels.Width; ++x) {
                    const std::uint8_t* pixel = pixels.At(x, y);
                    // Blended edges are left out. White gives 0 and pure red 255, so the
                    // difference shows the colour in the picture's own pixels, whatever tint the
                    // quad carries.
                    if (pixel[3] == 255) most = std::max(most, pixel[0] - pixel[1]);
                }
            }
        }
        return most;
    };
    EXPECT_EQ(reddest(), 0);
    const Vector2 size = text.Size();
    const Vector2 place = next.Position();

    main.GetController("c")->SetPage(1);
    EXPECT_EQ(text.GetColor(), (Color{1, 0, 0, 1}));
    EXPECT_GT(reddest(), 200);
    EXPECT_EQ(text.Size(), size);
    EXPECT_EQ(next.Position(), place);
}
}  // namespace
}  // namespace engine::ui
