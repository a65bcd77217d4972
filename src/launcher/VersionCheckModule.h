#pragma once

#include <string>

#include "engine/core/Callback.h"

namespace launcher {

class UI_VersionCheckMain;

/// A window that lists the package steps' log, and lets the player in with a tap once they are done. The launcher does
/// not show it.
class VersionCheckModule : public engine::Trackable {
public:
    explicit VersionCheckModule(UI_VersionCheckMain& mainUI) : mainUI_(&mainUI) {}

    void Show(engine::Callback<> versionCheckCompleteCall);
    void Hide();

private:
    void LogChangeHandler(const std::string& log);
    void MarkComplete() { isVersionCheckComplete_ = true; }
    void EnterGame();

    UI_VersionCheckMain* mainUI_;
    engine::Callback<> versionCheckCompleteCall_;
    bool isVersionCheckComplete_ = false;
};

}  // namespace launcher
