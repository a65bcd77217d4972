#pragma once

#include "bake/Plan.h"

namespace bake {

/// Every assets/sounds/NAME.sound, played on the instruments of the orchestra, becomes Sounds/NAME.mp3 or .wav.
void PlanSounds(Plan& plan);

}  // namespace bake
