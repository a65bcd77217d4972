#pragma once

namespace dormant {

/// Lets scene files name this layer's behaviours, as the scene "RvoTest" does.
void RegisterDormantBehaviours();

}  // namespace dormant
