/*
 * Builds objects from JSON, and ends and frees them. Making them has two phases: `Build` and
 * `Fill` set up the whole tree without hooks, then `Load` or `Instantiate` runs `Create` on its
 * behaviours, so an `OnCreate` can already find the rest of the tree. Going has two as well: `End`
 * runs the hooks and leaves the object in `objects_`, and `Collect` frees it later. Until then,
 * pointers and indices into the list hold.
 */
#include "engine/scene/Scenes.h"

#include <algorithm>

#include "engine/assets/AssetPackage.h"
#include "engine/scene/BehaviourRegistry.h"

namespace engine {

namespace {

struct ObjectDescription {
    std::string name;
    // When left out, the object keeps the tag it was made with.
    std::optional<std::string> tag;
    bool active = true;
    Vector3 position{0};
    Vector3 rotation{0};  ///< Degrees.
    Vector3 scale{1};
    // Left as nodes: the registry makes the behaviours, and `Build` recurses into the children.
    std::vector<JsonNode> behaviours;
    std::vector<JsonNode> children;

    static void Describe(auto& field) {
        field("name", &ObjectDescription::name);
        field("tag", &ObjectDescription::tag);
        field("active", &ObjectDescription::active);
        field("position", &ObjectDescription::position);
        field("rotation", &ObjectDescription::rotation);
        field("scale", &ObjectDescription::scale);
        field("behaviours", &ObjectDescription::behaviours);
        field("children", &ObjectDescription::children);
    }
};

bool HasEnded(const Trackable& object) {
    return object.GetLifetime().IsOver();
}

}  // namespace

std::string Scenes::Address(std::string_view name) {
    return fmt::format("Assets/AssetBundles/Scenes/{}.scene", name);
}

void Scenes::Load(std::string_view name, SceneLoad mode) {
    const std::string address = Address(name);
    const std::string text = Instance<AssetPackage>().Require(address);
    // The new scene is built before the old one ends, so a malformed file leaves the old one
    // running. Objects from this index on are new and are spared below.
    const std::size_t oldCount = objects_.size();
    std::vector<SceneObject*> roots;
    AtPlace(address, [&] { roots = Build(JsonDocument(text).Root()["objects"].Items(), nullptr); });

    if (mode == SceneLoad::Replace) {
        for (std::size_t i = 0; i < oldCount; ++i) {
            SceneObject& object = *objects_[i];
            // Ending a root ends all below it. Its former children then look like roots too, but
            // ending them again does nothing.
            if (object.parent_ == nullptr && !object.survivesScene_) End(object);
        }
        loaded_.clear();
    }
    loaded_.emplace_back(name);
    for (const SceneObject* root : roots) {
        for (Behaviour* behaviour : root->BehavioursInTree()) behaviour->Create();
    }
}

// The name is taken by value because the coroutine reads it after the caller has moved on.
Task<> Scenes::LoadAsync(std::string name, SceneLoad mode) {
    auto nextFrame = NextFrame();
    co_await nextFrame;
    Load(name, mode);
}

SceneObject& Scenes::Create(std::string name, SceneObject* parent) {
    // The constructor is private, so `std::make_unique` could not call it. References to the
    // object survive growth of the list, which moves only the pointers.
    SceneObject& object = *objects_.emplace_back(new SceneObject);
    object.name = std::move(name);
    object.SetParent(parent, false);
    return object;
}

SceneObject& Scenes::Instantiate(const ObjectTemplate& source, SceneObject* parent) {
    SceneObject* root = nullptr;
    // `Build` returns one object per description, so there is a front.
    AtPlace(source.address, [&] { root = Build({source.description.Root()}, parent).front(); });
    for (Behaviour* behaviour : root->BehavioursInTree()) behaviour->Create();
    return *root;
}

SceneObject* Scenes::Find(std::string_view name) const {
    const auto found =
        std::ranges::find_if(objects_, [&](const auto& object) { return object->name == name && object->IsActive(); });
    return found != objects_.end() ? found->get() : nullptr;
}

std::vector<SceneObject*> Scenes::Build(const std::vector<JsonNode>& descriptions, SceneObject* parent) {
    std::vector<SceneObject*> built;
    try {
        // The object is noted before it is filled, so one that fails halfway is ended with the
        // others.
        for (const JsonNode description : descriptions) Fill(*built.emplace_back(&Create({}, parent)), description);
    } catch (...) {
        for (SceneObject* object : built) End(*object);
        throw;
    }
    return built;
}

void Scenes::Fill(SceneObject& object, JsonNode description) {
    ObjectDescription fields;
    ReadJson(description, fields);
    object.name = fields.name;
    object.tag = fields.tag.value_or(object.tag);
    // Set directly, as `SetActive` would notify behaviours, and none may run yet.
    object.isActiveSelf_ = fields.active;
    object.localPosition = fields.position;
    object.localRotation = FromEuler(fields.rotation);
    object.localScale = fields.scale;
    AtPlace(object.name, [&] {
        for (const JsonNode behaviour : fields.behaviours) object.Attach(Instance<BehaviourRegistry>().Make(behaviour));
        Build(fields.children, &object);
    });
}

void Scenes::End(SceneObject& object) {
    object.End();
    hasEnded_ = true;
}

void Scenes::Collect() {
    while (!doomed_.empty()) {
        // The queue is swapped out first, because an `OnDestroy` may queue more objects; the outer
        // loop takes those in the same frame.
        for (const Handle<SceneObject>& object : std::exchange(doomed_, {})) {
            if (object) End(*object);
        }
    }
    if (!std::exchange(hasEnded_, false)) return;

    // Must come before the objects are freed, since these pointers lead into them.
    std::erase_if(behaviours_, [](const Behaviour* behaviour) { return HasEnded(behaviour->Object()); });
    // Taken out of the list first, since a destructor may make new objects.
    std::vector<std::unique_ptr<SceneObject>> ended;
    for (auto& object : objects_) {
        if (HasEnded(*object)) ended.push_back(std::move(object));
    }
    // The emptied entries go before `ended` is destroyed on return, so a destructor that searches
    // the list meets no null.
    std::erase(objects_, nullptr);
}

void Scenes::Clear() {
    // Repeats because hooks and destructors may make new objects. Objects kept across scenes go
    // too, newest first.
    while (!objects_.empty()) {
        for (std::size_t i = objects_.size(); i-- > 0;) End(*objects_[i]);
        Collect();
    }
    loaded_.clear();
}

}  // namespace engine
