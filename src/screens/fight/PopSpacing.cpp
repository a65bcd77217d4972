#include "screens/fight/PopSpacing.h"

#include <algorithm>
#include <array>
#include <utility>

namespace screens::fight {
namespace {

using engine::Vector2;

struct Allowance {
    int count;      ///< So many may appear...
    double period;  ///< ...in so many seconds. One far shorter than a lifetime keeps them from coming in flocks.
    float reach;    ///< Moved any further, in design pixels, a text would seem to belong to something else.
};

/// By kind.
constexpr std::array<Allowance, 4> kAllowances{{{2, 0.27, 64}, {2, 0.4, 64}, {1, 0.4, 128}, {8, 0.8, 256}}};

constexpr float kStep = 32;
constexpr std::array<Vector2, 8> kDirections{
    {{0, -1}, {-1, 0}, {1, 0}, {0, 1}, {-0.7F, -0.7F}, {0.7F, -0.7F}, {-0.7F, 0.7F}, {0.7F, 0.7F}}};
/// Kept between two texts: for their outlines, and for the way that they rise.
constexpr Vector2 kGap{12, PopSpacing::kRise};

const Allowance& AllowanceOf(PopSpacing::Kind kind) {
    return kAllowances.at(static_cast<std::size_t>(kind));
}

}  // namespace

bool PopSpacing::HasAllowance(Kind kind, double now) const {
    const Allowance& allowance = AllowanceOf(kind);
    const auto counts = [&](const Shown& shown) {
        return shown.pop.kind == kind && now - shown.birth < allowance.period;
    };
    return std::ranges::count_if(shown_, counts) < allowance.count;
}

std::optional<Vector2> PopSpacing::Admit(Pop pop, double now, float screenWidth) {
    while (!shown_.empty() && now - shown_.front().birth >= kLifetime) shown_.pop_front();
    const auto isNamesake = [&](const Shown& shown) { return !pop.name.empty() && shown.pop.name == pop.name; };
    if (!HasAllowance(pop.kind, now) || std::ranges::any_of(shown_, isNamesake)) return std::nullopt;

    const Vector2 wanted = pop.place;
    const float margin = (pop.size.x + kGap.x) / 2;
    const int rings = static_cast<int>(AllowanceOf(pop.kind).reach / kStep);
    for (int ring = 0; ring <= rings; ++ring) {
        for (const Vector2 direction : kDirections) {
            pop.place = wanted + direction * (kStep * static_cast<float>(ring));
            pop.place.x = glm::clamp(pop.place.x, margin, screenWidth - margin);
            if (IsFree(pop)) return shown_.emplace_back(Shown{std::move(pop), now}).pop.place;
        }
    }
    return std::nullopt;
}

bool PopSpacing::IsFree(const Pop& pop) const {
    return std::ranges::all_of(shown_, [&](const Shown& shown) {
        const Vector2 needed = (pop.size + shown.pop.size) / 2.0F + kGap;
        return glm::any(glm::greaterThanEqual(glm::abs(shown.pop.place - pop.place), needed));
    });
}

}  // namespace screens::fight
