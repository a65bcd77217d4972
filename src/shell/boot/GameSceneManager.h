#pragma once

#include <string>

#include "frame/MonoSingleton.h"

namespace shell {

/// Switches scenes on the notice OPEN_SCENE: closes the old scene's screens, loads behind the loading bar, and opens
/// the new scene's.
class GameSceneManager : public frame::MonoSingleton<GameSceneManager> {
public:
    /// Of `LoadScene`, which is all that sets them.
    float loadingProgress = 0;
    std::string currentScene;

    void ChangeScene(const std::string& sceneName);
    /// Loads the scene and opens its screens, without closing any or showing the bar.
    engine::Task<> LoadScene(std::string sceneName);

protected:
    void DoRegistNotice(bool isRegist) override;

private:
    static engine::Task<> Switch(std::string sceneName);
    static void CloseScreens(const std::string& sceneName);
    static void OpenScreens(const std::string& sceneName);
};

}  // namespace shell
