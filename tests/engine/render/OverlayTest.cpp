/*
 * Draws overlay lists of rectangles, images, text, clips and layers, and compares pixels with
 * colours worked out by hand or with a second way of drawing the same thing. Most tests add to the
 * inherited list, call Draw and read pixels. The list is kept between draws, so a test that wants
 * a new picture clears it and lays the black background again. Several tests draw or compose
 * twice, because what is kept from the first time must not spoil the second.
 */
#include "engine/render/DrawingTest.h"
#include "engine/render/Font.h"

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};

std::shared_ptr<Texture> Filled(int size, std::array<std::uint8_t, 4> color) {
    Bitmap bitmap(size, size);
    // Pixels holds four bytes for each pixel, so i % 4 picks the channel.
    for (std::size_t i = 0; i < bitmap.Pixels.size(); ++i) bitmap.Pixels[i] = color[i % 4];
    return Texture::FromBitmap(std::move(bitmap));
}

class OverlayTest : public test::DrawingTest {
protected:
    // An opaque black ground under everything gives the blending tests a known colour to start
    // from.
    OverlayTest() { list.AddRect({}, kAll, {kBlack}); }

    static constexpr Box2D kAll{{0, 0}, {kSize, kSize}};
};

TEST_F(OverlayTest, PaintsBackToFrontFromTheTopLeftInsideNestedClips) {
    list.AddRect({}, {{0, 0}, {8, 8}}, {kRed});
    list.PushClip({}, {{10, 0}, {30, 20}});
    // The translation moves this clip to (20, 10)-(84, 74). Inside the outer clip only (20,
    // 10)-(30, 20) is left, and the pixels checked below lie just inside and just outside that
    // box.
    list.PushClip(Transform2D::Translation({20, 10}), kAll);
    list.AddRect({}, kAll, {kBlue});
    list.PopClip();
    list.PopClip();
    // Half blue over the red square gives (128, 0, 128), whereas the additive blue below keeps the
    // red whole and gives (255, 0, 255).
    list.AddRect({}, {{0, 4}, {8, 8}}, {{0, 0, 1, 0.5f}});
    list.AddRect({}, {{4, 0}, {8, 4}}, {.Tint = kBlue, .Additive = true});
    list.AddRect({}, {{40, 40}, {50, 50}}, {.Tint = kRed, .Greyed = true});
    Draw();

    EXPECT_THAT(Pixel(1, 1), Is(255, 0, 0));
    EXPECT_THAT(Pixel(1, 5), Is(128, 0, 128));
    EXPECT_THAT(Pixel(5, 1), Is(255, 0, 255));
    // Greyed red keeps about 0.3 of its brightness in all three channels: 0.3 * 255 is roughly 77.
    EXPECT_THAT(Pixel(45, 45), Is(77, 77, 77));
    EXPECT_THAT(Pixel(20, 10), Is(0, 0, 255));
    EXPECT_THAT(Pixel(29, 19), Is(0, 0, 255));
    for (const auto& [x, y] : {std::pair{19, 15}, {30, 15}, {25, 9}, {25, 20}}) EXPECT_THAT(Pixel(x, y), Is(0, 0, 0));
}

TEST_F(OverlayTest, NineSliceKeepsItsBorderAndPicturesDoNotBleedIntoEachOther) {
    Bitmap framed = Filled(24, {255, 0, 0, 255})->Decode();
    for (int y = 8; y < 16; ++y) {
        // Adding full green to the red turns the middle 8 by 8 pixels yellow, so border and centre
        // can be told apart.
        for (int x = 8; x < 16; ++x) framed.At(x, y)[1] = 255;
    }
    list.AddImage({}, {{0, 50}, {14, 64}}, *Filled(2, {0, 0, 255, 255}), {});
    list.AddNineSlice({}, {{0, 0}, {60, 40}}, *Texture::FromPng(framed.EncodePng()), {4, 4, 4, 4}, 2, {});
    Draw();

    // Row 3 and column 56 are the innermost lines of a border four pixels wide in a 60 by 40 box,
    // where a border drawn too thin would show yellow first.
    EXPECT_THAT(Pixel(30, 3), Is(255, 0, 0));
    EXPECT_THAT(Pixel(56, 20), Is(255, 0, 0));
    EXPECT_THAT(Pixel(30, 20), Is(255, 255, 0));
    // These are opposite corner pixels of the blue picture, where colour from a neighbour in the
    // atlas would creep in.
    EXPECT_THAT(Pixel(0, 50), Is(0, 0, 255));
    EXPECT_THAT(Pixel(13, 63), Is(0, 0, 255));
}

TEST_F(OverlayTest, IconsAndOutlinedTextShareOneDrawCall) {
    const Font font(Instance<AssetPackage>().Require(kDefaultFontAddress));
    ASSERT_TRUE(font.Has(U'一'));
    EXPECT_FLOAT_EQ(font.Advance(U'一', 30), 30);

    // The glyph is a single horizontal stroke. Doubled, its advance covers x from 2 to 62, so
    // column 32 cuts through the middle.
    const PlacedGlyph stroke{U'一', {1, 26}, kRed};
    for (std::uint8_t shade = 0; shade < 50; ++shade) {
        // The test's own pointer to each picture is gone after this statement, so drawing relies
        // on what the list kept. Icons and text alternate so that a switch of texture between them
        // would raise the count of draw calls.
        list.AddImage({}, {{0, 0}, {4, 4}}, *Filled(8, {shade, 0, 0, 255}), {});
        list.AddText(Transform2D::Scaling({2, 2}), font, {&stroke, 1}, {30, 2, kBlue});
    }
    Draw();
    EXPECT_EQ(renderer.DrawCalls(), 1);

    // Down through the stroke: background, outline, fill, outline, background.
    std::string bands;
    for (int y = 0; y < kSize; ++y) {
        const auto [red, green, blue] = Pixel(32, y);
        // Red is tested first, so a row where fill and outline mix counts as fill once red passes
        // half. Repeated rows collapse into one letter.
        const char band = red > 127 ? 'F' : blue > 127 ? 'O' : '.';
        if (!bands.ends_with(band)) bands += band;
    }
    EXPECT_EQ(bands, ".OFO.");
}

TEST_F(OverlayTest, AComposedLineIsNotMistakenForOneWhoseOutlineGrowsAQuarterPixelMore) {
    const std::string file = Instance<AssetPackage>().Require(kDefaultFontAddress);
    const Font::Placed stroke{U'一', {0, 0}, kRed};
    // Each length alone rounds to the same quarter pixel, but the two together do not.
    const Font::Look thinner{30, 0.6F, 2.0F, kBlue};
    const Font::Look thicker{30, 0.6F, 2.1F, kBlue};
    const Font font(file);
    // Composed first only so that the font has a similar line it could wrongly hand back for the
    // thicker look.
    static_cast<void>(font.Compose({&stroke, 1}, thinner));
    const Bitmap shown = font.Compose({&stroke, 1}, thicker).Picture->Decode();
    // A new font has composed nothing yet, so its picture serves as the reference.
    const Bitmap wanted = Font(file).Compose({&stroke, 1}, thicker).Picture->Decode();
    EXPECT_EQ(shown.Pixels, wanted.Pixels);
}

TEST_F(OverlayTest, MorePicturesThanTheAtlasHoldsAreAllDrawnFrameAfterFrame) {
    constexpr int kPictures = 20;
    std::vector<std::shared_ptr<Texture>> pictures;
    for (int i = 0; i < kPictures; ++i) {
        // Each picture covers all but a strip three pixels wide of the one before. Pixel i * 3 + 1
        // is the middle of strip i, and the last one, at x = 58, is still inside the frame. The
        // shades lie 10 apart, well beyond the tolerance of two.
        const auto left = static_cast<float>(i * 3);
        pictures.push_back(Filled(1000, {std::uint8_t(i * 10), 0, 0, 255}));
        list.AddImage({}, {{left, 0}, {left + 1000, 1000}}, *pictures.back(), {});
    }
    // The second frame finds the first pictures where the atlas no longer holds them.
    for (int frame = 0; frame < 2; ++frame) {
        Draw();
        for (int i = 0; i < kPictures; ++i) EXPECT_THAT(Pixel(i * 3 + 1, 5), Is(i * 10, 0, 0)) << frame;
    }
}

TEST_F(OverlayTest, APictureThatAnotherRendererDrewShowsInThisOne) {
    const auto red = Filled(4, {255, 0, 0, 255});
    const auto blue = Filled(4, {0, 0, 255, 255});
    {
        // This renderer is destroyed before the main one draws, but red lives on and has already
        // been placed once. If that place were trusted here, the pixel at (12, 4) would come out
        // blue.
        Renderer other;
        DrawList first;
        first.AddImage({}, {{0, 0}, {8, 8}}, *red, {});
        other.DrawFrame(kSize, kSize, first);
    }
    // Here blue takes the place that red has in the other renderer's atlas.
    list.AddImage({}, {{0, 0}, {8, 8}}, *blue, {});
    list.AddImage({}, {{8, 0}, {16, 8}}, *red, {});
    Draw();
    EXPECT_THAT(Pixel(4, 4), Is(0, 0, 255));
    EXPECT_THAT(Pixel(12, 4), Is(255, 0, 0));
}

TEST_F(OverlayTest, AKeptLineIsComposedAgainWhenItsLookChanges) {
    const Font font(Instance<AssetPackage>().Require(kDefaultFontAddress));
    // Lives outside the lambda so that each call gets the line kept by the call before.
    DrawList::ComposedText kept;
    // Down through the stroke, the colour that each row begins with.
    const auto bands = [&](Color tint, float outline) {
        const PlacedGlyph stroke{U'一', {1, 26}, tint};
        // Clearing also drops the background from the constructor, so it is added again.
        list.Clear();
        list.AddRect({}, kAll, {kBlack});
        list.AddText(Transform2D::Scaling({2, 2}), font, {&stroke, 1}, {30, outline, kBlue}, &kept);
        Draw();
        std::string bands;
        for (int y = 0; y < kSize; ++y) {
            const auto [red, green, blue] = Pixel(32, y);
            const char band = red > 127 ? 'R' : green > 127 ? 'G' : blue > 127 ? 'O' : '.';
            if (!bands.ends_with(band)) bands += band;
        }
        return bands;
    };
    EXPECT_EQ(bands(kRed, 0), ".R.");
    // The same look a second time may use the kept line and must show the same. The next two calls
    // change only the tint and then only the outline, and each change has to show.
    EXPECT_EQ(bands(kRed, 0), ".R.");
    EXPECT_EQ(bands({0, 1, 0, 1}, 0), ".G.");
    EXPECT_EQ(bands({0, 1, 0, 1}, 2), ".OGO.");
}

TEST_F(OverlayTest, ALayerLaidOverAtItsPlaceLooksAsIfItWereDrawnThere) {
    const auto glow = Filled(4, {255, 200, 40, 160});
    const auto fillList = [&](DrawList& into, bool layered) {
        into.AddRect({}, kAll, {kBlack});
        into.AddRect({}, {{0, 0}, {40, 64}}, {{0.2f, 0.5f, 0.9f, 1}});
        {
            // With layered false the same calls are drawn straight into the list, which gives the
            // picture to compare with.
            const DrawList::LayerScope layer(into, layered);
            into.AddRect({}, {{4, 4}, {30, 30}}, {{1, 0, 0, 0.6f}});
            into.AddImage({}, {{10, 10}, {44, 44}}, *glow, {{1, 1, 1, 0.7f}});
            into.AddRect({}, {{20, 2}, {36, 40}}, {.Tint = {0, 0.3f, 0.2f, 1}, .Additive = true});
            {
                const DrawList::LayerScope inner(into);  // Drawn in place, inside the outer one.
                into.AddRect({}, {{2, 30}, {50, 50}}, {.Tint = {0.9f, 0.1f, 0.5f, 0.4f}, .Greyed = true});
            }
            into.PushClip({}, {{24, 24}, {60, 60}});
            into.AddRect({}, {{0, 0}, {64, 64}}, {{0, 1, 0, 0.3f}});
            into.PopClip();
        }
        // Over the layer, and under it the picture went on beyond its band.
        into.AddRect({}, {{30, 20}, {64, 26}}, {{1, 1, 1, 0.5f}});
    };
    DrawList direct;
    fillList(direct, false);
    renderer.DrawFrame(kSize, kSize, direct);
    const Bitmap wanted = renderer.ReadPixels();
    list.Clear();
    fillList(list, true);
    // The inner scope adds no layer of its own, so two scopes still make one.
    ASSERT_EQ(list.Layers().size(), 1);
    // The band is the union of what the layer draws, after clipping. Its left edge 2 comes from
    // the greyed box, its top 2 from the additive one, and its right and bottom 60 from the clip,
    // which cuts the box that reaches 64.
    EXPECT_EQ(list.Layers()[0].Band, (Box2D{{2, 2}, {60, 60}}));
    Draw();

    for (std::size_t i = 0; i < wanted.Pixels.size(); ++i) {
        EXPECT_NEAR(picture.Pixels[i], wanted.Pixels[i], 2) << "at pixel " << i / 4;
    }
}

TEST_F(OverlayTest, ALayerThatMovesOrCrossesTheEdgeLeavesNothingWhereItWas) {
    // Each frame clears and lays over only the layer's band.
    const auto frame = [&](Box2D box, int width, int height) {
        list.Clear();
        list.AddRect({}, kAll, {kBlack});
        {
            const DrawList::LayerScope layer(list);
            list.AddRect({}, box, {kRed});
        }
        Draw(width, height);
    };
    frame({{0, 0}, {20, 20}}, kSize, kSize);
    EXPECT_THAT(Pixel(10, 10), Is(255, 0, 0));
    // The box now runs past the right and bottom edges at 64, and the red of the frame before must
    // be gone from (10, 10).
    frame({{50, 50}, {90, 90}}, kSize, kSize);
    EXPECT_THAT(Pixel(10, 10), Is(0, 0, 0));
    EXPECT_THAT(Pixel(63, 63), Is(255, 0, 0));
    EXPECT_THAT(Pixel(49, 49), Is(0, 0, 0));
    // This frame is also smaller than the ones before, and the box starts at negative coordinates,
    // so only its last five rows and columns are visible.
    frame({{-30, -30}, {5, 5}}, 48, 40);
    EXPECT_THAT(Pixel(2, 2), Is(255, 0, 0));
    EXPECT_THAT(Pixel(40, 30), Is(0, 0, 0));
    EXPECT_THAT(Pixel(6, 6), Is(0, 0, 0));
}

TEST_F(OverlayTest, ALayerLeftByAnErrorEndsThereAndIsLaidOver) {
    try {
        const DrawList::LayerScope layer(list);
        list.AddRect({}, {{0, 0}, {8, 8}}, {kRed});
        // Unwinding destroys the scope before the handler runs, which ends the layer. The blue box
        // added afterwards therefore lies over it and covers the red from x = 4 on.
        throw Error("broken");
    } catch (const Error&) {
    }
    list.AddRect({}, {{4, 0}, {12, 8}}, {kBlue});
    Draw();
    EXPECT_THAT(Pixel(2, 4), Is(255, 0, 0));
    EXPECT_THAT(Pixel(6, 4), Is(0, 0, 255));
}

TEST(TextureTest, APictureDecodedAheadIsTheSameAndAFaultStillShowsWhenItIsDrawn) {
    Bitmap gradient(300, 200);
    for (std::size_t i = 0; i < gradient.Pixels.size(); ++i)
        gradient.Pixels[i] = static_cast<std::uint8_t>(i * 7 % 251);
    const std::string file = gradient.EncodePng();
    const auto texture = Texture::FromPng(file);
    texture->DecodeAhead();
    texture->DecodeAhead();  // Once is enough.
    EXPECT_EQ(texture->Decode().Pixels, gradient.Pixels);
    EXPECT_EQ(texture->Decode().Pixels, gradient.Pixels);  // Decoded anew.

    // Half a file still gets through FromPng, and DecodeAhead must not throw either. The error has
    // to wait for Decode.
    const auto cut = Texture::FromPng(file.substr(0, file.size() / 2));
    cut->DecodeAhead();
    EXPECT_THROW((void)cut->Decode(), Error);
}

TEST_F(OverlayTest, ScreenshotsSurviveBothFormatsAndRubbishIsRefused) {
    list.AddRect({}, {{0, 0}, {kSize, 16}}, {kRed});
    Draw();
    // A copy is needed because the loop overwrites picture, which is what Pixel reads.
    const Bitmap shot = picture;
    for (const std::string& file : {shot.EncodePng(), shot.EncodeJpg()}) {
        picture = Bitmap::Decode(file);
        // Both pixels lie well away from the colour edge at row 16, where the lossy JPG could blur
        // beyond the tolerance.
        EXPECT_THAT(Pixel(4, 4), Is(255, 0, 0));
        EXPECT_THAT(Pixel(4, 60), Is(0, 0, 0));
    }
    // Unlike the cut file, data that is no picture at all is refused on creation.
    EXPECT_THROW((void)Texture::FromPng("rubbish"), Error);
    EXPECT_THROW(Font("rubbish"), Error);
}

}  // namespace
}  // namespace engine
