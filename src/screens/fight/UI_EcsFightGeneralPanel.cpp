/*
 * Offers the enemy general of the driver's level to the player and rolls whether he joins. Startup
 * finds the general and shows the offer, and Recruit then turns to the page for a refusal or a
 * success. Recruit and ShowState read generalDicVo without a check, so they may run only after
 * Startup has found one.
 */
#include "screens/fight/UI_EcsFightGeneralPanel.h"

#include "battle/driver/EcsFightManager.h"
#include "data/proxies/GeneralDataProxy.h"
#include "engine/core/Random.h"
#include "shell/common/RenderUtl.h"
#include "tables/GeneralDicTable.h"
#include "tables/LanguageUtl.h"

namespace screens::fight {
namespace {

using tables::LanID;

constexpr int kRecruitPercent = 50;
constexpr LanID kJoins = LanID::ID_2040004;
constexpr LanID kRefuses = LanID::ID_2040005;
constexpr LanID kIsBeaten = LanID::ID_2040006;

}  // namespace

void UI_EcsFightGeneralPanel::RegistListeners(bool isRegist) {
    RegistListener(isRegist, btn_Recruit->onClick, this, &UI_EcsFightGeneralPanel::Recruit);
    RegistListener(isRegist, btn_Cancel->onClick, this, &UI_EcsFightGeneralPanel::HideAndRemoveFromParent);
    RegistListener(isRegist, btn_Ok->onClick, this, &UI_EcsFightGeneralPanel::HideAndRemoveFromParent);
}

void UI_EcsFightGeneralPanel::Startup() {
    // Looked up at each showing, since the battle screen keeps the panel from one level to the
    // next.
    const auto& level = battle::EcsFightManager::Inst().ecsLevelVo;
    generalDicVo = level ? level->generalDicVo : nullptr;
    if (generalDicVo == nullptr) {
        HideAndRemoveFromParent();
        // ShowState needs the name from the row, so nothing below may run without one.
        return;
    }
    shell::RenderUtl::ShowPicture(*img_Head, generalDicVo->HeadIcon);
    txt_GeneralName->SetText(generalDicVo->Name);
    ShowState(kOffer, kIsBeaten);
}

void UI_EcsFightGeneralPanel::Recruit() {
    // A roll of 49 recruits the general and one of 50 is refused, so a higher kRecruitPercent
    // means a better chance.
    if (engine::Instance<engine::Random>().Range(0, 100) >= kRecruitPercent) {
        ShowState(kRefused, kRefuses);
        return;
    }
    data::GeneralDataProxy::Inst().VisitGeneral(generalDicVo->Id);
    ShowState(kRecruited, kJoins);
}

void UI_EcsFightGeneralPanel::ShowState(State state, LanID tip) {
    c_State->SetPage(state);
    txt_Tips->SetText(tables::LanguageUtl::GetL(tip, generalDicVo->Name));
}

}  // namespace screens::fight
