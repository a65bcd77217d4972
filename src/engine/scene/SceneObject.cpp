/*
 * Keeps the tree of objects and the behaviours on them. Only local placement is stored; world
 * values are worked out by walking up the parents on each call. Whatever may change activity ends
 * in `RefreshActivity`, which passes the new state to the behaviours below. `Destroy` merely
 * queues the object: `Scenes` calls `End` later, and frees the memory later still.
 */
#include "engine/scene/SceneObject.h"

#include "engine/core/Log.h"
#include "engine/core/Task.h"
#include "engine/scene/Scenes.h"

namespace engine {

namespace {

// Multiplies the scales axis by axis up to the root and leaves rotation out. Null counts as 1, so
// callers need no special case for a root.
Vector3 WorldScale(const SceneObject* object) {
    return object != nullptr ? object->localScale * WorldScale(object->Parent()) : Vector3(1);
}

Task<> DestroyAfter(SceneObject* object, float delay) {
    auto wait = WaitSeconds(delay);
    co_await wait;
    object->Destroy();
}

}  // namespace

Matrix4 SceneObject::WorldMatrix() const {
    const Matrix4 local = ComposeMatrix(localPosition, localRotation, localScale);
    return parent_ != nullptr ? parent_->WorldMatrix() * local : local;
}

Vector3 SceneObject::Position() const {
    if (parent_ == nullptr) return localPosition;
    // With an unrotated parent at x = 10 and scale 2, a local x of 1 gives 10 + 1 * 2 = 12.
    return parent_->Position() + parent_->Rotation() * (localPosition * WorldScale(parent_));
}

void SceneObject::SetPosition(Vector3 position) {
    if (parent_ != nullptr) {
        // Undoes `Position` in reverse order: 12 becomes (12 - 10) / 2 = 1. The conjugate is the
        // inverse only of a unit quaternion, and the division needs a parent scale without zeros.
        position = glm::conjugate(parent_->Rotation()) * (position - parent_->Position()) / WorldScale(parent_);
    }
    localPosition = position;
}

Quaternion SceneObject::Rotation() const {
    return parent_ != nullptr ? parent_->Rotation() * localRotation : localRotation;
}

void SceneObject::SetRotation(Quaternion rotation) {
    localRotation = parent_ != nullptr ? glm::conjugate(parent_->Rotation()) * rotation : rotation;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPlacement) {
    if (parent == parent_) return;
    // Starts at the new parent itself, so an object cannot become its own parent either. It runs
    // before anything changes, as a cycle would make every walk up the tree endless.
    for (const SceneObject* ancestor = parent; ancestor != nullptr; ancestor = ancestor->parent_) {
        if (ancestor == this) throw Error("\"{}\" cannot be placed below itself.", name);
    }
    // Read while the old parent is still linked; the setters below then work against the new one.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = WorldScale(this);

    if (parent_ != nullptr) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_ != nullptr) parent_->children_.push_back(this);

    if (keepWorldPlacement) {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 6 under a parent of scale 2 becomes 3.
        localScale = scale / WorldScale(parent_);
    }
    RefreshActivity();
}

void SceneObject::SetActive(bool isActive) {
    if (isActive == isActiveSelf_) return;
    isActiveSelf_ = isActive;
    RefreshActivity();
}

void SceneObject::Destroy() {
    // Queuing an object twice is harmless, since `End` returns at once for one that has ended.
    Instance<Scenes>().doomed_.emplace_back(this);
}

void SceneObject::Destroy(float delay) {
    StartTask(this, DestroyAfter(this, delay));
}

// Runs no hook: the caller has to call `Create` afterwards. The object owns the behaviour, while
// `Scenes` lists a plain pointer in order of attachment.
Behaviour& SceneObject::Attach(std::unique_ptr<Behaviour> behaviour) {
    behaviour->object_ = this;
    Instance<Scenes>().behaviours_.push_back(behaviour.get());
    return *behaviours_.emplace_back(std::move(behaviour));
}

// Returns a copy, parents before children, so hooks may attach behaviours or move objects while a
// caller walks it.
std::vector<Behaviour*> SceneObject::BehavioursInTree() const {
    std::vector<Behaviour*> all;
    all.reserve(behaviours_.size());
    for (const auto& behaviour : behaviours_) all.push_back(behaviour.get());
    for (const SceneObject* child : children_) {
        const std::vector<Behaviour*> below = child->BehavioursInTree();
        all.insert(all.end(), below.begin(), below.end());
    }
    return all;
}

void SceneObject::RefreshActivity() {
    for (Behaviour* behaviour : BehavioursInTree()) {
        // A behaviour whose lifetime is over stays inactive, whatever its object does.
        behaviour->SetActive(behaviour->object_->IsActive() && !behaviour->GetLifetime().IsOver());
    }
}

void SceneObject::End() {
    if (GetLifetime().IsOver()) return;
    SetActive(false);
    // By index: a hook may attach another behaviour.
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour& behaviour = *behaviours_[i];
        // Objects given up halfway through a failed build were never created, so they get no
        // `OnDestroy`.
        if (behaviour.isCreated_) Guarded([&] { behaviour.OnDestroy(); });
        behaviour.EndLifetime();
    }
    while (!children_.empty()) children_.back()->End();
    // Takes it out of its parent's list, which is what brings the parent's loop over its children
    // to an end.
    SetParent(nullptr, false);
    EndLifetime();
}

}  // namespace engine
