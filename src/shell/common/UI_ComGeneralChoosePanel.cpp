/*
 * Sets the general now in a slot beside the candidate clicked last, each as a column of four
 * figures, and hands the choice to one callback. A click on a card goes to GeneralClick, which
 * stores the choice, refills the right column and moves the selection frame. Filling either column
 * ends in ColorDifferences, so the sides may change in any order. Startup empties the left column,
 * so the owner must fill it afterwards.
 */
#include "shell/common/UI_ComGeneralChoosePanel.h"

#include <algorithm>
#include <array>

#include "data/SoundUtl.h"
#include "data/values/GeneralVo.h"
#include "frame/Names.h"
#include "shell/common/TroopFigures.h"
#include "shell/common/UI_ComGeneralRender.h"
#include "tables/DicManager.h"

namespace shell {

namespace {

/// Troops, hit points, attack and attack speed.
using Figures = std::array<float, 4>;
using Column = std::array<engine::ui::TextField*, 4>;

Figures FiguresOf(const data::GeneralVo& general) {
    const auto [troops, hp, attack, attackSpeed] = TroopFigures::Equipped(general);
    // The order here is that of the text columns and of kDecimals. Whole numbers above 16,777,216
    // may be rounded by the cast to float.
    return {static_cast<float>(troops), static_cast<float>(hp), static_cast<float>(attack), attackSpeed};
}

void FillColumn(const Column& column, const data::GeneralPtr& general) {
    // The fourth figure, attack speed, keeps one decimal: 300 troops give "300", a speed of 1.5
    // gives "1.5".
    constexpr std::array kDecimals{0, 0, 0, 1};
    const Figures figures = general ? FiguresOf(*general) : Figures{};
    for (std::size_t i = 0; i < column.size(); ++i) {
        column[i]->SetText(general ? fmt::format("{:.{}f}", figures[i], kDecimals[i]) : "");
    }
}

}  // namespace

void UI_ComGeneralChoosePanel::InitPanel(const std::any& args) {
    // The pointer form yields null for empty or differently typed arguments instead of throwing,
    // so the panel then opens without candidates.
    const auto* candidates = std::any_cast<data::GeneralList>(&args);
    generals = candidates != nullptr ? *candidates : data::GeneralList{};
    list_General->itemRenderer = {this, &UI_ComGeneralChoosePanel::UpdateRender};
}

void UI_ComGeneralChoosePanel::RegistListeners(bool isRegist) {
    RegistListener(isRegist, img_Mask->onClick, this, &UI_ComGeneralChoosePanel::HideAndRemoveFromParent);
    RegistListener(isRegist, btn_Close->onClick, this, &UI_ComGeneralChoosePanel::HideAndRemoveFromParent);
    RegistListener(isRegist, btn_Select->onClick, this, &UI_ComGeneralChoosePanel::SelectGeneral);
}

void UI_ComGeneralChoosePanel::Startup() {
    ShowCurrentGeneralInfo(nullptr);
    // Stable, so equal qualities keep the order in which they came: 3, 5, 3 becomes 5, 3, 3. No
    // candidate may be null.
    std::ranges::stable_sort(generals, std::greater(),
                             [](const auto& general) { return general->generalDicVo->Quality; });
    c_Candidates->SetPage(generals.empty() ? 1 : 0);
    // One cell more than there are candidates: with three, index 3 is the empty card that stands
    // for nobody.
    list_General->SetItemCount(generals.size() + 1);
    list_General->ScrollToStart();
    // Preselects the best candidate, or nobody. It follows the filling of the list, whose cards it
    // marks.
    GeneralClick(generals.empty() ? nullptr : generals.front());
    data::SoundUtl::Inst().PlayEffect(frame::SoundName::ShowUI);
}

void UI_ComGeneralChoosePanel::Reset() {
    selectCall = nullptr;
    selectGeneralVo = nullptr;
    data::SoundUtl::Inst().PlayEffect(frame::SoundName::CloseUI);
}

void UI_ComGeneralChoosePanel::ShowCurrentGeneralInfo(const data::GeneralPtr& generalVo) {
    generalRender1->UpdateGeneralRender(generalVo);
    FillColumn({txt_Num1, txt_Hp1, txt_Attack1, txt_AttSpeed1}, generalVo);
    ColorDifferences();
}

void UI_ComGeneralChoosePanel::UpdateRender(int index, engine::ui::Object& item) {
    auto& card = item.Cast<UI_ComGeneralRender>();
    card.UpdateGeneralRender(index < std::ssize(generals) ? generals[index] : nullptr);
    // A cell may be filled again; since an equal subscriber is held once, a click still arrives
    // once.
    card.AddRenderClick({this, &UI_ComGeneralChoosePanel::GeneralClick});
}

void UI_ComGeneralChoosePanel::GeneralClick(const data::GeneralPtr& generalVo) {
    // Stored first, since both calls below read it.
    selectGeneralVo = generalVo;
    ShowSelectGeneralInfo();
    ShowSelectGeneral();
}

void UI_ComGeneralChoosePanel::ShowSelectGeneralInfo() {
    generalRender2->UpdateGeneralRender(selectGeneralVo);
    FillColumn({txt_Num2, txt_Hp2, txt_Attack2, txt_AttSpeed2}, selectGeneralVo);
    ColorDifferences();
}

void UI_ComGeneralChoosePanel::ShowSelectGeneral() {
    for (auto* card : list_General->Items<UI_ComGeneralRender>()) {
        const data::GeneralPtr& shown = card->generalVo;
        // Ids are compared, not pointers, so another record of the same general matches too. With
        // nobody selected, the frame goes to the empty card.
        card->ShowSelectImg(selectGeneralVo ? shown && shown->generalId == selectGeneralVo->generalId : !shown);
    }
}

void UI_ComGeneralChoosePanel::SelectGeneral() {
    // Closing drops the callback and the selection, so the call must come before it.
    selectCall(data::GeneralPtr(selectGeneralVo));  // A copy, since the handler may close the panel.
    HideAndRemoveFromParent();
}

/// The right column is green where the selected general is the better one, and red where he is the worse.
void UI_ComGeneralChoosePanel::ColorDifferences() {
    // The left general is kept in his card alone, so that card must be updated before this runs.
    const data::GeneralPtr& present = generalRender1->generalVo;
    // With either side empty all figures are zero, which compares as equal and turns the column
    // back to "ink".
    const bool compares = present && selectGeneralVo;
    const Figures before = compares ? FiguresOf(*present) : Figures{};
    const Figures after = compares ? FiguresOf(*selectGeneralVo) : Figures{};
    const Column column{txt_Num2, txt_Hp2, txt_Attack2, txt_AttSpeed2};
    for (std::size_t i = 0; i < column.size(); ++i) {
        // The unrounded figures are compared: 1.21 and 1.24 both read "1.2", yet the second is
        // coloured as better.
        column[i]->Set("color", after[i] > before[i] ? "darkJade" : after[i] < before[i] ? "lacquer" : "ink");
    }
}

}  // namespace shell
