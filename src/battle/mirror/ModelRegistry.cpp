/*
 * Loads the models listed in a scene, bakes them into entity templates and hands these to the
 * mirror as its registry. Units become a root with an animation player and a mesh child, while
 * projectiles and boxes are a single mesh entity. The behaviour bakes on creation and destroys the
 * registry entity when it goes.
 */
#include "battle/mirror/ModelRegistry.h"

#include "battle/mirror/Components.h"
#include "battle/mirror/EntityMirror.h"
#include "engine/core/Log.h"
#include "engine/entities/AnimationPlayer.h"
#include "engine/render/Model.h"

namespace battle {
namespace {

using engine::EntityTemplate;
using ModelPtr = std::shared_ptr<const engine::Model>;

EntityTemplate MeshTemplate(const ModelPtr& model) {
    return EntityTemplate().With(engine::RenderMesh{model});
}

EntityTemplate UnitTemplate(const ModelPtr& model) {
    auto clips = std::make_shared<engine::AnimationPlayer::ClipTable>();
    for (const engine::Model::Clip& clip : model->Clips()) {
        // The clip's place in the model is its id: the first is 0, `Idle`, and the third is 2,
        // `Attack`. Only the first two get the flag.
        const auto id = static_cast<AnimationIds>(clips->size());
        clips->push_back({clip.FrameCount, id == AnimationIds::Idle || id == AnimationIds::Run});
    }
    return EntityTemplate().With(engine::AnimationPlayer(clips)).WithChild(MeshTemplate(model));
}

template <class Element>
std::vector<Element> BakeAll(const std::vector<std::string>& addresses, EntityTemplate (*bake)(const ModelPtr&)) {
    std::vector<Element> elements;
    for (const std::string& address : addresses) {
        // Added before loading, so a failure or an empty address leaves a gap and later indices
        // hold: in {"a", "", "c"}, "c" stays at 2.
        Element& element = elements.emplace_back();
        if (address.empty()) continue;
        try {
            element.model = std::make_shared<EntityTemplate>(bake(engine::Model::Load(address)));
        } catch (const engine::FatalError&) {
            // Handlers are tried in order, so this one must stand before the general one.
            throw;
        } catch (const engine::Error& error) {
            engine::LogWarning(fmt::format("The model {} is left out: {}", address, error.what()));
        }
    }
    return elements;
}

}  // namespace

std::vector<UnitEntityElement> ModelRegistryBaker::BakeUnits(const std::vector<std::string>& addresses) {
    return BakeAll<UnitEntityElement>(addresses, UnitTemplate);
}

std::vector<OtherEntityElement> ModelRegistryBaker::BakeOthers(const std::vector<std::string>& addresses) {
    return BakeAll<OtherEntityElement>(addresses, MeshTemplate);
}

void ModelRegistryAuthoring::OnCreate() {
    mirror_ = &EntityMirror::Inst();
    registry_ =
        mirror_->SetModels(ModelRegistryBaker::BakeUnits(unitModels), ModelRegistryBaker::BakeOthers(otherModels));
}

void ModelRegistryAuthoring::OnDestroy() {
    if (mirror_) mirror_->Entities().Destroy(registry_);
}

}  // namespace battle
