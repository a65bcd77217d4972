/*
 * Sells spare equipment in bulk by quality. The sell button joins the names of the ticked
 * qualities into a question, and the sale runs as that alert's callback. It reads the toggles
 * again rather than the earlier text, then reports the batch and closes the panel.
 */
#include "screens/general/UI_EquipSellPanel.h"

#include <array>
#include "data/proxies/EquipDataProxy.h"
#include "data/values/EquipVo.h"
#include "frame/notices/NoticeEvent.h"
#include "shell/messages/MsgUtl.h"
#include "tables/EquipDicTable.h"
#include "tables/LanguageUtl.h"

namespace screens {

using tables::LanID;
using tables::LanguageUtl::GetL;

namespace {

constexpr auto kSold = LanID::ID_1010026;
constexpr auto kQuestion = LanID::ID_2050012;
// Indexed by quality - 1, in step with the toggles in IsTicked; a fifth quality would need an
// entry in both.
constexpr std::array kQualityNames{LanID::ID_2050013, LanID::ID_2050014, LanID::ID_2050015, LanID::ID_2050016};

}  // namespace

void ReportSale(int pieces, std::int64_t coins) {
    frame::INotice::SendNotice(frame::NoticeEvent::MSG_NEW, GetL(kSold, pieces, coins));
}

void UI_EquipSellPanel::RegistListeners(bool isRegist) {
    RegistListener(isRegist, btn_Close->onClick, this, &UI_EquipSellPanel::HideAndRemoveFromParent);
    RegistListener(isRegist, img_Mask->onClick, this, &UI_EquipSellPanel::HideAndRemoveFromParent);
    RegistListener(isRegist, btn_Sell->onClick, this, &UI_EquipSellPanel::AlertSureChoose);
}

// Qualities count from 1 and the array from 0, so quality 3 reads btn_radio_3 at index 2, while 0
// or 5 fails the range check before the array is touched.
bool UI_EquipSellPanel::IsTicked(int quality) const {
    const std::array toggles{btn_radio_1, btn_radio_2, btn_radio_3, btn_radio_4};
    return quality >= 1 && quality <= std::ssize(toggles) && toggles[quality - 1]->IsSelected();
}

void UI_EquipSellPanel::AlertSureChoose() {
    std::string qualities;
    for (int quality = 1; quality <= std::ssize(kQualityNames); ++quality) {
        if (IsTicked(quality)) qualities += GetL(kQualityNames[quality - 1]);
    }
    if (qualities.empty()) return;
    shell::MsgUtl::ShowAlert2("", GetL(kQuestion, qualities), {this, &UI_EquipSellPanel::SureSell});
}

void UI_EquipSellPanel::SureSell() {
    auto& bag = data::EquipDataProxy::Inst();
    int pieces = 0;
    std::int64_t coins = 0;
    for (const data::EquipPtr& equip : bag.GetUnusedEquips()) {
        if (!IsTicked(equip->dicVo->Quality)) continue;
        bag.SellEquip(equip);
        ++pieces;
        coins += equip->dicVo->Price;
    }
    // One notice covers the whole batch. If nothing matched, neither notice nor message goes out,
    // yet the panel still closes.
    if (pieces > 0) {
        SendNotice(frame::NoticeEvent::EQUIP_SOME_SELL_SUC);
        ReportSale(pieces, coins);
    }
    HideAndRemoveFromParent();
}

}  // namespace screens
