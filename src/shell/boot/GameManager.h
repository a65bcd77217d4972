#pragma once

#include "frame/MonoSingleton.h"

namespace shell {

/// Watches the whole application: saves when the player leaves, and turns the back key and a resize into notices.
class GameManager : public frame::MonoSingleton<GameManager> {
public:
    /// Just before the last save of an orderly quit: for screens that still owe the player something.
    engine::Event<> onQuitting;

    static void ScaleTime(float value);
    /// Throws the progress away and goes back to role creation.
    static void NewGame();

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnFocusChanged(bool hasFocus) override;
    void OnQuit() override;

private:
    void OnUnhandledExceptionEventHandler(const std::string& error);
    static void Save();

    engine::Vector2 screenSize_{0};
};

}  // namespace shell
