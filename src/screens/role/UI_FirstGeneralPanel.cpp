/*
 * Offers the generals that may come first, previews the one tapped and recruits it on
 * confirmation. Startup loads the choices, and RenderCard gives each card its row and a listener.
 * A tap on a card sets selectGeneralDicVo, fills the preview and marks that card. GeneralSelect
 * then hands the choice to GeneralDataProxy and sends the notice that ends this step.
 */
#include "screens/role/UI_FirstGeneralPanel.h"

#include "data/TextUtl.h"
#include "data/proxies/GeneralDataProxy.h"
#include "engine/core/Error.h"
#include "screens/role/UI_FirstGeneralRender.h"
#include "tables/DicManager.h"

namespace screens {

using data::GeneralDataProxy;

namespace {

constexpr int kUnchosenPage = 0;
constexpr int kChosenPage = 1;

}  // namespace

void UI_FirstGeneralPanel::InitPanel(const std::any& /*args*/) {
    list_General->itemRenderer = {this, &UI_FirstGeneralPanel::RenderCard};
}

void UI_FirstGeneralPanel::RegistListeners(bool isRegist) {
    RegistListener(isRegist, btn_Sure->onClick, this, &UI_FirstGeneralPanel::GeneralSelect);
}

void UI_FirstGeneralPanel::Startup() {
    // The choices must be loaded before SetItemCount, because RenderCard indexes them without a
    // check.
    chooseGeneralDicVos = tables::DicManager::Inst().GeneralDicTable().GetFirstGenerals();
    // A choice from an earlier showing must not be confirmed by the button before a card is
    // tapped.
    selectGeneralDicVo = nullptr;
    list_General->SetItemCount(chooseGeneralDicVos.size());
    t_Show->Play();
    c_State->SetPage(kUnchosenPage);
}

void UI_FirstGeneralPanel::RenderCard(int index, engine::ui::Object& item) {
    item.Cast<UI_FirstGeneralRender>().ShowGeneralInfo(*chooseGeneralDicVos[index]);
    item.onClick.Add({this, &UI_FirstGeneralPanel::ShowGeneralInfo});
}

void UI_FirstGeneralPanel::ShowGeneralInfo(engine::ui::EventContext& context) {
    // The sender is the card itself, since the listener sits on the item, and the card carries its
    // row.
    selectGeneralDicVo = context.sender->Cast<UI_FirstGeneralRender>().generalDicVo;
    c_State->SetPage(kChosenPage);
    txt_Name->SetText(selectGeneralDicVo->Name);
    ShowSoldiers(*selectGeneralDicVo);
    // All cards are set again, which also clears the mark on the one chosen before.
    for (auto* card : list_General->Items<UI_FirstGeneralRender>()) {
        card->ShowSelectImg(card->generalDicVo->Id == selectGeneralDicVo->Id);
    }
}

void UI_FirstGeneralPanel::ShowSoldiers(const tables::GeneralDicVo& general) {
    const auto& tables = tables::DicManager::Inst();
    const auto* level = tables.GeneralLevelDicTable().GetGenralLevelDicByIdAnLevel(general.Id, 1);
    // The preview needs two rows: the general's own at level 1, and the unit that
    // GetRedGeneralUnitId gives for the unit type.
    const auto* unit =
        tables.EcsUnitDicTable().GetEcsUnitDicVoById(GeneralDataProxy::GetRedGeneralUnitId(general.UnitType));
    // A gap in the tables stops here with the general's name, instead of a null pointer being read
    // below.
    if (level == nullptr || unit == nullptr)
        throw engine::Error("{} has no level 1 or no starting unit.", general.Name);

    txt_UnitName->SetText(data::TextUtl::GetUnitTypeName(general.UnitType));
    txt_Num->SetText(std::to_string(level->Leader));
    // HpAdd is a factor and not a sum, and the cast drops the fraction: 1.5 times 75 is 112.5 and
    // shows as 112. The attack is worked out the same way.
    txt_Hp->SetText(std::to_string(static_cast<int>(level->HpAdd * unit->Hp)));
    txt_Attack->SetText(std::to_string(static_cast<int>(level->AttAdd * unit->Attack)));
}

void UI_FirstGeneralPanel::GeneralSelect() {
    // Nothing has been tapped yet, so there is nobody to recruit and the step stays open.
    if (selectGeneralDicVo == nullptr) return;
    // The general is recruited first and then made the first general. The notice comes last, so
    // its listeners find both done.
    GeneralDataProxy::Inst().VisitGeneral(selectGeneralDicVo->Id);
    GeneralDataProxy::Inst().SelectFirstGeneral(selectGeneralDicVo->Id);
    SendNotice(frame::NoticeEvent::CREATE_SELECE_COMPLETE);
}

}  // namespace screens
