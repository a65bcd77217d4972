#include "battle/records/EcsUnitVo.h"
#include "data/proxies/FightDataProxy.h"
#include "engine/core/Time.h"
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

constexpr Vector2 kDamageOffset{0, -50};
constexpr Vector2 kSkillOffset{0, -100};

double Now() {
    return engine::Instance<engine::Time>().RealNow();
}

}  // namespace

void UI_EcsFightMain::DamageCall(int damage, const battle::EcsUnitVo& defender,
                                 tables::SkillEffectType skillEffectType) {
    if (!defender.IsBuild() && defender.ecsUnitDicVo->ForeType == tables::ForceType::BlueBoss) UpdateBossHp();
    if (!data::FightDataProxy::Inst().HitTxtShow()) return;

    using Rank = PopSpacing::Rank;
    const Rank rank = skillEffectType == battle::effect_kind::kPlain ? Rank::Plain : Rank::Special;
    const auto place = hitSpacing_.Admit(Project(defender.OrcaPosition()) + kDamageOffset, Now(), rank);
    if (!place) return;
    auto& pop = *UIPoolUtl::Inst().GetObject<UI_EcsHpHit>();
    Float(pop, *place, pop.ShowHit(damage, skillEffectType));
}

void UI_EcsFightMain::SkillCall(const battle::EcsUnitVo& ecsUnitVo, tables::TechnologyId skillId) {
    const auto* skill = tables::DicManager::Inst().TechnologyDicTable().GetTechnologyDicVoById(skillId);
    if (skill == nullptr) return;

    const auto place = skillSpacing_.Admit(Project(ecsUnitVo.OrcaPosition()) + kSkillOffset, Now());
    if (!place) return;
    auto& pop = *UIPoolUtl::Inst().GetObject<UI_EcsSkillShow>();
    pop.txt_Name->SetText(skill->Name);
    Float(pop, *place, *pop.t_Hit);
}

void UI_EcsFightMain::RewardCall(engine::Vector3 position, const data::Reward& reward, float delay) {
    auto& pop = *UIPoolUtl::Inst().GetObject<UI_EcsReward>();
    pop.ShowReward(reward);
    Float(pop, Project(position), *pop.t_Show, delay);
}

Vector2 UI_EcsFightMain::Project(engine::Vector3 position) const {
    const engine::Camera* camera = engine::Camera::Main();
    return camera != nullptr ? ScreenToLocal(Vector2(camera->WorldToScreen(position))) : Size() / 2.0F;
}

void UI_EcsFightMain::Float(Object& pop, Vector2 place, engine::ui::Transition& transition, float delay) {
    const float margin = pop.Width() * pop.Scale().x / 2;
    pop.SetPosition({glm::clamp(place.x, margin, Width() - margin), place.y});
    pop.SetTouchable(false);
    popLayer->AddChild(&pop);
    UIPoolUtl::Inst().ReturnAfter(transition, delay);
}

}  // namespace screens::fight
