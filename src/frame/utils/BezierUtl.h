#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace frame::BezierUtl {

/// The point at `t` (0 to 1) of the curve from `p0` to `p2` that `p1` pulls at. Despite the name it is quadratic.
[[nodiscard]] inline engine::Vector3 CalculateCubicBezierPoint(float t, engine::Vector3 p0, engine::Vector3 p1,
                                                               engine::Vector3 p2) {
    const float u = 1 - t;
    return u * u * p0 + 2 * u * t * p1 + t * t * p2;
}

/// `segmentNum` + 1 points of that curve, both ends included; only the start when there is no segment.
[[nodiscard]] inline std::vector<engine::Vector3> GetBeizerList(engine::Vector3 startPoint,
                                                                engine::Vector3 controlPoint, engine::Vector3 endPoint,
                                                                int segmentNum) {
    std::vector points{startPoint};
    for (int i = 1; i <= segmentNum; ++i) {
        points.push_back(
            CalculateCubicBezierPoint(static_cast<float>(i) / segmentNum, startPoint, controlPoint, endPoint));
    }
    return points;
}

}  // namespace frame::BezierUtl
