#pragma once

#include <string>
#include <vector>

#include "engine/entities/EntityTemplate.h"
#include "engine/scene/Behaviour.h"

namespace battle {

class EntityMirror;

/// Marks the registry entity, which also carries a vector of each of the two kinds of element. A model's index is its
/// place in that vector; a null template is a gap.
struct ModelRegistryData {};

struct UnitEntityElement {
    engine::EntityTemplatePtr model;
};

/// A projectile or a box.
struct OtherEntityElement {
    engine::EntityTemplatePtr model;
};

/// Lists the battle's models in its scene, by package address. While it exists, so does the registry entity.
class ModelRegistryAuthoring final : public engine::Behaviour {
public:
    std::vector<std::string> unitModels;
    std::vector<std::string> otherModels;

    static void Describe(auto& field) {
        field("unitModels", &ModelRegistryAuthoring::unitModels);
        field("otherModels", &ModelRegistryAuthoring::otherModels);
    }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    engine::Handle<EntityMirror> mirror_;
    engine::Entity registry_;
};

/// Turns models into entity templates. One that cannot be loaded is logged and leaves a gap.
namespace ModelRegistryBaker {

/// Each is a root that plays the clips, with the mesh as its part.
[[nodiscard]] std::vector<UnitEntityElement> BakeUnits(const std::vector<std::string>& addresses);
[[nodiscard]] std::vector<OtherEntityElement> BakeOthers(const std::vector<std::string>& addresses);

}  // namespace ModelRegistryBaker

}  // namespace battle
