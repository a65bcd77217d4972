/*
 * Lets the player spend natural points on talents, one list row for each row of the talent table.
 * InitPanel fetches the table rows and sets the item renderer, and both must be in place before
 * Startup sizes the list. A click in a row comes back through the row's callback to StudyClick,
 * which pays, raises the level and refreshes the display. The points themselves live in
 * PlayerDataProxy, so the texts are read from there again after a change. Reset runs through an
 * alert, then a reward video, then WatchVideoComplete.
 */
#include "screens/role/UI_NaturalChoosePanel.h"

#include "data/proxies/PlayerDataProxy.h"
#include "frame/platform/PlatformManager.h"
#include "screens/role/UI_NaturalChooseRender.h"
#include "shell/messages/MsgUtl.h"
#include "tables/DicManager.h"

namespace screens {

using data::PlayerDataProxy;

namespace {

constexpr auto kNoticeTitle = tables::LanID::ID_1000002;
constexpr auto kTooFewPoints = tables::LanID::ID_1010005;
constexpr auto kResetOffer = tables::LanID::ID_1010016;

}  // namespace

void UI_NaturalChoosePanel::InitPanel(const std::any& /*args*/) {
    technologyDicVos = tables::DicManager::Inst().TechnologyDicTable().GetnaturalTechnologyDicVo();
    list_Natural->itemRenderer = {this, &UI_NaturalChoosePanel::RenderTalent};
}

void UI_NaturalChoosePanel::RegistListeners(bool isRegist) {
    RegistListener(isRegist, btn_Ok->onClick, this, &UI_NaturalChoosePanel::Confirm);
    RegistListener(isRegist, btn_Reset->onClick, this, &UI_NaturalChoosePanel::OfferReset);
}

void UI_NaturalChoosePanel::Startup() {
    // Hidden while PlayNum() is 1 or less, shown from 2 on.
    btn_Reset->SetVisible(PlayerDataProxy::Inst().PlayNum() > 1);
    // WatchVideoComplete disables the button after a reset, so it has to be enabled again here for
    // the next showing.
    btn_Reset->SetEnabled(true);
    ShowTalents();
}

void UI_NaturalChoosePanel::ShowTalents() {
    list_Natural->SetItemCount(technologyDicVos.size());
    ShowPoints();
}

void UI_NaturalChoosePanel::ShowPoints() {
    txt_Num->SetText(std::to_string(PlayerDataProxy::Inst().Natural()));
}

void UI_NaturalChoosePanel::RenderTalent(int index, engine::ui::Object& item) {
    auto& row = item.Cast<UI_NaturalChooseRender>();
    row.UpdateTechnology(*technologyDicVos[index]);
    // Replaces the row's stored callback instead of adding one, so rendering a row again does not
    // make a click count twice.
    row.RegistStudyClick({this, &UI_NaturalChoosePanel::StudyClick});
}

void UI_NaturalChoosePanel::StudyClick(const tables::TechnologyDicVo& talent) {
    auto& player = PlayerDataProxy::Inst();
    // The price depends on the level owned now. It must be paid before the upgrade, because
    // NextCost would then already give the price of the following level.
    if (player.UseNatural(UI_NaturalChooseRender::NextCost(talent))) {
        player.UpgradeTechnologyLv(talent.Id, 1);
    } else {
        shell::MsgUtl::ShowMsgById(kTooFewPoints);
    }
    // The callback brings the table row, not the list item, so the item to refresh is found by its
    // Id.
    for (auto* row : list_Natural->Items<UI_NaturalChooseRender>()) {
        if (row->technologyDicVo->Id == talent.Id) row->UpdateInfo();
    }
    ShowPoints();
}

void UI_NaturalChoosePanel::Confirm() {
    SendNotice(frame::NoticeEvent::CREATE_CHOOSE_NATURAL_COMPLETE);
}

void UI_NaturalChoosePanel::OfferReset() {
    using tables::LanguageUtl::GetL;
    shell::MsgUtl::ShowAlert2(GetL(kNoticeTitle), GetL(kResetOffer), {this, &UI_NaturalChoosePanel::SureWatchVideo});
}

void UI_NaturalChoosePanel::SureWatchVideo() {
    frame::PlatformManager::Inst().PlayRewardVideoAd({this, &UI_NaturalChoosePanel::WatchVideoComplete});
}

void UI_NaturalChoosePanel::WatchVideoComplete(bool hasReward) {
    // Without a reward nothing changes, and the button stays enabled for another try.
    if (!hasReward) return;
    auto& player = PlayerDataProxy::Inst();
    btn_Reset->SetEnabled(false);
    player.ResetNatural();
    ShowTalents();
    frame::PlatformManager::Inst().TrackEvent(frame::PlatformEventName::ResetNatural,
                                              {{frame::PlatformEventProperty::points, player.TotalNatural()},
                                               {frame::PlatformEventProperty::playNum, player.PlayNum()}});
}

}  // namespace screens
