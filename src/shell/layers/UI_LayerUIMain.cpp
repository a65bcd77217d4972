/*
 * Hands the panel's layers and masks to GameUIManager, then hides both masks and makes
 * `moduleMask` a child of the window layer, so that it shares that layer with the windows.
 */
#include "shell/layers/UI_LayerUIMain.h"

#include "shell/modules/GameUIManager.h"

namespace shell {

void UI_LayerUIMain::InitPanel(const std::any& /*args*/) {
    auto& manager = GameUIManager::Inst();
    manager.moduleMask = moduleMask;
    manager.sceneLayer = sceneLayer;
    manager.windowLayer = windowLayer;
    manager.windowLayer2 = windowLayer2;
    manager.alertLayer = alertLayer;
    manager.topLayer = topLayer;
    manager.topMask = topMask;

    moduleMask->SetVisible(false);
    topMask->SetVisible(false);
    windowLayer->AddChild(moduleMask);
}

}  // namespace shell
