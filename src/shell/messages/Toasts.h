/*
 * Passes the data layer's toasts on to MsgUtl, filling in the text here because the replacements
 * come as a vector, not as separate arguments.
 */
#pragma once

#include "data/Neighbours.h"
#include "shell/messages/MsgUtl.h"

namespace shell {

/// Lets the player's data show toasts.
class Toasts final : public data::IToasts {
public:
    void ShowMsgById(tables::LanID id, const std::vector<std::string>& replaceArr) override {
        const std::vector<frame::ReplaceUtl::Argument> args(replaceArr.begin(), replaceArr.end());
        MsgUtl::ShowMsg(frame::ReplaceUtl::ReplaceAll(tables::LanguageUtl::GetL(id), args));
    }
};

}  // namespace shell
