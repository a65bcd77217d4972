#pragma once

#include "data/values/Fwd.h"
#include "shell/common/UI_ComEquipRenderBase.h"

namespace shell {

/// The cell of one piece of equipment.
class UI_ComEquipRender : public UI_ComEquipRenderBase {
public:
    /// Gets the cell's piece; null from an empty cell.
    using Subscriber = engine::Callback<const data::EquipPtr&>;

    data::EquipPtr equipVo;

    /// Null empties the cell. It hides the upgrade mark and leaves the selection frame.
    void UpdateEquipRender(const data::EquipPtr& equip);
    void ShowSelectImg(bool isShow);
    /// The mark for an intensity that can be paid.
    void ShowUpgradeImg();

    /// An equal subscriber is held once, and none is ever removed.
    void AddRenderClick(const Subscriber& call) { onRenderClick.Add(call); }
    /// No click of the cell calls these: its mark is no button.
    void AddUpgradeClick(const Subscriber& call) { onUpgradeClick.Add(call); }
    void OnRenderClick();

private:
    engine::Event<const data::EquipPtr&> onRenderClick;
    engine::Event<const data::EquipPtr&> onUpgradeClick;
};

}  // namespace shell
