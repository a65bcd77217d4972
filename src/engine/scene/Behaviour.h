#pragma once

#include "engine/core/Handle.h"

namespace engine {

class SceneObject;

/// A piece of conduct attached to a scene object. The frame hooks run only while that object is active, for all
/// behaviours in the order of their creation. An error in a hook is reported and stops only that hook.
class Behaviour : public Trackable {
public:
    /// The object that carries it. Not yet known in the constructor: use `OnCreate`.
    [[nodiscard]] SceneObject& Object() const { return *object_; }
    [[nodiscard]] bool IsActive() const { return isActive_; }

protected:
    /// Once, when it is attached; for a scene or template, when all its objects exist and have their fields.
    virtual void OnCreate() {}
    /// After `OnCreate` on an active object, and whenever the object becomes active again.
    virtual void OnEnable() {}
    /// Once, at the start of the first frame in which it is active.
    virtual void OnStart() {}
    /// For every `Time::kFixedStep` of game time.
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    /// Every frame, after all updates and step sequences.
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// The player left the game (false) or came back. A quit always follows a loss of focus.
    virtual void OnFocusChanged(bool /*hasFocus*/) {}
    /// The program is about to end in good order.
    virtual void OnQuit() {}

private:
    friend class SceneObject;
    friend class Scenes;
    friend class Runtime;

    void Create();
    void SetActive(bool isActive);

    SceneObject* object_ = nullptr;
    bool isCreated_ = false;
    bool isActive_ = false;
    bool isStarted_ = false;
};

}  // namespace engine
