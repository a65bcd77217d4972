#pragma once

#include "frame/panels/Panel.h"
#include "shell/common/UI_ComItemBarBase.h"
#include "tables/ids/ItemID.h"

namespace tables {
struct ItemDicVo;
}

namespace shell {

/// The owned count of one item. It follows the count while the panel around it is shown.
class UI_ComItemBar : public UI_ComItemBarBase, public frame::Panel {
public:
    const tables::ItemDicVo* dicVo = nullptr;  ///< Null until it is bound.

    /// Binds the counter to the item.
    void ShowItemInfo(tables::ItemID itemId);
    void ItemNumChange(tables::ItemID itemId, int num);

    void RegistNotices(bool isRegist) override;
    void RegistListeners(bool isRegist) override;

private:
    void ShowTip();
};

}  // namespace shell
