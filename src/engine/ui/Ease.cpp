/*
 * Turns a time into the progress of a motion and reads the name of a curve from an attribute.
 * `ParseEase` picks the `Ease`, and `Eased` then settles the ends itself and leaves what lies
 * between to GLM. A new curve needs an enumerator, a case and a name.
 */
#include "engine/ui/Ease.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

#include "engine/ui/Value.h"

namespace engine::ui {

float Eased(Ease ease, float time) {
    // The ends come out as exactly 0 and 1, and a late time stays at 1, since GLM's functions
    // expect 0 to 1.
    if (time <= 0) return 0;
    if (time >= 1) return 1;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::QuadIn: return glm::quadraticEaseIn(time);
        case Ease::QuadOut: return glm::quadraticEaseOut(time);
        case Ease::QuadInOut: return glm::quadraticEaseInOut(time);
        case Ease::CubicIn: return glm::cubicEaseIn(time);
        case Ease::CubicOut: return glm::cubicEaseOut(time);
        case Ease::CubicInOut: return glm::cubicEaseInOut(time);
        case Ease::SineIn: return glm::sineEaseIn(time);
        case Ease::SineOut: return glm::sineEaseOut(time);
        case Ease::SineInOut: return glm::sineEaseInOut(time);
        case Ease::BackIn: return glm::backEaseIn(time);
        case Ease::BackOut: return glm::backEaseOut(time);
        case Ease::BackInOut: return glm::backEaseInOut(time);
        case Ease::ElasticOut: return glm::elasticEaseOut(time);
        case Ease::BounceOut: return glm::bounceEaseOut(time);
    }
    // Only `Linear` gets here, as progress equal to time.
    return time;
}

Ease ParseEase(const Value& value) {
    // The position of a name gives the enumerator, so the list keeps the order of `Ease`: "sineIn"
    // at 7 is `SineIn`.
    return value.OneOf<Ease>({"linear", "quadIn", "quadOut", "quadInOut", "cubicIn", "cubicOut", "cubicInOut", "sineIn",
                              "sineOut", "sineInOut", "backIn", "backOut", "backInOut", "elasticOut", "bounceOut"});
}

}  // namespace engine::ui
