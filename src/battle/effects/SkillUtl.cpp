/*
 * Takes effect objects from their pool by name, hangs them under a parent and starts the fitting
 * player on them. Each function returns null when there is no effect to show, and then the
 * completion callback is dropped without being called, so a caller must not wait for it.
 */
#include "battle/effects/SkillUtl.h"

#include "engine/scene/SceneObject.h"
#include "frame/LogUtl.h"
#include "frame/assets/ResUtl.h"

namespace battle::SkillUtl {
namespace {

// The player is added on an object's first use and found again on later ones. A fatal error is
// passed on, while any other engine error becomes a warning and null.
template <class Player>
Player* TakeFromPool(const std::string& name, engine::SceneObject& parent) {
    try {
        engine::SceneObject& object = frame::ResUtl::GetSkillModel(name);
        object.SetParent(&parent);
        return &object.GetOrAdd<Player>();
    } catch (const engine::FatalError&) {
        throw;
    } catch (const engine::Error& error) {
        frame::LogUtl::LogWarning(error.what());  // The battle goes on without the picture.
        return nullptr;
    }
}

}  // namespace

ParticalPlay* GetSkill(const std::string& skillName, engine::Vector3 position, engine::Quaternion rotation,
                       engine::SceneObject& parent, ParticalPlay::CompleteCall completeCall, float durTime) {
    auto* player = TakeFromPool<ParticalPlay>(skillName, parent);
    if (player == nullptr) return nullptr;
    player->Object().SetRotation(rotation);
    player->Object().localPosition = position;
    // Zero or less leaves the length, and whether it loops, to the particle system.
    if (durTime > 0) {
        player->Play(skillName, durTime, std::move(completeCall));
    } else {
        player->Play(skillName, std::move(completeCall));
    }
    return player;
}

BufferFollowPlay* GetBuffer(const std::string& skillName, engine::CrowdAgentPtr agent, engine::SceneObject& parent,
                            engine::Vector3 offsetPos, BufferFollowPlay::CompleteCall completeCall) {
    auto* player = TakeFromPool<BufferFollowPlay>(skillName, parent);
    if (player == nullptr) return nullptr;
    player->Play(skillName, std::move(agent), std::move(completeCall));
    // Play leaves the offset alone, and Follow reads it, so it must be set between the two.
    player->offsetPos = offsetPos;
    player->Follow();  // Else it might show for one frame where it was last used.
    return player;
}

LineRenderPlay* GetLineRender(const std::string& skillName, std::vector<engine::Vector3> positions, float durTime,
                              engine::SceneObject& parent, LineRenderPlay::CompleteCall completeCall) {
    // An empty list is refused before the pool is asked: the line needs a first point to stand at,
    // and an object taken for nothing would have to be given back.
    auto* player = positions.empty() ? nullptr : TakeFromPool<LineRenderPlay>(skillName, parent);
    if (player == nullptr) return nullptr;
    // Read before the points are moved into Play, which leaves nothing here to read.
    player->Object().localPosition = positions.front();
    player->Play(skillName, std::move(positions), durTime, std::move(completeCall));
    return player;
}

TrailRenderPlay* GetTrailRender(const std::string& trailName, engine::Vector3 startPos, engine::Vector3 halfPos,
                                engine::Vector3 endPos, float durTime, engine::SceneObject& parent,
                                TrailRenderPlay::CompleteCall completeCall) {
    auto* player = TakeFromPool<TrailRenderPlay>(trailName, parent);
    if (player != nullptr) player->Play(trailName, startPos, halfPos, endPos, durTime, std::move(completeCall));
    return player;
}

}  // namespace battle::SkillUtl
