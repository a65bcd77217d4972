#include "battle/effects/EffectPlayer.h"

#include "engine/core/Instance.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "frame/assets/ResUtl.h"

namespace battle {

void PooledEffect::PlayEnd() {
    durTime = -1;
    ReturnToPool();
}

void PooledEffect::ReturnToPool() {
    // Returned twice, one object would be handed out to two callers.
    if (Object().IsActiveSelf()) frame::ResUtl::ReturnSkillModel(skillName, Object());
}

bool PooledEffect::CountDown() {
    if (durTime < 0) return false;
    durTime -= engine::Instance<engine::Time>().Delta();
    return durTime < 0;
}

}  // namespace battle
