/*
 * Draws small pictures from a made-up layer library and checks single pixels, slices and error
 * messages. Compose takes recipe text through the reader and the library to a picture, and Texel
 * turns that into PNG bytes and decodes them again, so the encoder is tested along the way. The
 * defaults give 8 by 4 units at density 2, hence 16 by 8 pixels, of which the layer named left
 * fills the left half.
 */
#include <gmock/gmock.h>

#include "bake/pictures/LayerLibrary.h"
#include "engine/core/Error.h"
#include "engine/render/Bitmap.h"

namespace bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Nothing here defines below: the name stands for the layers already drawn. The rectangle with
// $unset is harmless as long as no recipe uses it.
constexpr std::string_view kLibrary = R"svg(<svg><defs>
    <linearGradient id="paint"><stop stop-color="$cloth"/></linearGradient>
    <rect id="square" width="4" height="4"/>
    <g id="left" fill="url(#paint)"><use href="#square" x="-4" y="-2"/></g>
    <g id="mirror"><use href="#below" transform="scale(-1 1)"/></g>
    <rect id="unused" fill="$unset"/>
</defs></svg>)svg";

LayerLibrary Library() {
    LayerLibrary library;
    library.Add(kLibrary);
    return library;
}

/// The last picture of a recipe file.
Picture Compose(const std::string& recipes) {
    // The entry named * supplies the values that a recipe does not set itself.
    const std::string defaults = "*: width=8 height=4 zoom=1 density=2 slice=none cloth=#ff0000\n";
    return Library().Compose(RecipeReader().Read(defaults + recipes).back());
}

std::array<int, 4> Texel(const Picture& picture, int x, int y) {
    const engine::Bitmap bitmap = engine::Bitmap::Decode(DrawPng(picture));
    const std::uint8_t* texel = bitmap.At(x, y);
    return {texel[0], texel[1], texel[2], texel[3]};
}

TEST(Pictures, TheLastValueColoursLayersThroughWhatTheyReferTo) {
    // Cloth is red by default, green in base and finally $sky. The sky is set after its use on the
    // same line, so references are resolved once the values are known.
    const Picture picture =
        Compose("base: left cloth=#00ff00  # quoted: below\n blue: @base\n  cloth=$sky sky=#0000ff slice=1,0,2,0");

    EXPECT_EQ(picture.Name, "blue");
    EXPECT_THAT(picture.Slice, testing::Optional(ElementsAre(1, 0, 2, 0)));
    // Column 7 is the last of the left half and column 8 the first of the empty right half.
    EXPECT_THAT(Texel(picture, 7, 7), ElementsAre(0, 0, 255, 255));
    EXPECT_EQ(Texel(picture, 8, 7)[3], 0);
}

TEST(Pictures, ALayerThatRefersToBelowReplacesTheLayersUnderIt) {
    const Picture once = Compose("a: left mirror");
    const Picture twice = Compose("a: left mirror mirror");

    // The mirrored layer takes the place of the original. Were it drawn on top, both halves would
    // be filled; a second mirror brings the picture back to the left.
    EXPECT_EQ(Texel(once, 2, 2)[3], 0);
    EXPECT_EQ(Texel(once, 13, 2)[3], 255);
    EXPECT_EQ(Texel(twice, 2, 2)[3], 255);
    EXPECT_EQ(Texel(twice, 13, 2)[3], 0);
}

TEST(Pictures, ADrawingUsesTheLibraryAndItsOwnIdsWin) {
    const Recipe recipe = RecipeReader().Read("a: cloth=#00ff00").back();
    const Picture picture =
        Library().Complete(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8" data-slice="1 2 3 4">
        <defs><rect id="square" width="8" height="8"/></defs><use href="#square" fill="url(#paint)"/></svg>)svg",
                           recipe);

    EXPECT_THAT(picture.Slice, testing::Optional(ElementsAre(1, 2, 3, 4)));
    // This far corner is reached only by the drawing's own square of 8 units, not by the library's
    // square of 4. The paint does come from the library, in the cloth of the recipe.
    EXPECT_THAT(Texel(picture, 15, 15), ElementsAre(0, 255, 0, 255));
}

TEST(Pictures, OnlyColoursAreShaded) {
    Variables values;
    values.Set("cloth", "#808080");
    values.Set("x", "12");

    // A sign and a number after a colour shade it, but after any other value they stay as text,
    // because path data such as M12-50 is written in the same way.
    EXPECT_EQ(values.Substitute("$cloth+100 $cloth-50 M$x-50"), "#fffbe8 #4e464c M12-50");
}

TEST(Pictures, MistakesAreNamed) {
    // Pairs of a recipe and a part of its error. The slice of 4 and 4 uses up the whole width of
    // 8, so nothing is left between its edges.
    const std::pair<std::string, std::string> cases[] = {
        {"a: lefft", "nothing defines #lefft"},
        {"a: unused", "$unset has no value"},
        {"a: left cloth=$hat hat=$cloth", "defined through itself"},
        {"a: left cloth=$hat-101 hat=#000000", "not a percentage"},
        {"a: @later\nlater: left", "@later names no earlier entry"},
        {"a: left\na: left", "a is defined twice"},
        {"a: left slice=4,0,4,0", "leave a middle"},
        {"a: left width=0", "no size"},
    };
    for (const auto& [recipes, message] : cases) {
        const std::string& text = recipes;
        EXPECT_THAT([&] { Compose(text); }, ThrowsMessage<engine::Error>(HasSubstr(message))) << recipes;
    }
}

}  // namespace
}  // namespace bake
