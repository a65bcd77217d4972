/*
 * Feeds pointer and wheel events into the engine's input queue and checks which registered
 * callbacks one frame calls, and in what order. The callbacks append to one string, which is taken
 * and emptied after each frame.
 */
#include "dormant/InputManager.h"

#include "engine/platform/Input.h"
#include "support/RuntimeTest.h"

namespace dormant {
namespace {

using engine::InputEvent;

class InputManagerTest : public test::RuntimeTest {
protected:
    std::string Frame(std::initializer_list<InputEvent> events) {
        for (const InputEvent& event : events) engine::Instance<engine::Input>().Push(event);
        RunFrames();
        return std::exchange(heard, {});
    }

    std::string heard;
};

TEST_F(InputManagerTest, AFrameTellsOfAPressOrElseAReleaseAndOfTheWheel) {
    const engine::Callback<> down = [&] { heard += "down "; };
    const engine::Callback<> also = [&] { heard += "also "; };
    const engine::Callback<> up = [&] { heard += "up "; };
    const engine::Callback<float> wheel = [&](float notches) { heard += fmt::to_string(notches); };
    InputManager& input = InputManager::Inst();
    // Registering "down" a second time neither doubles it nor keeps its first place: it is called
    // once, after "also".
    for (const auto& call : {down, also, down}) input.RegistMouseDown(call);
    input.RegistMouseUp(up);
    input.RegistMouseScrollWheel(wheel);
    const InputEvent press = InputEvent::PointerDown({});
    const InputEvent release = InputEvent::PointerUp({});

    // Press and release fall into the same frame, and the press wins: "up" is not called.
    EXPECT_EQ(Frame({press, release}), "also down ");
    input.UnRegistMouseDown(also);
    EXPECT_EQ(Frame({press}), "down ");
    // The pointer is still held, yet a press is told only in its own frame.
    EXPECT_EQ(Frame({}), "");
    EXPECT_EQ(Frame({release, InputEvent::Wheel(-1.5F)}), "up -1.5");

    input.UnRegistMouseUp(up);
    input.UnRegistMouseScrollWheel(wheel);
    // Its result is dropped because "down" is still registered and writes to the string.
    Frame({press});
    EXPECT_EQ(Frame({release, InputEvent::Wheel(1)}), "");
}

}  // namespace
}  // namespace dormant
