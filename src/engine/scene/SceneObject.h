#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace engine {

/// A thing in the world: a place in a tree of objects, and the behaviours attached to it. `Scenes` makes and owns them;
/// keep a `Handle` to one that may go.
class SceneObject final : public Trackable {
public:
    std::string name;
    std::string tag = "Untagged";

    // Relative to the parent.
    Vector3 localPosition{0};
    Quaternion localRotation = kNoRotation;
    Vector3 localScale{1};

    // In the world.
    [[nodiscard]] Matrix4 WorldMatrix() const;
    [[nodiscard]] Vector3 Position() const;
    void SetPosition(Vector3 position);
    [[nodiscard]] Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    [[nodiscard]] Vector3 Forward() const { return Rotation() * kForward; }
    /// Keeps its rotation when it stands on the point.
    void LookAt(Vector3 point) { SetRotation(LookRotation(point - Position(), Rotation())); }

    [[nodiscard]] SceneObject* Parent() const { return parent_; }
    [[nodiscard]] const std::vector<SceneObject*>& Children() const { return children_; }
    /// Null moves it to the root of the active scene. It stays where it is in the world, unless told otherwise.
    void SetParent(SceneObject* parent, bool keepWorldPlacement = true);

    /// Whether it and all its ancestors are switched on.
    [[nodiscard]] bool IsActive() const { return isActiveSelf_ && (parent_ == nullptr || parent_->IsActive()); }
    [[nodiscard]] bool IsActiveSelf() const { return isActiveSelf_; }
    void SetActive(bool isActive);

    /// Makes this root object, with all that is below it, outlive its scene.
    void KeepAcrossScenes() { survivesScene_ = true; }
    /// Destroys it and its children at the end of the frame.
    void Destroy();
    /// The same, after that much game time.
    void Destroy(float delay);

    /// Attaches a new behaviour and runs its `OnCreate`.
    template <std::derived_from<Behaviour> T, class... Args>
    T& Add(Args&&... args) {
        Behaviour& behaviour = Attach(std::make_unique<T>(std::forward<Args>(args)...));
        behaviour.Create();
        return static_cast<T&>(behaviour);
    }

    /// Its first behaviour of that kind, or null.
    template <class T>
    [[nodiscard]] T* Get() const {
        for (const auto& behaviour : behaviours_) {
            if (auto* found = dynamic_cast<T*>(behaviour.get())) return found;
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found != nullptr ? *found : Add<T>();
    }

    /// Every behaviour of that kind on it and below it, depth first.
    template <class T>
    [[nodiscard]] std::vector<T*> GetAllInTree() const {
        std::vector<T*> all;
        for (Behaviour* behaviour : BehavioursInTree()) {
            if (auto* found = dynamic_cast<T*>(behaviour)) all.push_back(found);
        }
        return all;
    }

private:
    friend class Scenes;
    SceneObject() = default;

    Behaviour& Attach(std::unique_ptr<Behaviour> behaviour);
    [[nodiscard]] std::vector<Behaviour*> BehavioursInTree() const;
    void RefreshActivity();
    /// Ends it and its children now; `Scenes` frees them later.
    void End();

    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<std::unique_ptr<Behaviour>> behaviours_;
    bool isActiveSelf_ = true;
    bool survivesScene_ = false;
};

}  // namespace engine
