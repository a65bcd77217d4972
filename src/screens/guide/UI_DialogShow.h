#pragma once

#include "frame/panels/Panel.h"
#include "screens/guide/UI_DialogShowBase.h"
#include "tables/ids/GuideId.h"
#include "tables/ids/LanID.h"

namespace screens {

/// The adviser explains a step of the tutorial. A tap anywhere closes it, and mostly moves the tutorial on.
class UI_DialogShow : public UI_DialogShowBase, public frame::Panel {
public:
    [[nodiscard]] static bool HasDialog(tables::GuideId guideId);

    /// Takes the `GuideId` of a step that has a dialog.
    void InitPanel(const std::any& args) override;
    void RegistListeners(bool isRegist) override;
    void Startup() override;

private:
    void ShowGuide();
    void ShowContent(tables::LanID content, tables::LanID tips);
    void PlayComplete() { canClose = true; }
    void GuideComplete();

    tables::GuideId currentGuideId{};
    bool canClose = false;
};

}  // namespace screens
