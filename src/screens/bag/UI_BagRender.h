#pragma once

#include <variant>

#include "data/values/Fwd.h"
#include "screens/bag/UI_BagRenderBase.h"

namespace screens {

/// What a cell of the bag stands for: nothing, a piece or a stack. Two are equal when they are the same record.
using BagRecord = std::variant<std::monostate, data::EquipPtr, data::ItemPtr>;

/// The record's piece; null when it is none.
[[nodiscard]] data::EquipPtr PieceOf(const BagRecord& record);

/// One cell of the bag.
class UI_BagRender : public UI_BagRenderBase {
public:
    BagRecord bagData;

    /// A record hides the selection frame.
    void UpdateInfo(const BagRecord& record);
    /// Lights a piece's upgrade mark if the cost that was found at `UpdateInfo` is owned now.
    void CheckUpgradeItemIsEnough();
    void ShowSelect(bool isShow);

private:
    void ShowPicture(std::string_view icon, int quality);

    data::ItemList upgradeItemVos;
};

}  // namespace screens
