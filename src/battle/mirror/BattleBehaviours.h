#pragma once

namespace battle {

/// Lets scene files name the behaviours of this layer.
void RegisterBattleBehaviours();

}  // namespace battle
