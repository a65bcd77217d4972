#pragma once

#include "shell/common/UI_ComTipsBase.h"

namespace shell {

/// Names an item for a moment.
class UI_ComTips : public UI_ComTipsBase {
public:
    /// Opens a pooled tip at `icon`, a child of a widget. The tip goes back to the pool by itself.
    static void ShowAt(const engine::ui::Object& icon, std::string_view itemName);
};

}  // namespace shell
