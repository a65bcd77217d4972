#pragma once

#include "data/values/Fwd.h"
#include "shell/common/UI_ComGeneralRenderBase.h"

namespace shell {

/// A general's card.
class UI_ComGeneralRender : public UI_ComGeneralRenderBase {
public:
    /// Gets the card's general; null from an empty card.
    using Subscriber = engine::Callback<const data::GeneralPtr&>;

    data::GeneralPtr generalVo;

    /// Null empties the card. It hides the selection frame and the marks: ask for them afterwards.
    void UpdateGeneralRender(const data::GeneralPtr& general);
    void ShowSelectImg(bool isShow);
    /// The mark for a level that can be paid, and the fragments owned against those needed.
    void ShowUpgradeImg();
    /// The mark of a general who stands in the formation or is away on an idle battle.
    void ShowFormationImg();

    /// An equal subscriber is held once, and none is ever removed.
    void AddRenderClick(const Subscriber& call) { onRenderClick.Add(call); }
    void AddUpgradeClick(const Subscriber& call) { onUpgradeClick.Add(call); }
    void OnRenderClick();
    /// A click on the level-up mark is not one on the card.
    void OnUpgradeClick(engine::ui::EventContext& context);

private:
    engine::Event<const data::GeneralPtr&> onRenderClick;
    engine::Event<const data::GeneralPtr&> onUpgradeClick;
};

}  // namespace shell
