#pragma once

#include <string_view>

#include "data/values/Fwd.h"
#include "engine/core/Callback.h"
#include "tables/LanguageUtl.h"

namespace shell {

class UI_AlertPanel;
class UI_ComPopItem;
class UI_ComPopTxt;

/// Toasts, alerts and pop-up texts, all from the UI pool. A callback whose owner has gone is not called.
namespace MsgUtl {

/// A toast in the middle of the screen. Toasts do not queue: a later one lies over the earlier.
void ShowMsg(std::string_view msgStr);
void ShowMsgById(tables::LanID id, const auto&... replaceArr) {
    ShowMsg(tables::LanguageUtl::GetL(id, replaceArr...));
}

/// An alert with the buttons that it had when it was last used. It closes by itself after either answer.
UI_AlertPanel* ShowAlert1(std::string_view titleStr, std::string_view msgStr, engine::Callback<> sureCall,
                          engine::Callback<> cancelCall = {});
/// A question, with confirm and cancel.
UI_AlertPanel* ShowAlert2(std::string_view titleStr, std::string_view msgStr, engine::Callback<> sureCall,
                          engine::Callback<> cancelCall = {});
/// A notice, with the confirm button alone.
void ShowTips(tables::LanID titleLanId, tables::LanID contentLanId, engine::Callback<> sureCall = {});
void ShowTips(tables::LanID titleLanId, std::string_view msgStr, engine::Callback<> sureCall = {});

/// The caller places these two, and detaches them when it gives them back.
[[nodiscard]] UI_ComPopTxt* ShowPopTxt(std::string_view textStr);
void ReturnPoxTxt(UI_ComPopTxt* popTxt);
[[nodiscard]] UI_ComPopItem* ShowPopItem(const data::ItemPtr& itemVo);
void ReturnPopItem(UI_ComPopItem* popItem);

}  // namespace MsgUtl
}  // namespace shell
