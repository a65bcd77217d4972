#pragma once

#include "data/values/EquipVo.h"
#include "engine/ui/Controller.h"
#include "engine/ui/List.h"
#include "frame/notices/NoticeEvent.h"
#include "screens/PopupPanel.h"

namespace shell {
class UI_ComEquipRender;
class UI_ComUnitType;
}  // namespace shell

namespace screens {

/// The widgets of one half of a comparison.
struct EquipSide {
    engine::ui::Controller* state;
    shell::UI_ComEquipRender* cell;
    shell::UI_ComUnitType* unitType;
    engine::ui::Object* name;
    engine::ui::Object* level;
    engine::ui::List* props;
    engine::ui::Object* upgrade;
    engine::ui::List* costs;

    /// Null empties it.
    void Show(const data::EquipPtr& equip) const;
};

/// A panel that shows the worn piece beside another, and announces when the player takes the other. `Layout` is the
/// generated class of an item that extends "EquipComparison".
template <class Layout>
class EquipComparison : public Layout, public PopupPanel {
public:
    data::EquipPtr currentEquipVo;  ///< What the slot holds.

    void RegistListeners(bool isRegist) override {
        RegistListener(isRegist, this->img_Mask->onClick, this, &EquipComparison::HideAndRemoveFromParent);
        RegistListener(isRegist, this->btn_Close->onClick, this, &EquipComparison::HideAndRemoveFromParent);
        RegistListener(isRegist, this->btn_Equip->onClick, this, &EquipComparison::EquipHandler);
    }

    void Startup() override {
        ShowCurrentEquipInfo(nullptr);
        PopupPanel::Startup();
    }

    /// Follows `Show`.
    void ShowCurrentEquipInfo(const data::EquipPtr& equipVo) {
        currentEquipVo = equipVo;
        UpdateCurrentEquipInfo();
    }

    void UpdateCurrentEquipInfo() {
        EquipSide{this->c_Side1, this->equipRender1, this->comUnitType1, this->txt_Name1,
                  this->txt_Lv1, this->list_Prop1,   this->img_Upgrade1, this->list_Cost1}
            .Show(currentEquipVo);
    }

protected:
    void ShowSelectEquipInfo() {
        EquipSide{this->c_Side2, this->equipRender2, this->comUnitType2, this->txt_Name2,
                  this->txt_Lv2, this->list_Prop2,   this->img_Upgrade2, this->list_Cost2}
            .Show(selectEquipVo);
    }

    /// Leaves the work to the generals screen, and closes.
    void Announce(std::string_view notice) {
        SendNotice(notice, selectEquipVo);
        HideAndRemoveFromParent();
    }

    data::EquipPtr selectEquipVo;  ///< Null stands for taking the worn piece off.

private:
    void EquipHandler() { Announce(frame::NoticeEvent::GENERAL_EQUIP_SELECT); }
};

}  // namespace screens
