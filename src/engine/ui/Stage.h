#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/Component.h"
#include "engine/ui/Pointer.h"

namespace engine {
struct InputEvent;
}

namespace engine::ui {

class TextInput;

/// The root of all objects on the screen, and the owner of all objects. Reached as `Instance<Stage>()`; from then on it
/// follows the screen's size, the input and the frames by itself. Its touch events also fire over empty places.
class Stage : public Component {
public:
    Stage();
    ~Stage() override;

    /// The stage is scaled until this size just fits the screen, and extends along the other side. 720 x 1280 at first.
    void SetDesignSize(Vector2 size);
    [[nodiscard]] float PixelsPerUnit() const { return pixelsPerUnit_; }

    /// What takes a tap at this point of the stage; null where it goes through to the world.
    [[nodiscard]] Object* ObjectAt(Vector2 point);
    /// On the stage.
    [[nodiscard]] Vector2 PointerPosition() const { return pointer_.Position(); }
    /// In the frame of a release it answers for the stage as the touch found it, whatever the click has closed since.
    [[nodiscard]] bool IsPointerOverUi();

    /// The input that has the keyboard, or null.
    [[nodiscard]] TextInput* Focus() const;
    void SetFocus(TextInput* input);

    /// Records the whole stage, in screen pixels.
    void Render(DrawList& list);

    /// Calls `work` at the stage's next update.
    void Defer(Callback<> work) { deferred_.push_back(std::move(work)); }
    /// How many objects have been disposed so far. While it stays the same, an object that lived still does.
    [[nodiscard]] std::uint64_t Disposals() const { return disposals_; }
    /// How many objects exist, on the stage or off it.
    [[nodiscard]] int ObjectCount() const { return static_cast<int>(objects_.size()); }

private:
    friend class Object;
    friend Object& Adopt(std::unique_ptr<Object> object);

    Object& Keep(std::unique_ptr<Object> object) { return *objects_.emplace_back(std::move(object)); }
    void NoteDisposal() {
        hasDisposed_ = true;
        ++disposals_;
    }

    void FitScreen();
    void ReadInput();
    void Receive(const InputEvent& event);
    void RunDeferred();
    void EndFrame();

    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<Callback<>> deferred_;
    Pointer pointer_{*this};
    Handle<TextInput> focus_;
    Vector2 designSize_{720, 1280};
    float pixelsPerUnit_ = 1;
    bool touchedUi_ = false;  ///< A press or release of this frame fell on an object.
    bool wantsText_ = false;
    bool hasDisposed_ = false;
    std::uint64_t disposals_ = 0;
};

}  // namespace engine::ui
