/*
 * Drives the welcome screen and hands the chosen mode to the launcher. Show wires the buttons and,
 * outside the editor, starts a platform login whose events only switch the page of c_Sdk.
 * StartGame reports the selector's page whether or not that login has ended. Deleting the data and
 * the notice about an unreadable save run as panels laid over the main one.
 */
#include "launcher/WelcomeModule.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/ui/Stage.h"
#include "frame/App.h"
#include "frame/platform/PlatformLoginManager.h"
#include "launcher/UI_ClearNoticePanel.h"
#include "launcher/UI_UnreadableSavePanel.h"
#include "launcher/UI_WelcomeMain.h"
#include "launcher/VersionResManager.h"

namespace launcher {

using engine::Instance;
using frame::PlatformLoginManager;

namespace {

// These pages belong to different controllers, so equal numbers do not clash: kDevicePage to
// c_State, the two login pages to c_Sdk, kPartialReadPage to c_Read.
constexpr int kDevicePage = 1;
constexpr int kLoggedInPage = 0;
constexpr int kLoggedOutPage = 1;
constexpr int kPartialReadPage = 1;

}  // namespace

void WelcomeModule::Show(engine::Callback<int> selectCall) {
    const auto& app = frame::App::Inst();
    selectCall_ = std::move(selectCall);
    mainUI_->btn_Start->onClick.Add({this, &WelcomeModule::StartGame});
    mainUI_->btn_DeleteData->onClick.Add({this, &WelcomeModule::ShowDeleteNoticePanel});
    mainUI_->txt_Version->SetText(Instance<engine::Application>().version);
    // Without an asset server a player has nothing to choose between.
    mainUI_->list_Mode->SetVisible(app.isEditor || app.isDebug || VersionResManager::HasHostServer());
    if (app.isEditor) {
        mainUI_->c_Sdk->SetPage(kLoggedInPage);
    } else {
        mainUI_->c_State->SetPage(kDevicePage);
        // Sets the mode a player gets without touching the selector, which may be hidden: page 1,
        // so PlayModeAt gives Offline.
        mainUI_->c_Select->SetPage(kOffline);
        OfferLogin();
    }
    Instance<engine::ui::Stage>().AddChild(mainUI_);
    mainUI_->MakeFullScreen();
    TellOfUnreadableSave();
}

void WelcomeModule::Hide() {
    mainUI_->SetVisible(false);
    // The dialog is a child of the main panel and would otherwise still be open when ShowAgain
    // makes that visible.
    if (clearPanel_ != nullptr) clearPanel_->RemoveFromParent();
    auto& login = PlatformLoginManager::Instance();
    login.LoginCompleteCall.Remove({this, &WelcomeModule::PlatformLoginCompleteCall});
    login.LoginFailCall.Remove({this, &WelcomeModule::PlatformLoginFailCall});
}

void WelcomeModule::ShowAgain() {
    mainUI_->SetVisible(true);
    // Hide took the login handlers off, so the login has to be offered afresh. The editor never
    // had them.
    if (!frame::App::Inst().isEditor) OfferLogin();
}

void WelcomeModule::StartGame() {
    selectCall_(mainUI_->c_Select->Page());
}

void WelcomeModule::OfferLogin() {
    auto& login = PlatformLoginManager::Instance();
    mainUI_->btn_Sdk->onClick.Add({&login, &PlatformLoginManager::OnPlatformLoginButtonClick});
    mainUI_->c_Sdk->SetPage(kLoggedOutPage);
    login.LoginCompleteCall.Add({this, &WelcomeModule::PlatformLoginCompleteCall});
    login.LoginFailCall.Add({this, &WelcomeModule::PlatformLoginFailCall});
    // CheckPlatformLogin is static and runs under the login manager, so the task holds no pointer
    // to this module.
    engine::StartTask(&login, CheckPlatformLogin());
}

engine::Task<> WelcomeModule::CheckPlatformLogin() {
    try {
        co_await PlatformLoginManager::Instance().PlatformLogin();
    } catch (const std::exception&) {
        // The login button stays on offer, and the game starts without it.
    }
}

void WelcomeModule::PlatformLoginCompleteCall() {
    mainUI_->c_Sdk->SetPage(kLoggedInPage);
}

void WelcomeModule::PlatformLoginFailCall() {
    mainUI_->c_Sdk->SetPage(kLoggedOutPage);
}

void WelcomeModule::ShowDeleteNoticePanel() {
    // The panel is made at the first request and kept; closing it only takes it off its parent.
    if (clearPanel_ == nullptr) clearPanel_ = UI_ClearNoticePanel::CreateInstance();
    clearPanel_->MakeFullScreen();
    mainUI_->AddChild(clearPanel_);
    clearPanel_->btn_Sure->onClick.Add({this, &WelcomeModule::SureDeleteData});
    clearPanel_->btn_Cancel->onClick.Add({this, &WelcomeModule::CancelDeleteData});
    clearPanel_->img_Mask->onClick.Add({this, &WelcomeModule::CancelDeleteData});
}

void WelcomeModule::SureDeleteData() {
    // The data goes before StartGame, so the game that starts finds an empty store.
    DeleteData();
    clearPanel_->RemoveFromParent();
    StartGame();
}

void WelcomeModule::CancelDeleteData() {
    clearPanel_->RemoveFromParent();
}

void WelcomeModule::DeleteData() {
    auto& store = Instance<engine::KeyValueStore>();
    store.DeleteAll();
    // A failed flush is only logged: the store in memory is already empty, and the start goes
    // ahead.
    if (!store.Flush()) engine::LogWarning("The old game stays on the disk until the next save.");
}

void WelcomeModule::TellOfUnreadableSave() {
    const auto& store = Instance<engine::KeyValueStore>();
    const auto& file = store.MovedAside();
    // No file was moved aside, so there is nothing to tell.
    if (!file) return;
    auto* panel = UI_UnreadableSavePanel::CreateInstance();
    if (!store.MovedAsideReadInFull()) panel->c_Read->SetPage(kPartialReadPage);
    panel->txt_File->SetText(file->string());
    panel->btn_Ok->onClick.Add({panel, &UI_UnreadableSavePanel::Dispose});
    // Only this button forgets the moved file. If the game is closed without pressing it, the
    // notice comes back at the next start.
    panel->btn_Ok->onClick.Add({this, &WelcomeModule::ForgetUnreadableSave});
    panel->MakeFullScreen();
    mainUI_->AddChild(panel);
}

void WelcomeModule::ForgetUnreadableSave() {
    Instance<engine::KeyValueStore>().ForgetMovedAside();
}

}  // namespace launcher
