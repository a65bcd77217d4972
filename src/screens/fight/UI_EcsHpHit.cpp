/*
 * Dresses a floating battle report: the kind picks a page, the damage fills the text fields, and
 * the kind also picks the transition. The transition is returned without being played, so starting
 * it is up to the caller.
 */
#include "screens/fight/UI_EcsHpHit.h"

#include "battle/records/Ids.h"
#include "data/TextUtl.h"

namespace screens::fight {
namespace {

namespace effect_kind = battle::effect_kind;

constexpr float kScale = 0.6F;

}  // namespace

int UI_EcsHpHit::PageOf(tables::SkillEffectType kind) {
    switch (kind) {
        case effect_kind::kCritical: return 1;
        case effect_kind::kMiss: return 2;
        case effect_kind::kBleed: return 3;
        case effect_kind::kHeal: return 4;
        case effect_kind::kFreeze: return 5;
        case effect_kind::kAvoidHitBuff: return 6;
        case effect_kind::kAttSpeedBuff: return 8;
        case effect_kind::kAttackBuff: return 9;
        case effect_kind::kAvoided: return 10;
        // Kinds without a page of their own share page 0, the plain number.
        default: return 0;
    }
}

engine::ui::Transition& UI_EcsHpHit::ShowHit(int damage, tables::SkillEffectType kind) {
    SetScale(kScale);
    c_EffectType->SetPage(PageOf(kind));
    txt_Hit->SetText(data::TextUtl::GetMinus(damage));
    if (kind == effect_kind::kCritical) txt_CriticalHit->SetText(data::TextUtl::GetMinus(damage));
    // The sign is turned back for a heal: a damage of -30 reaches GetAdd as 30.
    if (kind == effect_kind::kHeal) txt_HpRecover->SetText(data::TextUtl::GetAdd(-damage));

    // These three kinds go with t_Hit, all others with t_Hit2.
    const bool leapsOut = kind == effect_kind::kCritical || kind == effect_kind::kMiss || kind == effect_kind::kFreeze;
    return leapsOut ? *t_Hit : *t_Hit2;
}

}  // namespace screens::fight
