/*
 * Runs a chapter's idle battle from choosing the team to collecting its spoils. hookVo marks the
 * phase: while it is null the player picks generals and a duration; once a team is saved, the
 * panel shows it as away or back. UpdateHookInfo reloads this state and is called after each
 * change to it, while UpdateProduce recomputes the rewards for the current team and duration. The
 * lists that UpdateProduce fills are both the preview and the source of what GetReward grants.
 */
#include "screens/fight/map/UI_HookPanel.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "battle/driver/EcsFightManager.h"
#include "battle/records/WeightedDraw.h"
#include "data/Rows.h"
#include "data/TextUtl.h"
#include "data/proxies/EquipDataProxy.h"
#include "data/proxies/FightDataProxy.h"
#include "data/proxies/GeneralDataProxy.h"
#include "data/proxies/ItemDataProxy.h"
#include "engine/core/Random.h"
#include "frame/timers/TimerUtl.h"
#include "screens/fight/map/Chapters.h"
#include "screens/fight/map/HookYield.h"
#include "screens/fight/map/UI_HookUnit.h"
#include "shell/common/UI_ComGeneralChoosePanel.h"
#include "shell/common/UI_ComItemRewardRender.h"
#include "shell/common/UI_ComRewardRender.h"
#include "shell/messages/MsgUtl.h"
#include "shell/modules/GameUIManager.h"

namespace screens::fight {
namespace {

using battle::EcsFightManager;
using data::FightDataProxy;
using frame::TimerUtl;
using tables::LanID;
using tables::LanguageUtl::GetL;
namespace MsgUtl = shell::MsgUtl;

constexpr float kClockPeriod = 0.2F;  // Seconds.
constexpr int kSecondsPerMinute = 60;

constexpr LanID kNoticeTitle = LanID::ID_1000002;
constexpr LanID kAskToSend = LanID::ID_1000051;
constexpr LanID kNobodyChosen = LanID::ID_1000052;
constexpr LanID kTimeLeft = LanID::ID_1000053;
constexpr LanID kEquipCount = LanID::ID_1000054;
constexpr LanID kAskToFinish = LanID::ID_1010030;
constexpr LanID kLevelNeeded = LanID::ID_1010031;
constexpr LanID kLevelTooLow = LanID::ID_1010032;

}  // namespace

void UI_HookPanel::InitPanel(const std::any& args) {
    // The argument must hold exactly an int, or any_cast throws.
    chapterId = std::any_cast<int>(args);
    list_ItemReward->itemRenderer = {this, &UI_HookPanel::UpdateItem};
    list_EquipReward->itemRenderer = {this, &UI_HookPanel::UpdateEquip};
    list_General->itemRenderer = {this, &UI_HookPanel::UpdateGeneral};
}

void UI_HookPanel::RegistNotices(bool isRegist) {
    RegistNotice(isRegist, frame::NoticeEvent::ECS_HOOK_COMPLETE, this, &UI_HookPanel::EcsHookComplete);
}

void UI_HookPanel::RegistListeners(bool isRegist) {
    RegistListener(isRegist, img_Mask->onClick, this, &UI_HookPanel::HideAndRemoveFromParent);
    RegistListener(isRegist, btn_Close->onClick, this, &UI_HookPanel::HideAndRemoveFromParent);
    RegistListener(isRegist, c_Time->onChanged, this, &UI_HookPanel::UpdateProduce);
    RegistListener(isRegist, btn_Hook->onClick, this, &UI_HookPanel::StartHook);
    RegistListener(isRegist, btn_GetReward->onClick, this, &UI_HookPanel::GetReward);
    RegistListener(isRegist, btn_VideoSpeed->onClick, this, &UI_HookPanel::VideoSpeed);
}

void UI_HookPanel::Startup() {
    hookRewardPanel->Hide();
    UpdateHookInfo();
    list_EquipReward->ScrollToStart();
    // Repeats without end, so Reset has to take the same callback off when the panel closes.
    TimerUtl::Inst().Regist(kClockPeriod, TimerUtl::kForever, {this, &UI_HookPanel::TimeRepeat});
}

void UI_HookPanel::Reset() {
    TimerUtl::Inst().UnRegist({this, &UI_HookPanel::TimeRepeat});
    // The chooser was put in a layer of its own and would stay open after this panel is gone.
    if (generalChoosePanel) generalChoosePanel->HideAndRemoveFromParent();
}

void UI_HookPanel::Dispose() {
    // The chooser is created here on first use and is not a part of the base panel, so it is
    // disposed of separately.
    if (generalChoosePanel) generalChoosePanel->Dispose();
    UI_HookPanelBase::Dispose();
}

void UI_HookPanel::UpdateHookInfo() {
    hookChapterDicVo = &Chapters::Row(chapterId);
    txt_ChapterName->SetText(hookChapterDicVo->Name);
    txt_GeneralLv->SetText(GetL(kLevelNeeded, hookChapterDicVo->GeneralLevel));

    hookVo = FightDataProxy::Inst().GetHookVo(chapterId);
    hookGeneralVos.clear();
    if (hookVo) {
        // One entry for each saved id, in the saved order, so that every general comes back in the
        // same slot.
        for (const int id : hookVo->generalIds) hookGeneralVos.push_back(data::GeneralDataProxy::Inst().GetGeneral(id));
    }
    // Fills up with null to a fixed length, so a new team starts as empty slots. GeneralSelectCall
    // writes by index and needs them to exist.
    hookGeneralVos.resize(data::kHookSlots);

    if (hookVo) {
        c_State->SetPage(hookVo->IsComplete() ? kBack : kAway);
    } else {
        // Selects the shortest duration. It is set before UpdateProduce below, which reads the
        // page through Minutes.
        c_Time->SetPage(0);
        c_State->SetPage(kChoosing);
    }
    UpdateHookCd();
    UpdateProduce();
}

void UI_HookPanel::EcsHookComplete(int completeChapterId) {
    // The notice goes out for any chapter's team; those of other chapters do not concern this
    // panel.
    if (hookVo && hookVo->chapterId == completeChapterId) UpdateHookInfo();
}

void UI_HookPanel::UpdateHookCd() {
    if (!hookVo) {
        txt_CD->SetText("");
        return;
    }
    const auto total = static_cast<float>(hookVo->totalTime);
    // Held at 0 if durTime runs past the total. With 900 in total and 300 gone, 600 are left and
    // the bar stands at 300 of 900.
    const float left = std::max(total - hookVo->durTime, 0.0F);
    txt_CD->SetText(GetL(kTimeLeft, data::TextUtl::GetTimeFormat1(left)));
    bar_Time->SetMax(total);
    bar_Time->SetValue(total - left);
}

// Runs again whenever the duration or the team changes, since both are factors of the yield.
void UI_HookPanel::UpdateProduce() {
    HookYield yield = HookYield::Of(*hookChapterDicVo, Minutes(), GeneralNum());
    rewardItemVos = std::move(yield.items);
    rewardEquipNum_ = yield.equipNum;
    txt_RatioTxt->SetText(GetL(kEquipCount, rewardEquipNum_));
    // Must come before the item counts below, as it rebuilds the list that the equipment renderer
    // indexes.
    UpdateEquipDrops();

    list_ItemReward->SetItemCount(rewardItemVos.size());
    list_EquipReward->SetItemCount(rewardEquipDicVos.size());
    list_General->SetItemCount(hookGeneralVos.size());
    c_Equip->SetPage(rewardEquipDicVos.empty() ? 1 : 0);
}

void UI_HookPanel::UpdateEquipDrops() {
    hookLevelDicVo = data::Tables().LevelDicTable().GetLevelDicVoByLevelId(hookChapterDicVo->HookLevelId);
    // The drops come from the chapter's idle level, not from one the player selected. The call
    // refills the rates and the drop entries that GrantEquips later draws from.
    EcsFightManager::CalculateLevelDropData(data::Linked(hookLevelDicVo).DropConfig, equipDropRateList,
                                            equipDropConfigList, totalEquipWeight);
    rewardEquipDicVos.clear();
    for (const tables::EquipDrop& drop : equipDropConfigList) {
        const auto* row = data::Tables().EquipDicTable().GetEquipDicVoByEquipId(drop.Id);
        // Drops without an equipment row are left out of the preview, so an index here need not
        // match the one in equipDropConfigList.
        if (row != nullptr) rewardEquipDicVos.push_back(row);
    }
}

void UI_HookPanel::UpdateItem(int index, Object& item) {
    item.Cast<shell::UI_ComItemRewardRender>().UpdateReward(rewardItemVos[index]);
}

void UI_HookPanel::UpdateEquip(int index, Object& item) {
    item.Cast<shell::UI_ComRewardRender>().ShowReward(rewardEquipDicVos[index]);
}

void UI_HookPanel::UpdateGeneral(int index, Object& item) {
    auto& slot = item.Cast<UI_HookUnit>();
    slot.ShowGeneralVo(hookGeneralVos[index], index);
    slot.c_Lock->SetPage(hookVo ? 1 : 0);
    slot.onClick.Add({this, &UI_HookPanel::ChooseGeneral});
}

void UI_HookPanel::ChooseGeneral(const engine::ui::EventContext& context) {
    // The team cannot be changed while it is away or waits with its spoils.
    if (hookVo) return;
    const auto& slot = context.sender->Cast<UI_HookUnit>();
    data::GeneralList candidates = EcsFightManager::Inst().GetFreeGenerals();
    // Takes out the generals already placed, so that nobody fills two slots. They are not saved
    // yet, so the list of free generals may still contain them.
    for (const data::GeneralPtr& placed : hookGeneralVos) std::erase(candidates, placed);

    if (!generalChoosePanel) generalChoosePanel = shell::UI_ComGeneralChoosePanel::CreateInstance();
    generalChoosePanel->Show(candidates);
    // Remembers the slot for GeneralSelectCall, which is told only the general.
    formationIndex = slot.formationIndex;
    generalChoosePanel->ShowCurrentGeneralInfo(slot.generalVo);
    generalChoosePanel->selectCall = {this, &UI_HookPanel::GeneralSelectCall};
    shell::GameUIManager::Inst().AddToLayerAndFullScreeen(generalChoosePanel.Get(), shell::ModuleLayerType::alert);
}

void UI_HookPanel::GeneralSelectCall(const data::GeneralPtr& generalVo) {
    if (formationIndex < 0) return;
    // Uses up the remembered slot: after a choice for slot 2 the index is -1, and a further call
    // does nothing until a slot is clicked again.
    hookGeneralVos[std::exchange(formationIndex, -1)] = generalVo;
    UpdateProduce();
}

void UI_HookPanel::StartHook() {
    int levelSum = 0;
    for (const data::GeneralPtr& general : hookGeneralVos) levelSum += general ? general->level : 0;

    // Comes first because an empty team would pass the level check, 0 not being less than 0.
    if (GeneralNum() == 0) {
        MsgUtl::ShowMsgById(kNobodyChosen);
    } else if (levelSum < hookChapterDicVo->GeneralLevel * GeneralNum()) {
        // Compares the average level without dividing. For a required 10, generals of 8 and 12
        // pass with 20 against 20, while 8 and 11 fail with 19.
        MsgUtl::ShowMsgById(kLevelTooLow);
    } else {
        MsgUtl::ShowAlert2(GetL(kNoticeTitle), GetL(kAskToSend, Minutes()), {this, &UI_HookPanel::SureStartHook});
    }
}

void UI_HookPanel::SureStartHook() {
    auto team = std::make_shared<data::HookVo>();
    team->chapterId = chapterId;
    // hookVo is still null here, so Minutes takes the chosen page: 15 minutes are saved as 900
    // seconds.
    team->totalTime = Minutes() * kSecondsPerMinute;
    for (const data::GeneralPtr& general : hookGeneralVos) {
        // Empty slots are saved as well, to keep the positions of the others.
        team->generalIds.push_back(general ? general->generalId : data::kEmptySlot);
    }
    FightDataProxy::Inst().AddHookVo(std::move(team));
    // Reads the saved team back, which moves the panel out of the choosing phase.
    UpdateHookInfo();
}

void UI_HookPanel::VideoSpeed() {
    if (hookVo) MsgUtl::ShowAlert2(GetL(kNoticeTitle), GetL(kAskToFinish), {this, &UI_HookPanel::SureVideoSpeed});
}

void UI_HookPanel::SureVideoSpeed() {
    // Checked again because the team may be gone by the time the player confirms.
    if (!hookVo) return;
    FightDataProxy::Inst().SpeedHookVo(hookVo);
    UpdateHookInfo();
}

void UI_HookPanel::GetReward() {
    // Also stops a second click from granting the spoils twice, once the team has been removed.
    if (!hookVo || !hookVo->IsComplete()) return;
    data::ItemDataProxy::Inst().AddItems(rewardItemVos);
    data::EquipList equips = GrantEquips();
    hookRewardPanel->Show();
    hookRewardPanel->ShowReward(rewardItemVos, std::move(equips));

    // Follows the granting on purpose: UpdateHookInfo below recomputes the rewards, and for an
    // empty team they come to 0.
    FightDataProxy::Inst().RemoveHookVo(hookVo);
    SendNotice(frame::NoticeEvent::ECS_HOOK_GET_REWARD_COMPLETE, chapterId);
    UpdateHookInfo();
}

data::EquipList UI_HookPanel::GrantEquips() const {
    auto& random = engine::Instance<engine::Random>();
    data::EquipList pieces;
    for (int i = 0; i < rewardEquipNum_; ++i) {
        const auto drawn = battle::DrawByWeight(equipDropRateList);
        // A draw without a result is skipped, so there can be fewer pieces than rewardEquipNum_.
        if (!drawn) continue;
        const int level = random.Range(hookLevelDicVo->MinEquipLvAdd, hookLevelDicVo->MaxEquipLvAdd + 1);
        // The drawn number is an index into the rates, so both drop lists must keep the same
        // order.
        pieces.push_back(data::EquipDataProxy::Inst().AddNewEquip(equipDropConfigList[*drawn].Id, level));
    }
    return pieces;
}

int UI_HookPanel::GeneralNum() const {
    // Empty slots are null and must not count, as the number multiplies the yield and the required
    // level.
    return static_cast<int>(
        std::ranges::count_if(hookGeneralVos, [](const auto& general) { return general != nullptr; }));
}

int UI_HookPanel::Minutes() const {
    // A saved team keeps its own duration, 900 seconds giving 15 minutes, whatever the page says.
    // Otherwise pages 0 to 3 stand for the four durations, and at() throws for any other.
    return hookVo ? hookVo->totalTime / kSecondsPerMinute : HookYield::times.at(c_Time->Page());
}

}  // namespace screens::fight
