/*
 * Declares the screen that ties the tree's nodes to the study panel. Page changes, unlocks and
 * item changes each have a handler that works on the nodes held in technologyRenders.
 */
#pragma once

#include <vector>

#include "frame/panels/Panel.h"
#include "screens/technology/UI_EcsTechnologyMainBase.h"
#include "tables/ids/ItemID.h"
#include "tables/ids/TechnologyId.h"

namespace screens::technology {

class UI_EcsTechnologyRender;
class UI_TechnologyStudyPanel;

/// The technology tree, on four pages.
class UI_EcsTechnologyMain : public UI_EcsTechnologyMainBase, public frame::Panel {
public:
    void RegistNotices(bool isRegist) override;
    void RegistListeners(bool isRegist) override;
    void Startup() override;
    // Hides the study panel if it has been created.
    void Reset() override;

private:
    void ShowStudyList();
    void TechnologyUnlock(tables::TechnologyId technologyId);
    void ItemNumChange(tables::ItemID itemId, int num);
    void ShowTechnologyInfo(engine::ui::EventContext& context);

    std::vector<UI_EcsTechnologyRender*> technologyRenders;  ///< Of the page shown.
    // Null until a node is first clicked, then kept for later clicks.
    UI_TechnologyStudyPanel* technologyStudyPanel = nullptr;
};

}  // namespace screens::technology
