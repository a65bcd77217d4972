#pragma once

#include "frame/notices/NoticeEvent.h"
#include "frame/panels/Panel.h"
#include "shell/common/UI_ResourceBarBase.h"
#include "tables/ids/ItemID.h"

namespace shell {

/// A strip of six counters. It hears the changes of items, but leaves the counters to its owner.
class UI_ResourceBar : public UI_ResourceBarBase, public frame::Panel {
public:
    float currentTime = 0;  ///< For its owner's use.

    void RegistNotices(bool isRegist) override {
        RegistNotice(isRegist, frame::NoticeEvent::ITEM_NUM_CHANGE, this, &UI_ResourceBar::ItemChanged);
    }
    void ItemChanged(tables::ItemID /*itemId*/, int /*changeNum*/) {}
};

}  // namespace shell
