#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine::ui {

class Object;
class Stage;

/// Turns the pointer's presses, moves and releases into touches, drags and clicks. Points are on the stage.
class Pointer {
public:
    explicit Pointer(Stage& stage) : stage_(&stage) {}

    void Press(Vector2 point);
    void Move(Vector2 point);
    void Release(Vector2 point);
    void Scroll(float notches) const;

    [[nodiscard]] Vector2 Position() const { return position_; }
    /// Whether the present or latest press began on an object.
    [[nodiscard]] bool PressedAnObject() const { return !pressed_.empty(); }

private:
    /// The innermost pressed object that is still on the stage, or else the stage.
    [[nodiscard]] Object& Target() const;
    void OfferDrag(Vector2 point);
    void LetGo() const;

    Stage* stage_;
    std::vector<Handle<Object>> pressed_;  ///< What was under the press, and its parents below the stage.
    Handle<Object> dragged_;
    Vector2 start_{0, 0};
    Vector2 position_{0, 0};
    bool down_ = false;
    bool dragging_ = false;
};

}  // namespace engine::ui
