#pragma once

#include "engine/ui/Component.h"

namespace engine::ui {

/// Holds children that move, fade and hide together, yet stay members of the component around it.
class Group : public Component {
private:
    [[nodiscard]] bool IsGroup() const override { return true; }
};

}  // namespace engine::ui
