#pragma once

#include "shell/modules/CModule.h"

namespace shell {

class UI_LoadingBarMain;

class LoadingBarModule : public CModule {
public:
    /// The tag with which the bar fills by itself and then closes.
    static constexpr char kAutoRun[] = "autoRun";

    /// Null until the panel exists.
    [[nodiscard]] UI_LoadingBarMain* Ui() const;

    void Startup() override;
    void RegistNotices(bool isRegist) override;

    void LoadingRunEndAndWait(int progress, float durTime);
    void NoticeSceneCreateComplete(const std::string& /*sceneName*/) { CloseModule(); }
};

}  // namespace shell
