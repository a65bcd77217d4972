/*
 * Starts effects through SkillUtl under one parent object and keeps those that play in maps.
 * Particles, lines and trails leave their map through the completion callbacks that Attach makes,
 * so Attach has to come before the first effect. Particles of buffs have no such callback and stay
 * until HideBuffer or Clear.
 */
#include "battle/combat/BattleEffects.h"

#include <utility>

#include "battle/effects/SkillUtl.h"
#include "engine/scene/SceneObject.h"
#include "frame/Names.h"
#include "frame/assets/ResUtl.h"

namespace battle {
namespace {

using engine::Vector3;

constexpr float kBufferScale = 2;
constexpr float kSkillAreaScale = 3;

// A player whose completion has already run must not be entered, as nothing would erase it later.
// A pooled player that comes back at the same address replaces its old entry.
template <class Player>
void Track(BattleEffects::Playing<Player>& list, Player* player) {
    // One that is shorter than a frame is over already.
    if (player != nullptr && player->IsActive()) list.insert_or_assign(player, player);
}

// The list is emptied before the first PlayEnd, because a completion callback may erase from that
// same list and would upset the loop.
void EndAll(auto& list) {
    for (const auto& [key, player] : std::exchange(list, {})) {
        if (player) player->PlayEnd();
    }
}

}  // namespace

void BattleEffects::Attach(engine::SceneObject& parent) {
    parent_ = &parent;
    onParticalComplete_ = {this, &BattleEffects::ParticalPlayComplete};
    onLineComplete_ = {this, &BattleEffects::LineRenderPlayComplete};
    onTrailComplete_ = {this, &BattleEffects::TrailRenderPlayComplete};
}

void BattleEffects::ShowPartical(const std::string& particalName, Vector3 position, engine::Quaternion quaternion,
                                 float durTime) {
    Track(particalPlayList,
          SkillUtl::GetSkill(particalName, position, quaternion, *parent_, onParticalComplete_, durTime));
}

void BattleEffects::ShowLineRender(const std::string& particalName, const std::vector<Vector3>& points, float durTime) {
    Track(lineRenderList, SkillUtl::GetLineRender(particalName, points, durTime, *parent_, onLineComplete_));
}

void BattleEffects::ShowTrailRender(const std::string& trailName, Vector3 startPos, Vector3 halfPos, Vector3 endPos,
                                    float durTime) {
    Track(trailRenderList,
          SkillUtl::GetTrailRender(trailName, startPos, halfPos, endPos, durTime, *parent_, onTrailComplete_));
}

void BattleEffects::ShowBuffer(const std::string& particalName, const engine::CrowdAgentPtr& agent, int key,
                               Vector3 offset) {
    // Checked before a player is fetched, so a repeated key starts no second particle. A missing
    // asset leaves no entry, and the next call with that key tries again.
    if (bufferFollowPlayList.contains(key)) return;
    BufferFollowPlay* player = SkillUtl::GetBuffer(particalName, agent, *parent_, offset, nullptr);
    if (player == nullptr) return;
    player->key = key;
    player->Object().localScale = Vector3(kBufferScale);
    bufferFollowPlayList.emplace(key, player);
}

void BattleEffects::HideBuffer(int key) {
    // An unknown key gives an empty node, and nothing happens.
    const auto entry = bufferFollowPlayList.extract(key);
    if (entry && entry.mapped()) entry.mapped()->PlayEnd();
}

void BattleEffects::PreviewSkillArea(Vector3 position) {
    // The marker is made on first use, then only shown, moved and hidden.
    if (!previewSkill) {
        previewSkill = &frame::ResUtl::GetSkillModel(frame::ModelName::SelectArea);
        previewSkill->SetParent(parent_);
        previewSkill->localScale = Vector3(kSkillAreaScale);
    }
    previewSkill->SetActive(true);
    previewSkill->SetPosition(position);
}

void BattleEffects::HideSkillArea() {
    if (previewSkill) previewSkill->SetActive(false);
}

void BattleEffects::Clear() {
    EndAll(bufferFollowPlayList);
    EndAll(particalPlayList);
    EndAll(lineRenderList);
}

}  // namespace battle
