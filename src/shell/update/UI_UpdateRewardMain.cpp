/*
 * Chooses the gift in `Startup` by whether the save was wiped, names it in the notice and pays it
 * out when the player presses OK. `Startup` has to run before `Claim`, which hands over whatever
 * the two fields hold at that moment.
 */
#include "shell/update/UI_UpdateRewardMain.h"

#include "data/proxies/FightDataProxy.h"
#include "data/proxies/ItemDataProxy.h"
#include "data/proxies/PlayerDataProxy.h"
#include "frame/Names.h"
#include "frame/notices/SystemEvent.h"
#include "tables/LanguageUtl.h"

namespace shell {

using tables::LanID;
using tables::LanguageUtl::GetL;

namespace {

constexpr int kUpdateCoins = 100;
constexpr int kWipeCoins = 1000;
constexpr int kWipePickUpMinutes = 30;

constexpr auto kUpdateNotice = LanID::ID_1010008;
constexpr auto kWipeNotice = LanID::ID_1010009;
constexpr auto kCoins = LanID::ID_1000040;
constexpr auto kCoinsAndMinutes = LanID::ID_1000055;

}  // namespace

void UI_UpdateRewardMain::RegistListeners(bool isRegist) {
    RegistListener(isRegist, btn_Ok->onClick, this, &UI_UpdateRewardMain::Claim);
}

void UI_UpdateRewardMain::Startup() {
    const bool wasWiped = data::PlayerDataProxy::Inst().hasDeleteReward;
    // A wiped save brings 1000 coins and 30 minutes of automatic pick-up, a plain update 100 coins
    // and no minutes.
    rewardNum = wasWiped ? kWipeCoins : kUpdateCoins;
    autoPickTime = wasWiped ? kWipePickUpMinutes : 0;
    txt_Notice->SetText(wasWiped ? GetL(kWipeNotice, GetL(kCoinsAndMinutes, rewardNum, autoPickTime))
                                 : GetL(kUpdateNotice, GetL("{0} x{1}", GetL(kCoins), rewardNum)));
}

void UI_UpdateRewardMain::Claim() {
    data::ItemDataProxy::Inst().AddItem(tables::ItemID::COIN, rewardNum);
    auto& fights = data::FightDataProxy::Inst();
    // The gift is added to the time already there instead of replacing it; 30 minutes come to 30 *
    // 60 = 1800, and a plain update adds 0.
    fights.SetAutoPickupTime(fights.AutoPickupTime() + static_cast<float>(autoPickTime * 60));
    data::PlayerDataProxy::Inst().hasUpdateReward = false;
    SendNotice(frame::SystemEvent::CLOSE_MODULE, frame::ModuleName::UpdateReward);
}

}  // namespace shell
