#include "screens/fight/PopSpacing.h"

#include <algorithm>

namespace screens::fight {
namespace {

using engine::Vector2;

/// The allowance is given out in this many parts of a lifetime, or the texts would come and go in flocks.
constexpr int kInstalments = 4;
/// By this age, in seconds, a text has risen clear of the place where it appeared.
constexpr double kRisen = 0.4;
/// Any further, in design pixels, and it would seem to belong to someone else.
constexpr float kLongestStep = 64;
/// In sizes of a text. None leads up, into the way of those that rise.
constexpr std::array<Vector2, 6> kSteps{{{0, 0}, {-1, 0}, {1, 0}, {0, 1}, {-1, 1}, {1, 1}}};

}  // namespace

std::optional<Vector2> PopSpacing::Admit(Vector2 place, double now, Rank rank) {
    std::deque<Pop>& shown = shown_.at(static_cast<std::size_t>(rank));
    while (!shown.empty() && now - shown.front().birth >= kLifetime) shown.pop_front();

    const auto instalment = static_cast<std::size_t>(std::max(most_ / kInstalments, 1));
    if (shown.size() >= instalment && now - shown[shown.size() - instalment].birth < kLifetime / kInstalments) {
        return std::nullopt;
    }
    for (const Vector2 step : kSteps) {
        const Vector2 candidate = place + step * size_;
        if (glm::distance(candidate, place) > kLongestStep || IsTaken(candidate, now)) continue;
        shown.push_back({candidate, now});
        return candidate;
    }
    return std::nullopt;
}

bool PopSpacing::IsTaken(Vector2 place, double now) const {
    const auto isInTheWay = [&](const Pop& pop) {
        const Vector2 overlap = size_ - glm::abs(pop.place - place);
        return now - pop.birth < kRisen && overlap.x > 1 && overlap.y > 1;
    };
    return std::ranges::any_of(shown_, [&](const auto& pops) { return std::ranges::any_of(pops, isInTheWay); });
}

}  // namespace screens::fight
