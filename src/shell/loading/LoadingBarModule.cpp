/*
 * Passes the module's start and the loading notice on to its panel: the start tag decides whether
 * the bar fills by itself, and the notice moves it to a percentage.
 */
#include "shell/loading/LoadingBarModule.h"

#include "shell/loading/UI_LoadingBarMain.h"

namespace shell {

UI_LoadingBarMain* LoadingBarModule::Ui() const {
    return dynamic_cast<UI_LoadingBarMain*>(panel.Get());
}

void LoadingBarModule::Startup() {
    CModule::Startup();
    Ui()->Init(argsTag == kAutoRun);
}

void LoadingBarModule::RegistNotices(bool isRegist) {
    RegistNotice(isRegist, frame::NoticeEvent::LOADING_RUN_END_AND_WAIT, this, &LoadingBarModule::LoadingRunEndAndWait);
}

void LoadingBarModule::LoadingRunEndAndWait(int progress, float durTime) {
    Ui()->RunTo(progress, durTime);
}

}  // namespace shell
