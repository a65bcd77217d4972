#pragma once

#include "data/values/Fwd.h"
#include "shell/common/UI_ComGeneralEquipRenderBase.h"

namespace shell {

/// One of a general's four equipment slots.
class UI_ComGeneralEquipRender : public UI_ComGeneralEquipRenderBase {
public:
    int index = 0;                                            ///< The slot shown.
    data::EquipPtr equipVo;                                   ///< Null for an empty slot.
    engine::Callback<const data::GeneralPtr&> onRenderClick;  ///< For its owner's use.

    /// It hides the upgrade mark: ask for that afterwards.
    void ShowEquipById(int slot, const data::GeneralPtr& generalVo);
    /// The mark for an intensity that can be paid.
    void ShowUpgradeImg();
};

}  // namespace shell
