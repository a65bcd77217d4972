#pragma once

#include "dormant/scripts/Timeline.h"

namespace dormant {

/// A clip for the soldier models that only takes up time.
class NewPlayableAsset1 : public PlayableAsset {
public:
    ExposedReference eposedValue;

    [[nodiscard]] Playable CreatePlayable(const TimelineResolver& resolver) const override {
        auto behaviour = std::make_unique<PlayableBehaviour>();
        static_cast<void>(eposedValue.Resolve(resolver));
        return {std::move(behaviour)};
    }
};

}  // namespace dormant
