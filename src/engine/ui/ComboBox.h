#pragma once

#include "engine/ui/Button.h"

namespace engine::ui {

/// A button that shows one of several texts and drops down a list of them. `onChanged` is raised by the player's
/// choice.
class ComboBox : public Button {
public:
    [[nodiscard]] const std::vector<std::string>& Items() const { return items_; }
    /// Keeps the selected index as far as it can; with none so far, selects the first item.
    void SetItems(std::vector<std::string> items);
    /// -1 for none. The selected item is the box's `Text`.
    [[nodiscard]] int SelectedIndex() const { return index_; }
    void SetSelectedIndex(int index);

    void Dispose() override;

protected:
    bool SetAttribute(std::string_view name, const Value& value) override;
    void OnClicked(EventContext& context) override;

private:
    void Open();
    void Close();
    void Choose(EventContext& context);
    void RenderItem(int index, Object& item) const;

    std::vector<std::string> items_;
    int index_ = -1;
    std::string popupUrl_;
    Handle<Component> shade_;  ///< While open: covers the stage and holds the popup; a click on it closes it.
};

}  // namespace engine::ui
