/*
 * Checks which object a pointer reaches and which events follow from a press, a move and a
 * release. Tap and Drag push these three through the shared Input and run frames after each, so
 * handlers have finished when the expectations are read. Handlers append words to heard, whose
 * order is the order of the calls.
 */
#include "UiTest.h"

namespace engine::ui {
namespace {

using PointerTest = UiTest;

TEST_F(PointerTest, WhatTakesATap) {
    const std::pair<std::string, bool> cases[]{
        {"<graph inset='0'/>", true},
        {"<image src='tile' inset='0' alpha='0'/>", true},
        {"<button inset='0' grayed='true'/>", true},
        {"<button inset='0' enabled='false'/>", false},
        {"<component inset='0'/>", false},
        {"<text inset='0' text='x'/>", false},
        {"<list inset='0'/>", false},
        {"<graph inset='0' visible='false'/>", false},
        {"<graph inset='0' scale='0'/>", false},
        {"<group touchable='false'><graph inset='0'/></group>", false},
        {"<component size='10,10'><graph size='500,500'/></component>", true},
        {"<component size='10,10' clip='true'><graph size='500,500'/></component>", false},
    };
    // Being unseen does not decide the matter: a transparent image takes the tap, a hidden or
    // zero-scaled graph does not. A child outside its component's bounds can be hit unless the
    // component clips.
    for (const auto& [xml, takes] : cases) {
        Component& main = Show(xml);
        EXPECT_EQ(GetStage().ObjectAt({100, 100}) != nullptr, takes) << xml;
        // A scene left on the stage could answer for the next case.
        main.Dispose();
    }
}

TEST_F(PointerTest, TextsAndEmptyPlacesTakeTapsOnlyWhileSomeoneListens) {
    for (const char* xml : {"<text name='a' inset='0' text='x'/>", "<component name='a' inset='0'/>"}) {
        Object& object = *Show(xml).FindChild("a");
        // The handler is tied to this object's lifetime. Destroying it must remove the handler,
        // and with it the reason for the text or component to take taps.
        auto listener = std::make_unique<Trackable>();
        object.onClick.Add({listener.get(), [] {}});
        EXPECT_EQ(GetStage().ObjectAt({100, 100}), &object) << xml;
        listener.reset();
        EXPECT_EQ(GetStage().ObjectAt({100, 100}), nullptr) << xml << " lets taps through to the battlefield again";
        object.Parent()->Dispose();
    }
}

TEST_F(PointerTest, AClickBubblesUntilItIsStopped) {
    Component& main =
        Show("<group name='group'><graph name='under' size='99,99'/><graph name='over' size='99,99'/></group>");
    const auto note = [this](EventContext& context) {
        heard += context.sender->Name() + "<" + context.initiator->Name() + " ";
    };
    main.SetName("main");
    for (Object* object : main.Members()) object->onClick.Add(note);
    main.onClick.Add(note);
    // Both graphs cover the point and the later one lies on top, so under hears nothing. The click
    // then climbs from over through group to main; sender changes on the way, initiator does not.
    Tap({50, 50});
    EXPECT_EQ(std::exchange(heard, {}), "over<over group<over main<over ");

    // The group's earlier handler still runs, as stopping affects the parents and not the object's
    // own handlers.
    main.FindChild("group")->onClick.Add([](EventContext& context) { context.StopPropagation(); });
    main.FindChild("under")->FireClick();
    EXPECT_EQ(heard, "under<under group<under ");
}

TEST_F(PointerTest, APressThatEndsElsewhereIsNoClick) {
    Object& button = *Show("<button name='a' size='100,100'/>").FindChild("a");
    button.onClick.Add(Note("click"));
    button.OnTouchEnd().Add(Note("end"));
    // The first drag starts on the button and ends off it, giving an end but no click. The second
    // starts elsewhere and gives neither. The third stays within the button and gives both.
    Drag({50, 50}, {300, 50});
    Drag({300, 50}, {50, 50});
    Drag({10, 50}, {90, 50});
    EXPECT_EQ(heard, "end end click ");
}

TEST_F(PointerTest, ThePointerIsOverTheUiInTheFrameOfTheReleaseThatClosesIt) {
    Component& main = Show("<graph size='100,100'/>");
    main.onClick.Add([&] { main.Dispose(); });
    Tap({50, 50});
    EXPECT_TRUE(GetStage().IsPointerOverUi());
    RunFrames();
    EXPECT_FALSE(GetStage().IsPointerOverUi());
    Tap({50, 50});
    EXPECT_FALSE(GetStage().IsPointerOverUi());
}

TEST_F(PointerTest, ADraggableObjectFollowsUnlessThatIsPrevented) {
    Object& piece = *Show("<graph name='a' size='100,100' draggable='true'/>").FindChild("a");
    piece.onClick.Add(Note("click"));
    piece.OnDragEnd().Add(Note("dropped"));
    Drag({50, 50}, {250, 150});
    EXPECT_EQ(piece.Position(), Vector2(200, 100));
    EXPECT_EQ(std::exchange(heard, {}), "dropped ");

    // Preventing the start leaves the piece in place, raises no drop, and lets the stage hear the
    // same movement.
    piece.OnDragStart().Add([](EventContext& context) { context.PreventDefault(); });
    GetStage().OnTouchMove().Add(Note("move"));
    GetStage().OnTouchEnd().Add(Note("end"));
    Drag({250, 150}, {600, 600});
    EXPECT_EQ(piece.Position(), Vector2(200, 100));
    EXPECT_EQ(heard, "move end ");
}

}  // namespace
}  // namespace engine::ui
