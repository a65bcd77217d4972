#pragma once

namespace app {

class Game;

/// Starts the game in a window and plays until it is closed. Throws `Error` when there is no display or no GL.
void PlayInWindow(Game& game);

}  // namespace app
