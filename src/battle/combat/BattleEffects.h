#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/crowd/CrowdAgent.h"

namespace engine {
class SceneObject;
}

namespace battle {

class BufferFollowPlay;
class LineRenderPlay;
class ParticalPlay;
class TrailRenderPlay;

/// Starts the battle's pooled effects and keeps track of those that are playing. An effect whose asset is missing is
/// left out. Nothing here has a bearing on the outcome.
class BattleEffects : public engine::Trackable {
public:
    template <class Player>
    using Playing = std::unordered_map<const Player*, engine::Handle<Player>>;

    Playing<ParticalPlay> particalPlayList;
    Playing<LineRenderPlay> lineRenderList;
    Playing<TrailRenderPlay> trailRenderList;
    std::unordered_map<int, engine::Handle<BufferFollowPlay>> bufferFollowPlayList;  ///< By the key of the buff.
    engine::Handle<engine::SceneObject> previewSkill;

    /// The effects will play under that object.
    void Attach(engine::SceneObject& parent);

    /// For `durTime` seconds if that is above 0, else for the particle's own length.
    void ShowPartical(const std::string& particalName, engine::Vector3 position,
                      engine::Quaternion quaternion = engine::kNoRotation, float durTime = -1);
    void ShowLineRender(const std::string& particalName, const std::vector<engine::Vector3>& points, float durTime);
    void ShowTrailRender(const std::string& trailName, engine::Vector3 startPos, engine::Vector3 halfPos,
                         engine::Vector3 endPos, float durTime);

    /// A particle that follows a unit until it is hidden. A buff that has one keeps it.
    void ShowBuffer(const std::string& particalName, const engine::CrowdAgentPtr& agent, int key,
                    engine::Vector3 offset = engine::Vector3(0));
    void HideBuffer(int key);

    /// The marker of a skill that is being aimed at the ground.
    void PreviewSkillArea(engine::Vector3 position);
    void HideSkillArea();

    /// Ends the buffs' particles, the other particles and the lines. Trails fly on to their end.
    void Clear();

private:
    void ParticalPlayComplete(ParticalPlay& particalPlay) { particalPlayList.erase(&particalPlay); }
    void LineRenderPlayComplete(LineRenderPlay& lineRenderPlay) { lineRenderList.erase(&lineRenderPlay); }
    void TrailRenderPlayComplete(TrailRenderPlay& trailRenderPlay) { trailRenderList.erase(&trailRenderPlay); }

    engine::SceneObject* parent_ = nullptr;

    // Made once: making a callback allocates, copying one does not.
    engine::Callback<ParticalPlay&> onParticalComplete_;
    engine::Callback<LineRenderPlay&> onLineComplete_;
    engine::Callback<TrailRenderPlay&> onTrailComplete_;
};

}  // namespace battle
