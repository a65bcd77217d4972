#pragma once

#include <string>

#include "engine/render/Drawable.h"
#include "engine/render/Model.h"
#include "engine/render/SharedAssets.h"

namespace engine {

/// Shows a model at its object's place, looping its first clip if it has one.
class MeshRenderer : public Drawable {
public:
    LazyAsset<Model> model;
    Color tint{1};
    /// For what never moves: see `RenderQueue::AddScenery`. Scenery takes no tint and plays no clip.
    bool isScenery = false;

    static void Describe(auto& field) {
        field("model", &MeshRenderer::model);
        field("tint", &MeshRenderer::tint);
        field("scenery", &MeshRenderer::isScenery);
    }

    void Submit(RenderQueue& queue) override;
};

}  // namespace engine
