#pragma once

#include <vector>

#include "frame/panels/Panel.h"
#include "screens/gm/UI_GmMainBase.h"
#include "screens/gm/UI_GmRender.h"

namespace screens {

/// The developer panel: grants rows of the tables and changes the save at a tap. No command refreshes the screen.
class UI_GmMain : public UI_GmMainBase, public frame::Panel {
public:
    void InitPanel(const std::any& args) override;
    void RegistNotices(bool isRegist) override;
    void RegistListeners(bool isRegist) override;
    void Startup() override;

protected:
    /// Binds each command to its button, for good: none can be tapped while the panel is closed.
    void OnConstructed() override;

private:
    void ShowSelectType();
    void UpdateItemRender(int index, engine::ui::Object& item);
    [[nodiscard]] int GetAddNum() const;
    void GMAdd(const GmRow& row);
    void AddFightEquip() const;

    std::vector<GmRow> rows_;  ///< Of the open tab.
};

}  // namespace screens
