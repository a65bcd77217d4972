#pragma once

namespace frame {

/// Lets scene files name this layer's behaviours.
void RegisterFrameBehaviours();

}  // namespace frame
