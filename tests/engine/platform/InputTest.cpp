/*
 * Checks that input events wait in a queue until a frame begins, and that a phone-shaped area is
 * fitted into any window. Each input test pushes events, calls BeginFrame and then reads that
 * frame's state.
 */
#include "engine/platform/Input.h"

#include <gtest/gtest.h>

#include "engine/platform/Screen.h"

namespace engine {
namespace {

TEST(InputTest, ATapWithinOneFrameIsSeenOnce) {
    Input input;
    input.Push(InputEvent::PointerDown({10, 20}));
    input.Push(InputEvent::PointerUp({13, 20}));
    EXPECT_FALSE(input.PointerPressed());
    input.BeginFrame();
    // Both edges show in the same frame, though the pointer is already up. The delta runs from the
    // press at x = 10 to the release at 13.
    EXPECT_TRUE(input.PointerPressed() && input.PointerReleased() && !input.PointerHeld());
    EXPECT_EQ(input.PointerDelta(), Vector2(3, 0));
    input.BeginFrame();
    EXPECT_FALSE(input.PointerPressed() || input.PointerReleased());
    EXPECT_EQ(input.PointerPosition(), Vector2(13, 20));
}

TEST(InputTest, ARepeatingKeyIsPressedOnlyOnce) {
    Input input;
    for (const bool first : {true, false}) {
        // No key-up comes between the two rounds, so the second key-down is a repeat.
        input.Push(InputEvent::KeyDown(Key::Back));
        input.BeginFrame();
        EXPECT_EQ(input.KeyPressed(Key::Back), first);
        EXPECT_TRUE(input.KeyHeld(Key::Back));
    }
}

TEST(InputTest, ACompositionLastsUntilItIsCommitted) {
    Input input;
    input.Push(InputEvent::Composition("zhao"));
    input.BeginFrame();
    input.BeginFrame();
    EXPECT_EQ(input.Composition(), "zhao");
    input.Push(InputEvent::Text("赵"));
    input.BeginFrame();
    EXPECT_EQ(input.Text(), "赵");
    EXPECT_EQ(input.Composition(), "");
}

TEST(ScreenTest, AnyWindowHoldsAPhoneShape) {
    EXPECT_EQ(FitPhoneShape(720, 1280), (Viewport{0, 0, 720, 1280}));
    EXPECT_EQ(FitPhoneShape(1080, 2400), (Viewport{0, 0, 1080, 2400}));
    // Too wide: the width becomes 1080 * 9 / 16 = 607.5, cut to 607, and the left bar (1920 - 607)
    // / 2, cut to 656.
    EXPECT_EQ(FitPhoneShape(1920, 1080), (Viewport{656, 0, 607, 1080}));
    // Too tall: the height is held to 360 * 21 / 9 = 840, leaving 80 above and below.
    EXPECT_EQ(FitPhoneShape(360, 1000), (Viewport{0, 80, 360, 840}));
}

}  // namespace
}  // namespace engine
