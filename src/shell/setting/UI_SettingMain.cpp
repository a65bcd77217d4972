/*
 * Copies the stored volumes and the hit text switch into the controls when the panel is set up,
 * and from then on writes each change of a control back to the data proxies. There is no confirm
 * step: the mask and the button both just send the notice that closes the module.
 */
#include "shell/setting/UI_SettingMain.h"

#include "data/SoundUtl.h"
#include "data/proxies/FightDataProxy.h"
#include "data/proxies/PlayerDataProxy.h"
#include "engine/ui/Theme.h"
#include "frame/Names.h"

namespace shell {

using data::FightDataProxy;
using data::PlayerDataProxy;

void UI_SettingMain::InitPanel(const std::any& /*args*/) {
    // The proxies are given fractions, so a maximum of 1 lets their values go into the bars
    // unscaled.
    bar_BGM->SetMax(1);
    bar_Effect->SetMax(1);
    bar_BGM->SetValue(PlayerDataProxy::Inst().BgVolume());
    bar_Effect->SetValue(PlayerDataProxy::Inst().EffectVoice());
    btn_hitTxtShow->SetSelected(FightDataProxy::Inst().HitTxtShow());
}

void UI_SettingMain::RegistListeners(bool isRegist) {
    RegistListener(isRegist, img_Mask->onClick, this, &UI_SettingMain::Close);
    RegistListener(isRegist, btn_Go->onClick, this, &UI_SettingMain::Close);
    RegistListener(isRegist, bar_BGM->onChanged, this, &UI_SettingMain::OnMusicChanged);
    RegistListener(isRegist, bar_Effect->onChanged, this, &UI_SettingMain::OnEffectsChanged);
    RegistListener(isRegist, btn_hitTxtShow->onChanged, this, &UI_SettingMain::OnHitTextChanged);
}

void UI_SettingMain::Close() {
    SendNotice(frame::SystemEvent::CLOSE_MODULE, frame::ModuleName::Setting);
}

void UI_SettingMain::OnMusicChanged() {
    PlayerDataProxy::Inst().SetBgVoice(bar_BGM->Fraction());
    // `ChangeBgVoice` is given no value, so the new volume has to be stored before this call.
    data::SoundUtl::Inst().ChangeBgVoice();
}

void UI_SettingMain::OnEffectsChanged() {
    PlayerDataProxy::Inst().SetEffectVoice(bar_Effect->Fraction());
    // The UI theme has a volume of its own, which is set along with the stored one.
    engine::Instance<engine::ui::Theme>().soundVolume = bar_Effect->Fraction();
}

void UI_SettingMain::OnHitTextChanged() {
    FightDataProxy::Inst().SetHitTxtShow(btn_hitTxtShow->IsSelected());
}

}  // namespace shell
