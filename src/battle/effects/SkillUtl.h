#pragma once

#include <string>
#include <vector>

#include "battle/effects/BufferFollowPlay.h"
#include "battle/effects/LineRenderPlay.h"
#include "battle/effects/ParticalPlay.h"
#include "battle/effects/TrailRenderPlay.h"

/// Each function takes the effect of that name from its pool, puts it under `parent` and starts its player. The player
/// returns it to the pool when its time is over, and then calls `completeCall` once. Null when there is no such effect.
namespace battle::SkillUtl {

/// `position` is relative to the parent. A `durTime` of 0 or less leaves length and looping to the effect itself.
ParticalPlay* GetSkill(const std::string& skillName, engine::Vector3 position, engine::Quaternion rotation,
                       engine::SceneObject& parent, ParticalPlay::CompleteCall completeCall, float durTime);

/// Follows the agent until `PlayEnd`.
BufferFollowPlay* GetBuffer(const std::string& skillName, engine::CrowdAgentPtr agent, engine::SceneObject& parent,
                            engine::Vector3 offsetPos, BufferFollowPlay::CompleteCall completeCall);

/// Null also when there are no positions.
LineRenderPlay* GetLineRender(const std::string& skillName, std::vector<engine::Vector3> positions, float durTime,
                              engine::SceneObject& parent, LineRenderPlay::CompleteCall completeCall);

/// A flight no longer than this frame is over on return: its player is no longer `IsActive`, and has called back.
TrailRenderPlay* GetTrailRender(const std::string& trailName, engine::Vector3 startPos, engine::Vector3 halfPos,
                                engine::Vector3 endPos, float durTime, engine::SceneObject& parent,
                                TrailRenderPlay::CompleteCall completeCall);

}  // namespace battle::SkillUtl
