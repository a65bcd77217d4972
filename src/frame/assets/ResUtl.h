#pragma once

#include <memory>
#include <string>

#include "engine/scene/SceneObject.h"
#include "frame/assets/AssetTypes.h"

/// Pooled copies of object templates. Whoever takes one places it, and hands it back once under the same name.
namespace frame::ResUtl {

/// The copy that came back last, active again, or a new one at the root of the scene. Throws `Error` when the template
/// cannot be loaded.
engine::SceneObject& GetModel(const std::string& name, const std::string& address);
engine::SceneObject& GetSkillModel(const std::string& name);
engine::SceneObject& GetUnitModel(const std::string& name);
engine::SceneObject& GetOtherModel(const std::string& name);

/// Moves it to the root of the scene and switches it off. Should it go with its scene, the pool forgets it.
void ReturnModel(const std::string& address, engine::SceneObject& model);
void ReturnSkillModel(const std::string& name, engine::SceneObject& model);
void ReturnUnitModel(const std::string& name, engine::SceneObject& model);
void ReturnOtherModel(const std::string& name, engine::SceneObject& model);

/// Forgets the pooled copies; they stay where they are, switched off.
void ResetModelPool();

/// An unpooled building. `offsetStr` is "x;z" or empty; anything else throws.
engine::SceneObject& CreateBuildModel(const std::string& name, engine::SceneObject* parent,
                                      const std::string& offsetStr, float scale);
[[nodiscard]] std::shared_ptr<const Material> GetUnitMaterial(const std::string& name);
[[nodiscard]] std::shared_ptr<const BehaviorTree> LoadBehaviorTree(const std::string& behaviorTreeName);

/// The "ui://" address of an item of the package Common, such as an icon; empty when it has none of that name.
[[nodiscard]] std::string GetCommonUrl(std::string_view resName);

}  // namespace frame::ResUtl
