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
using Kind = PopSpacing::Kind;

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

    const Kind kind = skillEffectType == battle::effect_kind::kPlain ? Kind::PlainHit : Kind::SpecialHit;
    if (!spacing_.HasAllowance(kind, Now())) return;
    auto& pop = *UIPoolUtl::Inst().GetObject<UI_EcsHpHit>();
    engine::ui::Transition& transition = pop.ShowHit(damage, skillEffectType);
    Float(pop, {kind, Project(defender.OrcaPosition()) + kDamageOffset, pop.body->Size() * pop.Scale(), {}},
          transition);
}

void UI_EcsFightMain::SkillCall(const battle::EcsUnitVo& ecsUnitVo, tables::TechnologyId skillId) {
    const auto* skill = tables::DicManager::Inst().TechnologyDicTable().GetTechnologyDicVoById(skillId);
    if (skill == nullptr || !spacing_.HasAllowance(Kind::Skill, Now())) return;
    auto& pop = *UIPoolUtl::Inst().GetObject<UI_EcsSkillShow>();
    pop.txt_Name->SetText(skill->Name);
    Float(pop, {Kind::Skill, Project(ecsUnitVo.OrcaPosition()) + kSkillOffset, pop.body->Size(), skill->Name},
          *pop.t_Hit);
}

void UI_EcsFightMain::RewardCall(engine::Vector3 position, const data::Reward& reward, float delay) {
    auto& pop = *UIPoolUtl::Inst().GetObject<UI_EcsReward>();
    pop.ShowReward(reward);
    Float(pop, {Kind::Reward, Project(position), pop.body->Size(), {}}, *pop.t_Show, delay);
}

Vector2 UI_EcsFightMain::Project(engine::Vector3 position) const {
    const engine::Camera* camera = engine::Camera::Main();
    return camera != nullptr ? ScreenToLocal(Vector2(camera->WorldToScreen(position))) : Size() / 2.0F;
}

void UI_EcsFightMain::Float(Object& pop, const PopSpacing::Pop& wanted, engine::ui::Transition& transition,
                            float delay) {
    const auto place = spacing_.Admit(wanted, Now(), Width());
    if (!place) {
        UIPoolUtl::Inst().ReturnObject(&pop);
        return;
    }
    pop.SetPosition(*place);
    pop.SetTouchable(false);
    popLayer->AddChild(&pop);
    UIPoolUtl::Inst().ReturnAfter(transition, delay);
}

}  // namespace screens::fight
