#pragma once

#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Transition.h"

namespace engine::ui {

class Object;
class Tween;

/// Runs the tweens and the playing transitions, once a frame.
class Animator : public Trackable {
public:
    Animator();
    ~Animator() override;

    Tween& Start(std::unique_ptr<Tween> tween);
    /// Steps a transition that has just been played, from the next frame, until it ends or is stopped.
    void Start(Transition& transition);
    [[nodiscard]] std::vector<Tween*> TweensOf(const Object& target) const;

private:
    /// What a handler starts meanwhile waits for the next frame.
    void Advance();

    std::vector<std::unique_ptr<Tween>> tweens_;
    /// Those that loop, each stepped by itself.
    std::vector<Handle<Transition>> transitions_;
    /// The others, in cohorts. Those from `forming_` on were founded since the last step, so more may join them.
    std::vector<std::unique_ptr<Transition::Cohort>> cohorts_;
    std::size_t forming_ = 0;
    /// Cohorts that are over, kept with their room: a great battle founds hundreds in every frame.
    std::vector<std::unique_ptr<Transition::Cohort>> spare_;
};

}  // namespace engine::ui
