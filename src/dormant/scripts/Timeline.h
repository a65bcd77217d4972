#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/SceneObject.h"

/// What a timeline asks of the kinds of clip that it plays.
namespace dormant {

/// Gives the scene object that a timeline has bound to a name, or null.
using TimelineResolver = std::function<engine::SceneObject*(const std::string& exposedName)>;

/// How an asset, which outlives scenes, refers to a scene object.
struct ExposedReference {
    std::string exposedName;

    [[nodiscard]] engine::SceneObject* Resolve(const TimelineResolver& resolver) const {
        return resolver ? resolver(exposedName) : nullptr;
    }
};

/// What a clip does while it plays; the base does nothing.
class PlayableBehaviour {
public:
    virtual ~PlayableBehaviour() = default;
    virtual void ProcessFrame(float /*seconds*/) {}
};

/// One clip of a playing timeline.
struct Playable {
    std::unique_ptr<PlayableBehaviour> behaviour;
};

class PlayableAsset {
public:
    virtual ~PlayableAsset() = default;
    [[nodiscard]] virtual Playable CreatePlayable(const TimelineResolver& resolver) const = 0;
};

}  // namespace dormant
