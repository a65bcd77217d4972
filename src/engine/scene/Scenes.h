#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Instance.h"
#include "engine/core/Task.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/SceneObject.h"

namespace engine {

enum class SceneLoad { Replace, Additive };

/// The loaded scenes and all their objects. Reached as `Instance<Scenes>()`.
class Scenes {
public:
    ~Scenes() { Clear(); }

    /// The package address of the scene with that name.
    [[nodiscard]] static std::string Address(std::string_view name);

    /// Loads the scene from the asset package now. Replacing ends every object that is not kept across scenes. Throws
    /// `Error` for a scene that is missing or malformed, and then changes nothing.
    void Load(std::string_view name, SceneLoad mode = SceneLoad::Replace);
    /// The same in the next frame.
    [[nodiscard]] Task<> LoadAsync(std::string name, SceneLoad mode = SceneLoad::Replace);
    /// In the order of loading.
    [[nodiscard]] const std::vector<std::string>& LoadedNames() const { return loaded_; }
    /// The first loaded scene; empty when there is none.
    [[nodiscard]] std::string ActiveName() const { return loaded_.empty() ? std::string() : loaded_.front(); }

    /// A new, empty object.
    SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    /// A new copy of the template. Throws `Error` when it is malformed.
    SceneObject& Instantiate(const ObjectTemplate& source, SceneObject* parent = nullptr);

    /// The first active object of that name, or null.
    [[nodiscard]] SceneObject* Find(std::string_view name) const;

    /// The oldest behaviour of that kind on an active object, or null. Walks all behaviours.
    template <class T>
    [[nodiscard]] T* FindBehaviour() const {
        for (Behaviour* behaviour : behaviours_) {
            if (auto* found = dynamic_cast<T*>(behaviour); found && behaviour->Object().IsActive()) return found;
        }
        return nullptr;
    }

    /// Calls `visit(T&)` for every active behaviour of that kind, oldest first.
    template <class T, class F>
    void ForEach(F visit) const {
        for (std::size_t i = 0; i < behaviours_.size(); ++i) {
            if (!behaviours_[i]->IsActive()) continue;
            if (auto* found = dynamic_cast<T*>(behaviours_[i])) visit(*found);
        }
    }

    /// How many objects there are, active or not.
    [[nodiscard]] std::size_t ObjectCount() const { return objects_.size(); }

private:
    friend class Runtime;
    friend class SceneObject;

    /// Makes the objects without running any hook; on an error none of them stays.
    std::vector<SceneObject*> Build(const std::vector<JsonNode>& descriptions, SceneObject* parent);
    void Fill(SceneObject& object, JsonNode description);
    void End(SceneObject& object);
    /// Ends the objects that were told to go, and frees all that have ended.
    void Collect();
    void Clear();

    std::vector<std::string> loaded_;
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<Behaviour*> behaviours_;
    std::vector<Handle<SceneObject>> doomed_;
    bool hasEnded_ = false;
};

}  // namespace engine
