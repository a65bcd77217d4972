#pragma once

#include "frame/panels/Panel.h"
#include "screens/fight/Spoils.h"
#include "screens/fight/UI_EcsFightRewardPanelBase.h"

namespace screens::fight {

/// The result of a level. However it is closed, a quit included, its rewards are granted once; with a video, twice.
class UI_EcsFightRewardPanel : public UI_EcsFightRewardPanelBase, public frame::Panel {
public:
    enum Outcome { kWon, kLost };  ///< The pages of `c_Win`.

    /// Takes the `data::RewardList` of a first clear, and adds what was picked up on the field.
    void InitPanel(const std::any& args) override;
    void RegistListeners(bool isRegist) override;
    void Reset() override;

    /// In seconds.
    void ShowNewRecord(int time);
    void ShowFailInfo() { c_Win->SetPage(kLost); }

private:
    void UpdateReward(int index, engine::ui::Object& item);
    void OfferVideo();
    void WatchVideo(const std::shared_ptr<Spoils>& spoils);
    void Double(Spoils& spoils);
    void RewardComplete();

    std::shared_ptr<Spoils> spoils_;  ///< Null while the panel is closed.
};

}  // namespace screens::fight
