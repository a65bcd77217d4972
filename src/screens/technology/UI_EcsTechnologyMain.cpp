/*
 * Shows one page of the technology tree at a time and keeps its nodes up to date. ShowStudyList
 * collects the nodes of the current page in technologyRenders, and the two notices then go through
 * that list, so nodes on other pages wait until their page is opened. A click on a node opens the
 * study panel, which is created once and reused.
 */
#include "screens/technology/UI_EcsTechnologyMain.h"

#include <array>

#include "screens/technology/UI_EcsTechnologyRender.h"
#include "screens/technology/UI_TechnologyPage1.h"
#include "screens/technology/UI_TechnologyPage2.h"
#include "screens/technology/UI_TechnologyPage3.h"
#include "screens/technology/UI_TechnologyPage4.h"
#include "screens/technology/UI_TechnologyStudyPanel.h"
#include "shell/common/UI_ComItemBar.h"
#include "shell/modules/GameUIManager.h"

namespace screens::technology {

namespace {
constexpr auto kWarScroll = tables::ItemID::ID_104;
}

void UI_EcsTechnologyMain::RegistNotices(bool isRegist) {
    RegistNotice(isRegist, frame::NoticeEvent::TECHNOLOGY_UNLOCK, this, &UI_EcsTechnologyMain::TechnologyUnlock);
    RegistNotice(isRegist, frame::NoticeEvent::ITEM_NUM_CHANGE, this, &UI_EcsTechnologyMain::ItemNumChange);
}

void UI_EcsTechnologyMain::RegistListeners(bool isRegist) {
    RegistListener(isRegist, c_Page->onChanged, this, &UI_EcsTechnologyMain::ShowStudyList);
}

void UI_EcsTechnologyMain::Startup() {
    bar_Scroll->ShowItemInfo(kWarScroll);
    ShowStudyList();
}

void UI_EcsTechnologyMain::Reset() {
    // The study panel sits in a layer of its own, so it has to be taken down separately when this
    // screen resets.
    if (technologyStudyPanel != nullptr) technologyStudyPanel->HideAndRemoveFromParent();
}

void UI_EcsTechnologyMain::ShowStudyList() {
    // The order must match the page numbers of c_Page, 0 to 3; at() throws for a number beyond
    // them.
    const std::array<Component*, 4> pages{page_1, page_2, page_3, page_4};
    technologyRenders.clear();
    for (engine::ui::Object* child : pages.at(c_Page->Page())->Children()) {
        auto* node = child->As<UI_EcsTechnologyRender>();
        // A page may also hold children that are not nodes, such as decoration.
        if (node == nullptr) continue;
        technologyRenders.push_back(node);
        // Also reads the technologyId from the node's name, which ShowTechnologyInfo needs at a
        // click.
        node->UpdateTechnologyInfo();
        node->onClick.Add({this, &UI_EcsTechnologyMain::ShowTechnologyInfo});
    }
}

void UI_EcsTechnologyMain::TechnologyUnlock(tables::TechnologyId technologyId) {
    for (UI_EcsTechnologyRender* node : technologyRenders) node->CheckUpdate(technologyId);
}

void UI_EcsTechnologyMain::ItemNumChange(tables::ItemID /*itemId*/, int /*num*/) {
    // Which item changed does not matter, as any may be part of a cost. The study conditions do
    // not depend on items, so redrawing the reach mark is enough.
    for (UI_EcsTechnologyRender* node : technologyRenders) node->ShowReach();
}

void UI_EcsTechnologyMain::ShowTechnologyInfo(engine::ui::EventContext& context) {
    if (technologyStudyPanel == nullptr) technologyStudyPanel = UI_TechnologyStudyPanel::CreateInstance();
    // The argument must be a TechnologyId, because the panel's InitPanel takes it out of a
    // std::any by exactly that type.
    technologyStudyPanel->Show(context.sender->Cast<UI_EcsTechnologyRender>().technologyId);
    shell::GameUIManager::Inst().AddToLayerAndFullScreeen(technologyStudyPanel, shell::ModuleLayerType::alert);
}

}  // namespace screens::technology
