/*
 * Connects the object tree to the screen, the input and the frame events. Input events are
 * converted from pixels to stage units and go to the pointer or to the focused text input.
 * Deferred callbacks run on the update, and the frame's end advances the animations and destroys
 * what was disposed. Until then a disposed object stays owned by the list.
 */
#include "engine/ui/Stage.h"

#include <algorithm>

#include "engine/core/Instance.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Library.h"
#include "engine/ui/TextInput.h"

namespace engine::ui {

Stage::Stage() {
    FitScreen();
    auto& frame = Instance<FrameEvents>();
    frame.onInput.Add({this, &Stage::ReadInput});
    frame.onUpdate.Add({this, &Stage::RunDeferred});
    frame.onFrameEnd.Add({this, &Stage::EndFrame});
}

Stage::~Stage() = default;

void Stage::SetDesignSize(Vector2 size) {
    designSize_ = size;
    FitScreen();
}

void Stage::FitScreen() {
    // The lower bound of one pixel keeps the scale above zero, since it is divided by below and in
    // Receive.
    const Vector2 screen = glm::max(Instance<Screen>().Size(), 1.0F);
    // The smaller ratio wins: a 1080 x 2400 screen gives min(1.5, 1.875) = 1.5, so the default
    // stage becomes 720 x 1600.
    pixelsPerUnit_ = std::min(screen.x / designSize_.x, screen.y / designSize_.y);
    Resize(screen / pixelsPerUnit_);
}

Object* Stage::ObjectAt(Vector2 point) {
    Object* hit = HitTest(point);
    return hit == this ? nullptr : hit;
}

bool Stage::IsPointerOverUi() {
    return touchedUi_ || ObjectAt(pointer_.Position()) != nullptr;
}

TextInput* Stage::Focus() const {
    return focus_.Get();
}

void Stage::SetFocus(TextInput* input) {
    if (focus_ && focus_ != input) focus_->composition_.clear();
    focus_ = input;
    // Remembers that the keyboard was started, so that ReadInput can stop it even when the handle
    // no longer yields an input.
    wantsText_ = input != nullptr;
    if (input == nullptr) {
        Instance<Input>().StopTextInput();
        return;
    }
    const Rect box = input->StageRect();
    const float scale = pixelsPerUnit_;
    Instance<Input>().StartTextInput({box.x * scale, box.y * scale, box.width * scale, box.height * scale});
}

void Stage::Render(DrawList& list) {
    FitScreen();
    Instance<Library>().DecodeLargePicturesAhead();
    Draw(list, {Transform2D::Scaling(Vector2(pixelsPerUnit_))});
}

void Stage::ReadInput() {
    FitScreen();
    touchedUi_ = false;
    if (wantsText_ && !(focus_ && focus_->IsShown())) SetFocus(nullptr);
    for (const InputEvent& event : Instance<Input>().Events()) Guarded([&] { Receive(event); });
}

void Stage::Receive(const InputEvent& event) {
    const Vector2 point = event.position / pixelsPerUnit_;
    switch (event.type) {
        case InputEvent::Type::PointerDown:
            // A press on the focused input itself keeps the focus; one anywhere else ends it
            // before the pointer acts on the press.
            if (focus_ && ObjectAt(point) != focus_.Get()) SetFocus(nullptr);
            touchedUi_ = ObjectAt(point) != nullptr;
            pointer_.Press(point);
            break;
        case InputEvent::Type::PointerMove: pointer_.Move(point); break;
        case InputEvent::Type::PointerUp:
            // Asked before Release, because the click may close the very object that was pressed.
            touchedUi_ = pointer_.PressedAnObject() || ObjectAt(point) != nullptr;
            pointer_.Release(point);
            break;
        case InputEvent::Type::Wheel: pointer_.Scroll(event.wheel); break;
        default:
            if (focus_) focus_->Receive(event);
    }
}

void Stage::RunDeferred() {
    // The list is emptied before the calls, so work deferred by a callback waits for the next
    // update and cannot disturb this loop.
    for (const Callback<>& work : std::exchange(deferred_, {})) Guarded(work);
}

void Stage::EndFrame() {
    // This late, whatever appeared in the frame has started its entrance before it is first drawn.
    Guarded([this] { Animate(Instance<Time>().RealDelta()); });
    if (!std::exchange(hasDisposed_, false)) return;

    // A destructor may make or dispose objects, so the list is settled before any runs.
    const auto gone = std::stable_partition(objects_.begin(), objects_.end(),
                                            [](const auto& object) { return !object->IsDisposed(); });
    // These objects die at the closing brace, after the erase. A disposal made by their
    // destructors sets the flag again and is handled at the next frame's end.
    const std::vector disposed(std::make_move_iterator(gone), std::make_move_iterator(objects_.end()));
    objects_.erase(gone, objects_.end());
}

}  // namespace engine::ui
