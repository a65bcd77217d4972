/*
 * Shows the text that belongs to a tutorial step and, on a tap, moves the tutorial to the step
 * that follows. Everything specific to a step stands in kDialogs, which answers HasDialog,
 * supplies the texts and names the next step. InitPanel stores the step and starts the animation,
 * and GuideComplete looks the same step up again when the tap comes. Taps count only after the
 * animation has set canClose.
 */
#include "screens/guide/UI_DialogShow.h"

#include <algorithm>
#include <array>
#include <optional>

#include "data/SoundUtl.h"
#include "data/proxies/GuideDataProxy.h"
#include "frame/Names.h"
#include "tables/LanguageUtl.h"

namespace screens {

using tables::GuideId;
using tables::LanID;

namespace {

struct Dialog {
    GuideId step;
    LanID content;
    LanID tips;
    std::optional<GuideId> next;  ///< None for a step that only the player's deed ends.
};

// A tap at ID_10011 leads to ID_10012, which has no row here and so no dialog. At ID_10021 a tap
// closes the dialog and the step stays as it is.
constexpr std::array<Dialog, 5> kDialogs{{
    {GuideId::ID_10011, LanID::ID_2020100, LanID::ID_2020101, GuideId::ID_10012},  // Recruit.
    {GuideId::ID_10013, LanID::ID_2020102, LanID::ID_2020103, GuideId::ID_10020},  // Fight on.
    {GuideId::ID_10021, LanID::ID_2020106, LanID::ID_2020107, std::nullopt},       // Study.
    {GuideId::ID_10022, LanID::ID_2020108, LanID::ID_2020109, GuideId::ID_10030},  // Fill the second slot.
    {GuideId::ID_10031, LanID::ID_2020104, LanID::ID_2020105, GuideId::ID_10033},  // Grow stronger.
}};

const Dialog* FindDialog(GuideId step) {
    // The search compares the `step` member of each row, and the first match wins, so a step
    // should stand here once.
    const auto* dialog = std::ranges::find(kDialogs, step, &Dialog::step);
    return dialog == kDialogs.end() ? nullptr : dialog;
}

}  // namespace

bool UI_DialogShow::HasDialog(GuideId guideId) {
    return FindDialog(guideId) != nullptr;
}

void UI_DialogShow::InitPanel(const std::any& args) {
    // Reopening the guide also reopens the dialog that it still holds, with no step.
    if (args.has_value()) currentGuideId = std::any_cast<GuideId>(args);
    ShowGuide();
}

void UI_DialogShow::RegistListeners(bool isRegist) {
    RegistListener(isRegist, onClick, this, &UI_DialogShow::GuideComplete);
}

void UI_DialogShow::Startup() {
    // The panel is used again, so the flag from the last showing must be cleared, or a tap could
    // cut the new animation short.
    canClose = false;
    data::SoundUtl::Inst().PlayEffect(frame::SoundName::TipsShow);
}

void UI_DialogShow::ShowGuide() {
    if (const Dialog* dialog = FindDialog(currentGuideId)) ShowContent(dialog->content, dialog->tips);
}

void UI_DialogShow::ShowContent(LanID content, LanID tips) {
    txt_Content->SetText(tables::LanguageUtl::GetL(content));
    txt_Tips->SetText(tables::LanguageUtl::GetL(tips));
    t_Show->Play({this, &UI_DialogShow::PlayComplete});
}

void UI_DialogShow::GuideComplete() {
    if (!canClose) return;
    // Hiding comes before NextGuide, so that a dialog opened in answer to the new step is not
    // hidden by this call.
    HideAndRemoveFromParent();
    const Dialog* dialog = FindDialog(currentGuideId);
    if (dialog != nullptr && dialog->next) data::GuideDataProxy::Inst().NextGuide(*dialog->next);
}

}  // namespace screens
