#pragma once

#include "frame/panels/Panel.h"
#include "shell/setting/UI_SettingMainBase.h"

namespace shell {

/// The volumes and the damage numbers. Every change holds at once.
class UI_SettingMain : public UI_SettingMainBase, public frame::Panel {
public:
    void InitPanel(const std::any& args) override;
    void RegistListeners(bool isRegist) override;

private:
    void Close();
    void OnMusicChanged();
    void OnEffectsChanged();
    void OnHitTextChanged();
};

}  // namespace shell
