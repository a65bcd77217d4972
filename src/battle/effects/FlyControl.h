#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "frame/MonoSprite.h"

namespace battle {

/// Flies a pooled model along an arc of five straight pieces, and then returns it to the pool of other models.
class FlyControl final : public frame::MonoSprite {
public:
    engine::Vector3 startPos{0};
    engine::Vector3 endPos{0};
    std::vector<engine::Vector3> flyPath;
    bool isFly = false;
    float flyTime = 0;
    float timeGap = 0;  ///< Seconds for each piece.
    std::string modelName;

    /// The flight lasts `dur` seconds, but 0.1 at least.
    void Fly(std::string_view name, engine::Vector3 start, engine::Vector3 end, float dur);

protected:
    void OnUpdate() override;
};

}  // namespace battle
