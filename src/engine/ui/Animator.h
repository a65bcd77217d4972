#pragma once

#include <memory>
#include <vector>

#include "engine/core/Handle.h"

namespace engine::ui {

class Object;
class Transition;
class Tween;

/// Runs the tweens and the playing transitions, once a frame.
class Animator : public Trackable {
public:
    Animator();
    ~Animator() override;

    Tween& Start(std::unique_ptr<Tween> tween);
    void Start(Transition& transition);
    [[nodiscard]] std::vector<Tween*> TweensOf(const Object& target) const;

private:
    /// What a handler starts meanwhile waits for the next frame.
    void Advance();

    std::vector<std::unique_ptr<Tween>> tweens_;
    std::vector<Handle<Transition>> transitions_;
};

}  // namespace engine::ui
