/*
 * Copies the clock's year, month and day into three texts, again at each TIME_ONE_DAY notice.
 */
#include "shell/common/UI_ComTimeBar.h"

#include "data/proxies/TimeDataProxy.h"
#include "frame/notices/NoticeEvent.h"

namespace shell {

void UI_ComTimeBar::RegistNotices(bool isRegist) {
    RegistNotice(isRegist, frame::NoticeEvent::TIME_ONE_DAY, this, &UI_ComTimeBar::ShowTime);
}

void UI_ComTimeBar::ShowTime() {
    const auto& clock = data::TimeDataProxy::Inst();
    // Numbers are not padded: month 3 reads "3".
    txt_Year->SetText(std::to_string(clock.year));
    txt_Month->SetText(std::to_string(clock.month));
    txt_Day->SetText(std::to_string(clock.day));
}

}  // namespace shell
