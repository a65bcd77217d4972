#include "screens/fight/PopSpacing.h"

#include <algorithm>

namespace screens::fight {

bool PopSpacing::Admit(engine::Vector2 place, double now) {
    while (!shown_.empty() && now - shown_.front().birth >= kLifetime) shown_.pop_front();

    const int count = static_cast<int>(shown_.size());
    if (count >= most_ / 4) {
        // Room is given out at an even pace, or the texts would come and go in flocks.
        const int recent = most_ / 4;
        const bool isTooSoon = recent > 0 && now - shown_[count - recent].birth < kLifetime * recent / most_;
        if (count >= most_ || isTooSoon || Covers(place)) return false;
    }
    shown_.push_back({place, now});
    return true;
}

bool PopSpacing::Covers(engine::Vector2 place) const {
    return std::ranges::any_of(shown_, [&](const Pop& pop) {
        const engine::Vector2 apart = glm::abs(pop.place - place);
        return apart.x < size_.x && apart.y < size_.y;
    });
}

}  // namespace screens::fight
