/*
 * Lets a developer pick table rows by tab and grant them, and binds the other buttons to commands.
 * The page of c_Type decides which rows fill rows_, and the list draws its lines from there. A
 * line's button sends GM_ADD, which comes back to GMAdd, where the type held by the row selects
 * the proxy. The page of c_State sets the amount for items, visits and naturals, and is read at
 * the moment of the tap.
 */
#include "screens/gm/UI_GmMain.h"

#include <array>
#include <string>
#include <utility>

#include "battle/driver/EcsFightManager.h"
#include "data/proxies/EquipDataProxy.h"
#include "data/proxies/FightDataProxy.h"
#include "data/proxies/GeneralDataProxy.h"
#include "data/proxies/GuideDataProxy.h"
#include "data/proxies/ItemDataProxy.h"
#include "data/proxies/PlayerDataProxy.h"
#include "data/proxies/TechnologyDataProxy.h"
#include "frame/Names.h"
#include "screens/gm/GmCommands.h"
#include "tables/DicManager.h"
#include "tables/GameConfigManager.h"

namespace screens {

using frame::SystemEvent::CLOSE_MODULE;
using frame::SystemEvent::OPEN_MODULE;
using tables::DicManager;

namespace {

// The pages of c_Type and c_State.
enum class Tab { Items, Equipment, Generals, Army };
// Indexed by the page of c_State, so the order must match the pages: page 0 grants 1 and page 3
// grants 10,000.
constexpr std::array kAmounts{1, 10, 100, 10'000, 100'000};

constexpr int kFastStudy = 5;
constexpr int kLevelsAtOnce = 5;
constexpr int kDropsAtOnce = 10;

std::vector<GmRow> AllRows(const auto& table) {
    std::vector<GmRow> rows;
    // The reference matters: `&row` must point into the table, since a copy would be gone after
    // its turn of the loop.
    for (const auto& row : table.DataList()) rows.emplace_back(&row);
    return rows;
}

std::vector<GmRow> RowsOf(Tab tab) {
    const auto& tables = DicManager::Inst();
    if (tab == Tab::Items) return AllRows(tables.ItemDicTable());
    if (tab == Tab::Equipment) return AllRows(tables.EquipDicTable());
    if (tab == Tab::Generals) return AllRows(tables.GeneralDicTable());
    // Whatever is not one of the first three tabs ends up here. Army rows are ItemDicVo too, so
    // GMAdd grants them as items, in the chosen amount.
    const auto army = tables.ItemDicTable().GetItemDicVoByType(tables::ItemType::ARMY);
    return {army.begin(), army.end()};
}

void ToggleAutoSelect() {
    bool& isAuto = battle::EcsFightManager::Inst().isAutoSelectTechnology;
    isAuto = !isAuto;
}

}  // namespace

void UI_GmMain::OnConstructed() {
    // The command's type is left open because each lambda has its own. Those that need the amount
    // capture the panel and call GetAddNum when tapped, not when bound.
    const auto bind = [this](Object* button, auto command) { button->onClick.Add({this, command}); };
    bind(img_Mask, [] { SendNotice(CLOSE_MODULE, frame::ModuleName::GM); });
    bind(btn_StudySpeed5, [] { tables::GameConfigManager::Inst().studySpeed = kFastStudy; });
    bind(btn_VisitNum, [this] { data::GeneralDataProxy::Inst().AddVisitNum(GetAddNum()); });
    bind(btn_NaturalNum, [this] { data::PlayerDataProxy::Inst().AddNatural(GetAddNum()); });
    bind(btn_Res0, [] { GmCommands::EmptyResources(); });
    bind(btn_AddSkill, [] { SendNotice(OPEN_MODULE, frame::ModuleName::CardChoose); });
    bind(btn_Track, [] { GmCommands::LogCameraPermission(); });
    bind(btn_Release, [] { GmCommands::Release(); });
    bind(btn_AllComplete, [] { GmCommands::CompleteAllLevels(); });
    bind(btn_Complete5, [] { GmCommands::CompleteNextLevels(kLevelsAtOnce); });
    bind(btn_AutoSelectTechnology, [] { ToggleAutoSelect(); });
    bind(btn_AddEquip, [this] { AddFightEquip(); });
    bind(btn_SkipGuide, [] { data::GuideDataProxy::Inst().SkipGuide(); });
    bind(btn_ClearPicTime, [] { data::FightDataProxy::Inst().SetAutoPickupTime(0); });
    bind(btn_ClearUnlockTechnology, [] { data::TechnologyDataProxy::Inst().RemoveAllUnlockTechnology(); });
}

void UI_GmMain::InitPanel(const std::any& /*args*/) {
    list_Item->itemRenderer = {this, &UI_GmMain::UpdateItemRender};
    std::vector<std::string> levels;
    // The entries follow the order of DataList, because AddFightEquip uses the selected index to
    // find the level again.
    for (const auto& level : DicManager::Inst().LevelDicTable().DataList()) levels.push_back(std::to_string(level.Id));
    comBoxLevel->SetItems(std::move(levels));
}

void UI_GmMain::RegistNotices(bool isRegist) {
    RegistNotice(isRegist, frame::NoticeEvent::GM_ADD, this, &UI_GmMain::GMAdd);
}

void UI_GmMain::RegistListeners(bool isRegist) {
    RegistListener(isRegist, c_Type->onChanged, this, &UI_GmMain::ShowSelectType);
}

void UI_GmMain::Startup() {
    c_Type->SetPage(static_cast<int>(Tab::Items));
    // Called directly, so that filling the list does not depend on SetPage raising onChanged.
    ShowSelectType();
    txt_land->SetText(std::to_string(data::ItemDataProxy::Inst().AllLand()));
    btn_AutoSelectTechnology->SetSelected(battle::EcsFightManager::Inst().isAutoSelectTechnology);
}

void UI_GmMain::ShowSelectType() {
    // The rows change before the count does. UpdateItemRender indexes rows_ without a check, so a
    // larger count over the old rows could read past their end.
    rows_ = RowsOf(static_cast<Tab>(c_Type->Page()));
    list_Item->SetItemCount(rows_.size());
    list_Item->ScrollToStart();
    txt_Empty->SetVisible(rows_.empty());
}

void UI_GmMain::UpdateItemRender(int index, engine::ui::Object& item) {
    item.Cast<UI_GmRender>().UpdateRender(rows_[index]);
}

int UI_GmMain::GetAddNum() const {
    // `at` throws if c_State has a page beyond the five amounts.
    return kAmounts.at(c_State->Page());
}

void UI_GmMain::GMAdd(const GmRow& row) {
    if (const auto* item = std::get_if<const tables::ItemDicVo*>(&row)) {
        data::ItemDataProxy::Inst().AddItem((*item)->Id, GetAddNum());
    } else if (const auto* equip = std::get_if<const tables::EquipDicVo*>(&row)) {
        // The 1 is the level of the piece, as in AddLevelDrops, and not an amount: a tap adds one
        // piece whatever c_State shows.
        data::EquipDataProxy::Inst().AddNewEquip((*equip)->Id, 1);
    } else {
        // Only the general is left of the three types, so `get` cannot throw for a row that holds
        // a value.
        data::GeneralDataProxy::Inst().VisitGeneral(std::get<const tables::GeneralDicVo*>(row)->Id);
    }
}

void UI_GmMain::AddFightEquip() const {
    const int chosen = comBoxLevel->SelectedIndex();
    // A negative index means that no level is chosen, and then nothing is added.
    if (chosen >= 0) GmCommands::AddLevelDrops(DicManager::Inst().LevelDicTable().DataList().at(chosen), kDropsAtOnce);
}

}  // namespace screens
