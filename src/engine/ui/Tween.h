#pragma once

#include <functional>
#include <optional>

#include "engine/core/Callback.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Ease.h"

namespace engine::ui {

class Object;

/// Moves a value from one place to another over time. Most are made by
/// `Object::TweenMove` and its kin. A tween is gone once it ends or is killed, so keep a `Handle<Tween>`.
class Tween : public Trackable {
public:
    using Setter = std::function<void(Vector2)>;

    /// A tween of a number or a point, which `OnUpdate` reads. It ends with `target`, if one is given.
    static Tween& To(float from, float to, float seconds, Object* target = nullptr);
    static Tween& To(Vector2 from, Vector2 to, float seconds, Object* target = nullptr, Setter setter = {});
    /// Kills every tween of the object.
    static void KillAll(const Object& target, bool complete = false);
    [[nodiscard]] static bool IsTweening(const Object& target);

    Tween& SetDelay(float seconds);
    /// `QuadOut` unless set.
    Tween& SetEase(Ease ease);
    /// Bends the way into the quadratic Bezier curve with this control point.
    Tween& SetPath(Vector2 control);
    /// Runs on game time, and so pauses with the game; otherwise it runs on real time.
    Tween& FollowTimeScale();
    /// Handlers take the tween or nothing.
    Tween& OnUpdate(Callback<Tween&> handler);
    Tween& OnComplete(Callback<Tween&> handler);

    /// With `complete`, jumps to the end and calls the completion handler first.
    void Kill(bool complete = false);

    [[nodiscard]] bool IsOver() const { return over_; }
    [[nodiscard]] Object* Target() const;
    [[nodiscard]] float Number() const { return value_.x; }
    [[nodiscard]] Vector2 Point() const { return value_; }
    /// The share of the duration that has passed, 0 to 1.
    [[nodiscard]] float NormalizedTime() const;

private:
    friend class Animator;

    Tween(Vector2 from, Vector2 to, float seconds, Object* target, Setter setter);
    void Advance(float realSeconds, float gameSeconds);
    void Apply();
    void Finish();

    Vector2 from_;
    Vector2 to_;
    Vector2 value_;
    std::optional<Vector2> control_;
    float duration_;
    float delay_ = 0;
    float elapsed_ = 0;
    Ease ease_ = Ease::QuadOut;
    bool followsTimeScale_ = false;
    bool over_ = false;
    bool hasTarget_;
    Handle<Object> target_;
    Setter setter_;
    Callback<Tween&> onUpdate_;
    Callback<Tween&> onComplete_;
};

}  // namespace engine::ui
