/*
 * Shows pooled scene objects in the UI by hosting each one in a graph, and ties the two together
 * in a shared record. ShowPartical builds the record; the other ways to show an effect also put it
 * on one of three lists, and the list decides what ends it: a call of HidePartical, a repeating
 * timer that looks for finished particle systems, or the end of a flight tween. Each of these
 * leads to RecoverToPool, which runs the callback while the record is still whole, then takes the
 * parts back and empties the record.
 */
#include "shell/effects/ParticalUtl.h"

#include <algorithm>

#include "engine/scene/Scenes.h"
#include "engine/ui/Tween.h"
#include "frame/App.h"
#include "frame/assets/ResManager.h"
#include "frame/timers/TimerUtl.h"
#include "frame/utils/DestroyUtl.h"

namespace shell {

using engine::SceneObject;
using engine::Vector2;
using engine::ui::Component;
using engine::ui::Graph;
using frame::TimerUtl;

namespace {

constexpr float kCheckSeconds = 0.5F;
// Scales the end point of a flight to get the control point of its curve, whatever the start point
// is: an end at (400, 200) gives (300, 60).
constexpr Vector2 kControlPointOfEnd{0.75F, 0.3F};

// Moves the element out before the pop, so it also works for a pool of unique pointers. The pool
// must not be empty, since `back` is undefined then; the callers test that first.
template <class T>
T TakeLast(std::vector<T>& pool) {
    T last = std::move(pool.back());
    pool.pop_back();
    return last;
}

}  // namespace

void ParticalWrapper::Host(SceneObject& object, Graph& holder) {
    holder_ = &holder;
    holder.SetHosted(&object);
}

void ParticalWrapper::Clear() {
    // The handle is empty once the holder is gone, and then there is nothing to detach.
    if (holder_) holder_->SetHosted(nullptr);
    holder_ = nullptr;
}

// Leaves `particalInitScale` alone as well as `callArgs`. ShowPartical makes a new record each
// time, so an emptied one is not filled again.
void ParticalVo::Reset() {
    needDestory = false;
    particalName.clear();
    wrapper = nullptr;
    particel = nullptr;
    particleSystem = nullptr;
    holder = nullptr;
    call = nullptr;
}

ParticalUtl::Record ParticalUtl::ShowPartical(const std::string& particalName, Vector2 startPoint, Component* parent) {
    // Comes first because it throws for an unknown name: at this point no graph or wrapper has
    // left its pool.
    SceneObject& object = GetPartical(particalName);
    object.SetActive(true);

    Graph& holder = GetGraph();
    holder.SetPivot({0.5F, 0.5F}, /*asOrigin=*/true);
    (parent != nullptr ? parent : frame::App::Inst().stage)->AddChild(&holder);
    holder.SetPosition(startPoint);

    auto record = std::make_shared<ParticalVo>();
    record->particalName = particalName;
    record->wrapper = GetWrapper();
    record->wrapper->Host(object, holder);
    record->particel = &object;
    record->holder = &holder;
    record->particleSystem = object.Get<engine::ParticleSystem>();
    // RecoverObject puts this scale back, so that a change made while the effect is shown does not
    // reach the next user of the pooled object.
    record->particalInitScale = object.localScale;
    if (record->particleSystem) record->particleSystem->Play();
    return record;
}

ParticalUtl::Record ParticalUtl::ShowParticalAlways(const std::string& particalName, Vector2 startPoint,
                                                    Component* parent, bool needDestory) {
    const Record& record = showList_.emplace_back(ShowPartical(particalName, startPoint, parent));
    record->needDestory = needDestory;
    return record;
}

ParticalUtl::Record ParticalUtl::ShowParticalAutoHide(const std::string& particalName, Vector2 startPoint,
                                                      Component* parent, bool needDestory) {
    const Record& record = autoCheckList_.emplace_back(ShowPartical(particalName, startPoint, parent));
    record->needDestory = needDestory;
    // Asked for with each effect, because CheckTime ends the timer as soon as its list is empty.
    TimerUtl::Inst().Regist(kCheckSeconds, TimerUtl::kForever, {this, &ParticalUtl::CheckTime});
    return record;
}

ParticalUtl::Record ParticalUtl::FlyPartical(const std::string& particalName, Vector2 startPoint, Vector2 endPoint,
                                             float dur, Component* parent, engine::Callback<ParticalVo&> flyCall,
                                             std::any callArgs) {
    const Record& record = flyList_.emplace_back(ShowPartical(particalName, startPoint, parent));
    // The callback and its arguments are in place before the tween starts, so its completion finds
    // them set.
    record->call = std::move(flyCall);
    record->callArgs = std::move(callArgs);
    record->holder->TweenMove(endPoint, dur)
        .SetEase(engine::ui::Ease::Linear)
        .SetPath(endPoint * kControlPointOfEnd)
        .OnComplete({this, &ParticalUtl::ParticalFlyComplete});
    return record;
}

void ParticalUtl::HidePartical(const Record& particalFlyVo) {
    // A record that was already taken back, or that belongs to another list, is not found here and
    // is left alone.
    if (std::ranges::find(showList_, particalFlyVo) != showList_.end()) RecoverToPool(particalFlyVo);
}

void ParticalUtl::CheckTime() {
    // A copy, because RecoverToPool erases from the list and a callback may add to it, and either
    // would invalidate iterators. Newest first leaves the oldest on top of the pool: A, B and C of
    // one name go back as C, B, A, and the next request gets A.
    const std::vector<Record> newestFirst(autoCheckList_.rbegin(), autoCheckList_.rend());
    for (const Record& record : newestFirst) {
        // An effect without a particle system counts as finished at the first check.
        if (!record->particleSystem || !record->particleSystem->IsPlaying()) RecoverToPool(record);
    }
    // Tested after the loop, since a callback may have shown a new effect that still needs the
    // timer.
    if (autoCheckList_.empty()) TimerUtl::Inst().UnRegist({this, &ParticalUtl::CheckTime});
}

void ParticalUtl::ParticalFlyComplete(engine::ui::Tween& tweener) {
    // The tween only gives its target, so the record is found by the holder that was moved.
    const auto landed =
        std::ranges::find_if(flyList_, [&](const Record& record) { return record->holder.Get() == tweener.Target(); });
    if (landed != flyList_.end()) RecoverToPool(*landed);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the caller's may be an element of a list that it leaves.
void ParticalUtl::RecoverToPool(Record particalFlyVo) {
    for (auto* list : {&flyList_, &showList_, &autoCheckList_}) std::erase(*list, particalFlyVo);
    ParticalVo& record = *particalFlyVo;
    // The callback is taken out of the record before it runs, so a nested recovery of the same
    // record cannot call it twice. It runs before the parts go back, so it can still read the
    // holder, the object and `callArgs`.
    std::exchange(record.call, nullptr)(record);

    if (record.particel) RecoverObject(record);
    if (record.wrapper) {
        record.wrapper->Clear();
        wrapperList_.push_back(std::move(record.wrapper));
    }
    if (record.holder) {
        // A flight that is cut short would otherwise go on moving the graph after its next user
        // has placed it.
        engine::ui::Tween::KillAll(*record.holder);
        record.holder->RemoveFromParent();
        graphList_.push_back(record.holder.Get());
    }
    // With the handles and the wrapper null, a second recovery skips each branch above, and
    // nothing enters a pool twice.
    record.Reset();
}

void ParticalUtl::RecoverObject(const ParticalVo& record) {
    if (record.needDestory) {
        frame::DestroyUtl::Destroy(record.particel.Get());
        return;
    }
    record.particel->localScale = record.particalInitScale;
    record.particel->SetActive(false);
    // Relies on the name, which is why RecoverToPool calls this before it resets the record.
    particalPool_[record.particalName].push_back(record.particel);
}

SceneObject& ParticalUtl::GetPartical(const std::string& particalName) {
    auto& pool = particalPool_[particalName];
    std::erase(pool, nullptr);  // Those that went with their scene.
    if (!pool.empty()) return *TakeLast(pool);

    const auto source =
        frame::ResManager::Inst().LoadResource<engine::ObjectTemplate>("Objects/Skills/" + particalName + ".object");
    if (!source) throw engine::Error("There is no effect {}.", particalName);
    return engine::Instance<engine::Scenes>().Instantiate(*source);
}

std::unique_ptr<ParticalWrapper> ParticalUtl::GetWrapper() {
    return wrapperList_.empty() ? std::make_unique<ParticalWrapper>() : TakeLast(wrapperList_);
}

Graph& ParticalUtl::GetGraph() {
    return graphList_.empty() ? *engine::ui::Make<Graph>() : *TakeLast(graphList_);
}

}  // namespace shell
