/*
 * Both public methods turn a record into text and share ShowProp for the drawing; a null record
 * still shows the property's name.
 */
#include "shell/common/UI_ComProp.h"

#include "data/TextUtl.h"

namespace shell {

using tables::GeneralPropType;

void UI_ComProp::ShowGeneralProp(const data::GeneralPtr& generalVo, GeneralPropType generalPropType) {
    ShowProp(generalPropType, generalVo ? data::TextUtl::GetGeneralAllPropDesc(generalVo, generalPropType) : "");
}

void UI_ComProp::ShowEquipProp(const data::EquipPtr& equipVo, GeneralPropType generalPropType) {
    ShowProp(generalPropType, equipVo ? data::TextUtl::GetEquipAllPropDesc(equipVo, generalPropType) : "");
}

void UI_ComProp::ShowProp(GeneralPropType type, std::string_view value) {
    // COMMAND has page 0 and FORCE page 1; any other type falls to page 2.
    c_Prop->SetPage(type == GeneralPropType::COMMAND ? 0 : type == GeneralPropType::FORCE ? 1 : 2);
    txt_PropName->SetText(data::TextUtl::GetGeneralPropName(type));
    txt_PropValue->SetText(value);
}

}  // namespace shell
