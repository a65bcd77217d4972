/*
 * Offers a random name on opening, lets the player roll another or type one, and stores the result
 * with a new player id. Both values are in PlayerDataProxy before CREATE_NAME_COMPLETE goes out,
 * so whoever handles the notice can read them.
 */
#include "screens/role/UI_RoleNamePanel.h"

#include "data/TextUtl.h"
#include "data/proxies/PlayerDataProxy.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "shell/messages/MsgUtl.h"

namespace screens {

namespace {

constexpr auto kEnterAName = tables::LanID::ID_2000000;
constexpr int kLowestId = 10'000'000;
constexpr int kIdLimit = 99'999'999;

/// 0 to 999.
std::uint64_t MillisecondOfNow() {
    using namespace std::chrono;
    // Takes the whole seconds away from the time and keeps the rest: 12.345 s gives 345.
    const auto now = engine::Instance<engine::Time>().wallClock();
    return static_cast<std::uint64_t>(floor<milliseconds>(now - floor<seconds>(now)).count());
}

}  // namespace

void UI_RoleNamePanel::RegistListeners(bool isRegist) {
    RegistListener(isRegist, btn_Random->onClick, this, &UI_RoleNamePanel::RollName);
    RegistListener(isRegist, btn_Ok->onClick, this, &UI_RoleNamePanel::CreateNameComplete);
}

void UI_RoleNamePanel::RollName() {
    txt_Name->SetText(data::TextUtl::GetRandomName());
}

void UI_RoleNamePanel::CreateNameComplete() {
    // Returns before anything is stored or sent, so the panel stays usable for another try.
    if (txt_Name->Text().empty()) {
        shell::MsgUtl::ShowMsgById(kEnterAName);
        return;
    }
    auto& player = data::PlayerDataProxy::Inst();
    auto& random = engine::Instance<engine::Random>();
    player.SetPlayerName(txt_Name->Text());
    random.Seed(MillisecondOfNow());
    player.SetPlayerId(random.Range(kLowestId, kIdLimit));
    SendNotice(frame::NoticeEvent::CREATE_NAME_COMPLETE);
}

}  // namespace screens
