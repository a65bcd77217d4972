/*
 * Lists the whole general table. The item count and the cells draw on the same rows in the same
 * order, so a cell index is also a row index.
 */
#include "screens/general/UI_GeneralPicPanel.h"

#include "screens/general/UI_GeneralPictureRender.h"
#include "tables/DicManager.h"

namespace screens {

namespace {

// Returns a reference because each cell keeps the address of its row; rows of a temporary copy
// would leave those pointers dangling.
const std::vector<tables::GeneralDicVo>& AllGenerals() {
    return tables::DicManager::Inst().GeneralDicTable().DataList();
}

}  // namespace

void UI_GeneralPicPanel::InitPanel(const std::any& /*args*/) {
    list_Visit->itemRenderer = [](int index, engine::ui::Object& item) {
        item.Cast<UI_GeneralPictureRender>().UpdateInfo(AllGenerals()[index]);
    };
}

void UI_GeneralPicPanel::RegistListeners(bool isRegist) {
    RegistListener(isRegist, img_Mask->onClick, this, &UI_GeneralPicPanel::HideAndRemoveFromParent);
    RegistListener(isRegist, btn_Close->onClick, this, &UI_GeneralPicPanel::HideAndRemoveFromParent);
}

void UI_GeneralPicPanel::Startup() {
    list_Visit->SetItemCount(AllGenerals().size());
    PopupPanel::Startup();
}

}  // namespace screens
