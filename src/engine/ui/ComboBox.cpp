/*
 * Drops down a list of texts from a button and shows the chosen one on it. Each click that finds
 * items builds the popup anew on a shade that covers the stage, and closing disposes of both. The
 * list calls back for the text of its rows and for the choice. The selected index is either -1 or
 * a place in the items.
 */
#include "engine/ui/ComboBox.h"

#include <algorithm>

#include "engine/core/Instance.h"
#include "engine/ui/List.h"
#include "engine/ui/Package.h"
#include "engine/ui/Stage.h"
#include "engine/ui/Value.h"

namespace engine::ui {

// Closes first, as an open list draws its texts from the items replaced here. Index 4 becomes 2
// when three items come; an empty list gives -1 and clears the text.
void ComboBox::SetItems(std::vector<std::string> items) {
    Close();
    items_ = std::move(items);
    SetSelectedIndex(std::min(std::max(index_, 0), static_cast<int>(items_.size()) - 1));
}

void ComboBox::SetSelectedIndex(int index) {
    index_ = index >= 0 && index < std::ssize(items_) ? index : -1;
    SetText(index_ < 0 ? "" : items_[static_cast<std::size_t>(index_)]);
}

void ComboBox::Dispose() {
    Close();
    Button::Dispose();
}

bool ComboBox::SetAttribute(std::string_view name, const Value& value) {
    if (name == "popup") {
        popupUrl_ = value.Raw();
    } else if (name == "items") {
        std::vector<std::string> items;
        for (const Value& item : value.Split(',')) items.push_back(item.Text());
        SetItems(std::move(items));
    } else {
        return Button::SetAttribute(name, value);
    }
    return true;
}

void ComboBox::OnClicked(EventContext& context) {
    Button::OnClicked(context);
    Close();
    if (!items_.empty()) Open();
}

void ComboBox::Open() {
    auto& stage = Instance<Stage>();
    auto& popup = Package::CreateObjectFromUrl(popupUrl_)->Cast<Component>();
    shade_ = Make<Component>();
    shade_->onClick.Add({this, &ComboBox::Close});
    shade_->AddChild(&popup);
    stage.AddChild(shade_.Get());

    const Rect box = StageRect();
    popup.SetWidth(box.width);
    auto& list = popup.Child<List>("list");
    list.itemRenderer = {this, &ComboBox::RenderItem};
    list.onClickItem.Add({this, &ComboBox::Choose});
    list.SetItemCount(items_.size());
    popup.SetHeight(popup.Height() - std::max(0.0F, list.SpareLength()));
    list.SetSelectedIndex(index_);
    list.ScrollToView(index_);

    // With the box ending at 600, a popup of 200 and a stage of 720, it goes above.
    const bool fitsBelow = box.Bottom() + popup.Height() <= stage.Height();
    popup.SetPosition({box.x, fitsBelow ? box.Bottom() : std::max(0.0F, box.y - popup.Height())});
}

void ComboBox::Close() {
    if (shade_) shade_->Dispose();
}

void ComboBox::Choose(EventContext& context) {
    // Read before closing, which takes the row out of its list.
    const int index = context.item->Parent()->IndexOf(context.item);
    Close();
    SetSelectedIndex(index);
    Raise(onChanged, *this);
}

void ComboBox::RenderItem(int index, Object& item) const {
    item.SetText(items_[static_cast<std::size_t>(index)]);
}

}  // namespace engine::ui
