#pragma once

#include <memory>
#include <vector>

#include "engine/core/Callback.h"
#include "frame/MonoSingleton.h"
#include "frame/utils/HashMap.h"

namespace frame {

struct TimerVO {
    int repeat = 0;      ///< Calls still to come; -1 for ever.
    float gapTimer = 0;  ///< Seconds between calls.
    float timer = 0;     ///< Seconds until the next call.
    float priority = 0;  ///< Of the timers due in one step, the highest is called first.
    engine::Callback<TimerVO&> call;
    bool isComplete = false;
};

/// The game's timers. They run in the fixed step, so they follow the time scale and stand still in a pause. A timer is
/// known by its callback, which may take the timer or nothing, and ends with the callback's owner.
class TimerUtl : public MonoSingleton<TimerUtl> {
public:
    using TimerCall = engine::Callback<TimerVO&>;
    static constexpr int kForever = -1;

    /// Replaces any timer of an equal callback. A `repeat` of 0 calls once; `nowCall` makes one more call at once.
    void Regist(float timer, int repeat, const TimerCall& call, bool nowCall = false, int priority = 0);
    /// Throws: a timer without a callback is not supported.
    [[noreturn]] static void Regist(float timer, int repeat, int timeRepeat);
    void UnRegist(const TimerCall& call) { timerHp.RemoveValueByKey(call); }

protected:
    void OnFixedUpdate() override;

private:
    HashMap<engine::CallbackId, std::shared_ptr<TimerVO>> timerHp;
    std::vector<std::shared_ptr<TimerVO>> readyCallList;
};

}  // namespace frame
