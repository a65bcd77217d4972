/*
 * Turns the automatic pick-up time that FightDataProxy holds into the text of the control: a
 * countdown while some is left, the offer otherwise.
 */
#include "screens/fight/UI_AutoPickUp.h"

#include <cmath>

#include "data/TextUtl.h"
#include "data/proxies/FightDataProxy.h"
#include "tables/LanguageUtl.h"

namespace screens::fight {

void UI_AutoPickUp::ShowStateInfo() {
    constexpr auto kOffer = tables::LanID::ID_1000048;
    const float seconds = data::FightDataProxy::Inst().AutoPickupTime();
    // Rounded up, so that 0.2 seconds left counts as 1 and not as 0.
    txt_State->SetText(seconds > 0 ? data::TextUtl::GetTimeFormat1(std::ceil(seconds))
                                   : tables::LanguageUtl::GetL(kOffer));
}

}  // namespace screens::fight
