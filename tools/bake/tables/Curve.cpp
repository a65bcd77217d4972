/*
 * Read fills a map of points sorted by level, At finds the value between or beyond those points,
 * and Whole and Tidy round what At returns.
 */
#include "bake/tables/Curve.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Error.h"

namespace bake {

void Curve::Read(engine::JsonNode node) {
    if (node.IsNumber()) {
        points_ = {{0, node.AsDouble()}};
        return;
    }
    for (const auto& [level, value] : node.Members()) {
        // At divides by a point's value and raises the ratio of two to a power, so neither may be
        // 0 or less.
        if (value.AsDouble() <= 0) throw engine::Error("the points of a curve must lie above 0");
        points_[engine::JsonDocument(level).Root().AsInt()] = value.AsDouble();
    }
}

double Curve::At(double level) const {
    if (points_.empty()) return 0;
    const auto after = points_.upper_bound(level);
    if (after == points_.begin()) return after->second;
    const auto before = std::prev(after);
    if (after == points_.end()) return before->second;
    // The share of the distance covered, from 0 to below 1. With the points 1: 10 and 3: 40, level
    // 2 gives 0.5, and 10 * 4^0.5 is 20.
    const double way = (level - before->first) / (after->first - before->first);
    return before->second * std::pow(after->second / before->second, way);
}

int Curve::Whole(int level) const {
    return static_cast<int>(std::lround(At(level)));
}

int Curve::Tidy(int level) const {
    const int whole = Whole(level);
    int unit = 1;
    while (whole / unit >= 100) unit *= 10;
    return (whole + unit / 2) / unit * unit;
}

float Rounded(double value, int decimals) {
    const double scale = std::pow(10, decimals);
    return static_cast<float>(std::round(value * scale) / scale);
}

int AtLeastOne(double value) {
    return std::max(1, static_cast<int>(std::lround(value)));
}

}  // namespace bake
