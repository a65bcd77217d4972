/*
 * Draws one table row of any of the three kinds and keeps it in gmData, so that a later tap can
 * send that same row with GM_ADD.
 */
#include "screens/gm/UI_GmRender.h"

#include "shell/common/RenderUtl.h"

namespace screens {

namespace {

// Generals have HeadIcon where the others have Icon. For them this overload wins over the
// template.
const std::string& PictureOf(const tables::GeneralDicVo& row) {
    return row.HeadIcon;
}

const std::string& PictureOf(const auto& row) {
    return row.Icon;
}

}  // namespace

void UI_GmRender::UpdateRender(const GmRow& row) {
    gmData = row;
    std::visit(
        [this](const auto* shown) {
            txt_Name->SetText(shown->Name);
            shell::RenderUtl::ShowPicture(*img_Icon, PictureOf(*shown));
        },
        gmData);
    btn_Add->onClick.Add({this, &UI_GmRender::Add});
}

void UI_GmRender::Add() {
    SendNotice(frame::NoticeEvent::GM_ADD, gmData);
}

}  // namespace screens
