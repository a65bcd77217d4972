#pragma once

#include "data/values/Reward.h"
#include "shell/common/UI_ComRewardRenderBase.h"

namespace shell {

/// One reward of any kind. Only an item shows a count, and only a general the badge of a unit type.
class UI_ComRewardRender : public UI_ComRewardRenderBase {
public:
    /// A null reward hides those two and leaves the rest.
    void ShowReward(const data::Reward& reward);

private:
    void Fill(const data::GeneralVo& general);
    void Fill(const data::ItemVo& item);
    void Fill(const data::EquipVo& equip);
    void Fill(const tables::EquipDicVo& row);
    void FillCard(std::string_view picture, std::string_view name, int quality, bool isPortrait = false);
};

}  // namespace shell
