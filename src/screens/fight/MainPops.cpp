/*
 * Puts the floating texts of a fight on the screen: damage, skill names and rewards. Each handler
 * takes a pop from the pool, fills it and passes it to Float, with a place that Project works out
 * from a position in the world. Float shows the pop and books its return to the pool, so nothing
 * here holds on to it afterwards.
 */
#include "battle/records/EcsUnitVo.h"
#include "data/proxies/FightDataProxy.h"
#include "engine/scene/Camera.h"
#include "screens/fight/UI_EcsFightMain.h"
#include "screens/fight/UI_EcsHpHit.h"
#include "screens/fight/UI_EcsReward.h"
#include "screens/fight/UI_EcsSkillShow.h"
#include "shell/messages/UIPoolUtl.h"
#include "tables/DicManager.h"

namespace screens::fight {
namespace {

using engine::Vector2;
using shell::UIPoolUtl;

// Both offsets are added after the projection, so they are in the panel's own units and do not
// shrink or grow with the camera's distance.
constexpr Vector2 kDamageOffset{0, -50};
constexpr Vector2 kSkillOffset{0, -100};

}  // namespace

void UI_EcsFightMain::DamageCall(int damage, const battle::EcsUnitVo& defender,
                                 tables::SkillEffectType skillEffectType) {
    // Stands before the check of the setting, so the boss's bar keeps up even when hit texts are
    // turned off.
    if (!defender.IsBuild() && defender.ecsUnitDicVo->ForeType == tables::ForceType::BlueBoss) UpdateBossHp();
    if (!data::FightDataProxy::Inst().HitTxtShow()) return;

    // Each goes back to the shelf of its page, so that the next report of its kind turns no page.
    const int page = UI_EcsHpHit::PageOf(skillEffectType);
    auto& pop = *UIPoolUtl::Inst().GetObject<UI_EcsHpHit>(UI_EcsHpHit::URL, page);
    engine::ui::Transition& transition = pop.ShowHit(damage, skillEffectType);
    Float(pop, Project(defender.OrcaPosition()) + kDamageOffset, transition, 0, page);
}

void UI_EcsFightMain::SkillCall(const battle::EcsUnitVo& ecsUnitVo, tables::TechnologyId skillId) {
    const auto* skill = tables::DicManager::Inst().TechnologyDicTable().GetTechnologyDicVoById(skillId);
    // Checked before a pop is taken, because one taken here and not handed to Float would not find
    // its way back to the pool.
    if (skill == nullptr) return;
    auto& pop = *UIPoolUtl::Inst().GetObject<UI_EcsSkillShow>();
    pop.txt_Name->SetText(skill->Name);
    Float(pop, Project(ecsUnitVo.OrcaPosition()) + kSkillOffset, *pop.t_Hit);
}

void UI_EcsFightMain::RewardCall(engine::Vector3 position, const data::Reward& reward, float delay) {
    auto& pop = *UIPoolUtl::Inst().GetObject<UI_EcsReward>();
    pop.ShowReward(reward);
    Float(pop, Project(position), *pop.t_Show, delay);
}

Vector2 UI_EcsFightMain::Project(engine::Vector3 position) const {
    const engine::Camera* camera = engine::Camera::Main();
    // Without a main camera the text appears in the middle of the panel.
    return camera != nullptr ? ScreenToLocal(Vector2(camera->WorldToScreen(position))) : Size() / 2.0F;
}

void UI_EcsFightMain::Float(Object& pop, Vector2 place, engine::ui::Transition& transition, float delay, int shelf) {
    pop.SetPosition(place);
    // A pop may lie over the controls, and must not catch the taps meant for them.
    pop.SetTouchable(false);
    popLayer->AddChild(&pop);
    UIPoolUtl::Inst().ReturnAfter(transition, delay, shelf);
}

}  // namespace screens::fight
