#include "frame/timers/TimerUtl.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace frame {

namespace {

/// Fifty float steps of 0.02 leave a crumb of a second, which must not cost a fifty-first.
constexpr float kRoundingSlack = 1e-4F;

/// Counts one fixed step off; true when the timer falls due.
bool Advance(TimerVO& timerVo) {
    timerVo.timer -= engine::Time::kFixedStep;
    if (timerVo.timer > kRoundingSlack) return false;
    if (timerVo.repeat > 0 || timerVo.repeat == TimerUtl::kForever) timerVo.timer = timerVo.gapTimer;
    if (timerVo.repeat > 0) --timerVo.repeat;
    timerVo.isComplete = timerVo.repeat == 0;
    return true;
}

}  // namespace

void TimerUtl::Regist(float timer, int repeat, const TimerCall& call, bool nowCall, int priority) {
    const auto timerVo = std::make_shared<TimerVO>(TimerVO{repeat, timer, timer, static_cast<float>(priority), call});
    timerHp.AddValueByKey(call, timerVo);
    if (nowCall) timerVo->call(*timerVo);
}

void TimerUtl::Regist(float /*timer*/, int /*repeat*/, int /*timeRepeat*/) {
    throw engine::Error("not implemented");
}

void TimerUtl::OnFixedUpdate() {
    for (int index = 0; index < timerHp.Count();) {
        const std::shared_ptr<TimerVO> timerVo = timerHp.GetValueByIndex(index).value_or(nullptr);
        if (Advance(*timerVo)) readyCallList.push_back(timerVo);
        if (timerVo->isComplete || !timerVo->call) {
            timerHp.RemoveValue(timerVo);
        } else {
            ++index;
        }
    }

    std::ranges::stable_sort(readyCallList, std::greater(), &TimerVO::priority);
    for (const auto& timerVo : readyCallList) engine::Guarded([&] { timerVo->call(*timerVo); });
    readyCallList.clear();
}

}  // namespace frame
