#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Task.h"

namespace launcher {

class UI_ClearNoticePanel;
class UI_WelcomeMain;

/// The welcome screen: start, the platform login, and the dialog that deletes the saved game.
class WelcomeModule : public engine::Trackable {
public:
    /// The positions of the mode selector; any other is host mode.
    static constexpr int kEditorLoad = 0;
    static constexpr int kOffline = 1;
    static constexpr int kEditorSimulate = 2;

    explicit WelcomeModule(UI_WelcomeMain& mainUI) : mainUI_(&mainUI) {}

    /// `selectCall` hears the selector's position when the player starts, logged in or not.
    void Show(engine::Callback<int> selectCall);
    /// A login that ends after this changes nothing on the screen.
    void Hide();
    /// Undoes `Hide`.
    void ShowAgain();

    /// Empties the key-value store.
    static void DeleteData();

private:
    void StartGame();
    void OfferLogin();
    static engine::Task<> CheckPlatformLogin();
    void PlatformLoginCompleteCall();
    void PlatformLoginFailCall();
    void ShowDeleteNoticePanel();
    void SureDeleteData();
    void CancelDeleteData();
    /// Until then, every start tells of it again.
    void TellOfUnreadableSave();
    void ForgetUnreadableSave();

    UI_WelcomeMain* mainUI_;
    UI_ClearNoticePanel* clearPanel_ = nullptr;
    engine::Callback<int> selectCall_;
};

}  // namespace launcher
