/*
 * Moves a model along a curve worked out once in Fly, then hands it back to its pool. OnUpdate
 * finds the place from the total time flown, so a slow frame skips ahead rather than delaying the
 * landing.
 */
#include "battle/effects/FlyControl.h"

#include <algorithm>

#include "engine/core/Instance.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "frame/assets/ResUtl.h"
#include "frame/utils/BezierUtl.h"

namespace battle {
namespace {

constexpr int kSegments = 5;
constexpr float kShortestFlight = 0.1F;
constexpr float kControlHeight = 2;

}  // namespace

void FlyControl::Fly(std::string_view name, engine::Vector3 start, engine::Vector3 end, float dur) {
    modelName = name;
    startPos = start;
    endPos = end;
    // A flight of 0 seconds is raised to 0.1, or 0.02 for each piece, which also keeps the
    // divisions by timeGap valid.
    timeGap = std::max(dur, kShortestFlight) / kSegments;
    const engine::Vector3 control = (start + end) * 0.5F + engine::kUp * kControlHeight;
    flyPath = frame::BezierUtl::GetBeizerList(start, control, end, kSegments);
    Object().SetPosition(flyPath.front());
    flyTime = 0;
    isFly = true;
}

void FlyControl::OnUpdate() {
    if (!isFly) return;
    flyTime += engine::Instance<engine::Time>().Delta();
    const int segment = static_cast<int>(flyTime / timeGap);
    if (segment >= kSegments) {
        Object().SetPosition(flyPath.back());
        isFly = false;
        frame::ResUtl::ReturnOtherModel(modelName, Object());
        return;
    }
    const float share = std::clamp((flyTime - static_cast<float>(segment) * timeGap) / timeGap, 0.0F, 1.0F);
    // The last piece has index 4 and reads point 5, so the path needs six points.
    const engine::Vector3 point = glm::mix(flyPath[segment], flyPath[segment + 1], share);
    // Turned before it is moved: once at the point, it would have no direction left to face.
    Object().LookAt(point);
    Object().SetPosition(point);
}

}  // namespace battle
