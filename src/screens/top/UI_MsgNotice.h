#pragma once

#include <string>

#include "frame/panels/IContainer.h"
#include "screens/top/UI_MsgNoticeBase.h"

namespace screens {

/// One message of the top bar's feed.
class UI_MsgNotice : public UI_MsgNoticeBase, public frame::IContainer {
public:
    float showTime = 0;  ///< Seconds of game time left.

    /// Takes the text, as a `std::string`.
    void InitPanel(const std::any& args) override {
        txt_Msg->SetText(std::any_cast<const std::string&>(args));
        showTime = kLifetime;
    }

    void TimeTick(float seconds) { showTime -= seconds; }
    [[nodiscard]] bool NeedHide() const { return showTime <= 0; }

private:
    static constexpr float kLifetime = 4;
};

}  // namespace screens
