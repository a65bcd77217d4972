#pragma once

#include "screens/fight/UI_EcsHpHitBase.h"
#include "tables/ids/SkillEffectType.h"

namespace screens::fight {

/// A floating number, or a word for a report that has none.
class UI_EcsHpHit : public UI_EcsHpHitBase {
public:
    /// Takes the look of that report, whose damage is negative for a heal. Returns the transition that goes with it.
    [[nodiscard]] engine::ui::Transition& ShowHit(int damage, tables::SkillEffectType kind);
    /// The page of `c_EffectType` that shows a report of that kind.
    [[nodiscard]] static int PageOf(tables::SkillEffectType kind);
};

}  // namespace screens::fight
