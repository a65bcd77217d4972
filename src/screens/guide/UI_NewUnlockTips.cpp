/*
 * Builds the text of an unlock report and shows it in the words of the first general. Startup sets
 * the speaker and plays the sound, and then one of the Show methods writes a heading and a body
 * through ShowTexts. The OK button runs closeCall and takes the panel down. specialUnlockBuildId
 * and closeCall belong to a single report, and Reset clears both.
 */
#include "screens/guide/UI_NewUnlockTips.h"

#include "data/SoundUtl.h"
#include "data/TextUtl.h"
#include "data/proxies/GeneralDataProxy.h"
#include "frame/Names.h"
#include "shell/common/RenderUtl.h"
#include "tables/DicManager.h"
#include "tables/LanguageUtl.h"

namespace screens {

using data::GeneralDataProxy;
using tables::LanID;
using tables::LanguageUtl::GetL;

namespace {

constexpr auto kSpecialBuilding = tables::BuildId::BUILD_111;
// A general of quality 3 is named and one of quality 2 is not.
constexpr int kLeastNamedQuality = 3;

constexpr auto kNewPlans = LanID::ID_2020200;
constexpr auto kNewBuilding = LanID::ID_2020201;
constexpr auto kNewSoldier = LanID::ID_2020202;
constexpr auto kTrainedAs = LanID::ID_2020203;
constexpr auto kFameSpreads = LanID::ID_2020204;
constexpr auto kNamedGenerals = LanID::ID_2020205;
constexpr auto kMoreGenerals = LanID::ID_2020206;
constexpr auto kMoreRoom = LanID::ID_1010022;
constexpr auto kTownHasGrown = LanID::ID_1010023;

}  // namespace

void UI_NewUnlockTips::RegistListeners(bool isRegist) {
    RegistListener(isRegist, btn_OK->onClick, this, &UI_NewUnlockTips::UnlockComplete);
}

void UI_NewUnlockTips::Startup() {
    // Without a first general there is no speaker, and the name and picture stay as they were.
    if (const auto& speaker = GeneralDataProxy::Inst().firstGeneralVo) {
        txt_Name->SetText(speaker->generalDicVo->Name);
        shell::RenderUtl::ShowPicture(*img_Head, speaker->generalDicVo->HeadIcon);
    }
    data::SoundUtl::Inst().PlayEffect(frame::SoundName::Unlock);
}

void UI_NewUnlockTips::Reset() {
    // Left in place, these would mark the next report as one about the special building and run
    // the old call a second time.
    specialUnlockBuildId = {};
    closeCall = {};
}

void UI_NewUnlockTips::ShowBuildUnlock(const std::vector<const tables::BuildDicVo*>& buildings) {
    std::string lines;
    for (const tables::BuildDicVo* building : buildings) {
        // The caller passes the whole list as soon as one building is flagged, so the others must
        // be dropped here.
        if (!building->UnlockTips) continue;
        // Each building takes two lines, its name in a sentence and then its description.
        lines += GetL(kNewBuilding, building->Name) + '\n' + building->UnlockDesc + '\n';
        if (building->Id == kSpecialBuilding) specialUnlockBuildId = kSpecialBuilding;
    }
    ShowTexts(GetL(kNewPlans), lines);
    t_Show->Play();
}

void UI_NewUnlockTips::ShowGeneralUnlock(const std::vector<const tables::GeneralDicVo*>& generals) {
    std::string names;
    for (const tables::GeneralDicVo* general : generals) {
        // Both conditions must hold, so a rare general who is already owned is not announced
        // again.
        if (general->Quality >= kLeastNamedQuality && !GeneralDataProxy::Inst().HasGeneral(general->Id)) {
            names += (names.empty() ? "" : ", ") + general->Name;  // Blanks alone would run the names together.
        }
    }
    // When nobody qualifies, because all are common or owned, a general sentence takes the place
    // of the list of names.
    ShowTexts(GetL(kFameSpreads), names.empty() ? GetL(kMoreGenerals) : GetL(kNamedGenerals, names));
}

void UI_NewUnlockTips::ShowCitySizeUnlock() {
    ShowTexts(GetL(kTownHasGrown), GetL(kMoreRoom));
    t_Show->Play();
}

void UI_NewUnlockTips::ShowUnitUnlock(tables::UnitType unitType, tables::UnitId unitId) {
    // An unknown Id gives null; the report still appears, with an empty name for the unit.
    const tables::UnitDicVo* unit = tables::DicManager::Inst().UnitDicTable().GetUnitDicVoById(unitId);
    ShowTexts(GetL(kNewSoldier),
              GetL(kTrainedAs, data::TextUtl::GetUnitTypeName(unitType), unit != nullptr ? unit->Name : ""));
    t_Show->Play();
}

void UI_NewUnlockTips::ShowTexts(std::string_view content, std::string_view tips) {
    txt_Content->SetText(content);
    txt_Tips->SetText(tips);
}

void UI_NewUnlockTips::UnlockComplete() {
    // The call runs while the panel is still up, so it can still read specialUnlockBuildId.
    closeCall();
    HideAndRemoveFromParent();
}

}  // namespace screens
