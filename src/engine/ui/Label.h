#pragma once

#include "engine/ui/Component.h"

namespace engine::ui {

/// A component whose text and icon are shown by its children "title" and "icon"; either may be missing.
class Label : public Component {
public:
    [[nodiscard]] std::string Text() const override;
    void SetText(std::string_view text) override;
    [[nodiscard]] std::string Icon() const override;
    void SetIcon(std::string_view url) override;

protected:
    bool SetAttribute(std::string_view name, const Value& value) override;
};

}  // namespace engine::ui
