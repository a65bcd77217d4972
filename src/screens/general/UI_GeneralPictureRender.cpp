/*
 * Fills a picture book entry from a table row. Ownership, asked of the proxy, decides the name and
 * the enabled state; picture and quality are shown either way.
 */
#include "screens/general/UI_GeneralPictureRender.h"

#include "data/proxies/GeneralDataProxy.h"
#include "shell/common/RenderUtl.h"
#include "tables/GeneralDicTable.h"

namespace screens {

void UI_GeneralPictureRender::UpdateInfo(const tables::GeneralDicVo& row) {
    // Only the address is kept, so the row must outlive this entry.
    generalDicVo = &row;
    const bool isOwned = data::GeneralDataProxy::Inst().HasGeneral(row.Id);
    txt_Name->SetText(isOwned ? row.Name : "???");
    img_Head->SetEnabled(isOwned);
    shell::RenderUtl::ShowPicture(*img_Head, row.HeadIcon);
    shell::RenderUtl::ShowQuality(*c_Quality, row.Quality);
}

}  // namespace screens
