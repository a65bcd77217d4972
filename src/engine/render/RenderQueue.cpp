/*
 * Gathers one frame's models, scenery and effects, with models grouped by address into batches.
 * `Begin` must come first each frame, as it also frees the claimed squares.
 */
#include "engine/render/RenderQueue.h"

namespace engine {

void RenderQueue::Begin(Vector3 cameraRight, Vector3 cameraUp) {
    cameraRight_ = cameraRight;
    cameraUp_ = cameraUp;
    batchCount_ = 0;
    scenery_.clear();
    effects_.clear();
    claimedSpots_.clear();
}

void RenderQueue::Add(const Model& model, const ModelInstance& instance) {
    // A frame shows a dozen kinds of model, so a search beats a map.
    std::size_t index = 0;
    while (index < batchCount_ && batches_[index].Mesh != &model) ++index;
    // `Begin` resets only the count, so an old batch is taken over here with its instances'
    // storage.
    if (index == batchCount_) {
        if (batchCount_++ == batches_.size()) batches_.emplace_back();
        batches_[index].Mesh = &model;
        batches_[index].Instances.clear();
    }
    batches_[index].Instances.push_back(instance);
}

void RenderQueue::AddScenery(const Model& model, const Matrix4& world) {
    scenery_.push_back({&model, world});
}

bool RenderQueue::ClaimSpot(std::string_view kind, Vector3 position, float size) {
    // Floor, unlike truncation, keeps the squares on either side of zero apart: at size 2, x = -1
    // gives -1 and x = 1 gives 0. Height plays no part in the spot.
    const glm::i64vec3 square(glm::floor(position / size));
    const auto spot = static_cast<std::size_t>(square.z * 65536 + square.x);
    return claimedSpots_.insert(std::hash<std::string_view>()(kind) + spot).second;
}

}  // namespace engine
