#pragma once

#include "frame/MonoSingleton.h"

namespace shell {

/// The boot, placed in the scene "Loading": brings up settings, managers, tables and saves, and enters the game.
class GameLoading : public frame::MonoSingleton<GameLoading> {
protected:
    void OnCreate() override;

private:
    static void Boot();
    static void LoadSavedData();
    static void InitApp();
    static void PreloadUI();
    static engine::Task<> EnterGame();
};

}  // namespace shell
