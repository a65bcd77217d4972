/*
 * Turns one tap in the developer panel into a run of calls on the data proxies. The level commands
 * take rows from LevelDicTable and report them as won through CompleteEcsFight, while
 * AddLevelDrops rolls a level and a kind for each piece. No state is kept here between calls.
 */
#include "screens/gm/GmCommands.h"

#include <limits>

#include "data/proxies/EquipDataProxy.h"
#include "data/proxies/FightDataProxy.h"
#include "data/proxies/ItemDataProxy.h"
#include "engine/core/Instance.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "frame/App.h"
#include "frame/LogUtl.h"
#include "tables/DicManager.h"

namespace screens::GmCommands {

namespace {

constexpr int kWorstTime = std::numeric_limits<int>::max();

}  // namespace

void EmptyResources() {
    using tables::ItemType;
    auto& items = data::ItemDataProxy::Inst();
    for (const ItemType type : {ItemType::ZIYUAN, ItemType::PRODUCT, ItemType::STORAGE}) {
        for (const data::ItemPtr& stack : items.GetItemsByItemType(type)) items.PayItem(stack);
    }
}

void CompleteAllLevels() {
    for (const auto& level : tables::DicManager::Inst().LevelDicTable().DataList()) {
        data::FightDataProxy::Inst().CompleteEcsFight(level.Id, kWorstTime);
    }
}

void CompleteNextLevels(int count) {
    auto& fights = data::FightDataProxy::Inst();
    const auto& levels = tables::DicManager::Inst().LevelDicTable();
    for (int i = 0; i < count; ++i) {
        // The highest completed level is asked for anew in each round, so every win moves the next
        // lookup one row on. After the last row the lookup gives null, and the remaining rounds do
        // nothing.
        if (const auto* next = levels.GetRightLevelDicVo(fights.GetMaxCompleteLevelId())) {
            fights.CompleteEcsFight(next->Id, kWorstTime);
        }
    }
}

void AddLevelDrops(const tables::LevelDicVo& level, int count) {
    // Without drops there is no index to roll, and the lookup below would read outside the vector.
    if (level.DropConfig.empty()) return;
    auto& random = engine::Instance<engine::Random>();
    for (int i = 0; i < count; ++i) {
        // Range leaves out its upper bound, hence the + 1: limits of 2 and 4 become Range(2, 5),
        // which gives 2, 3 or 4.
        const int equipLevel = random.Range(level.MinEquipLvAdd, level.MaxEquipLvAdd + 1);
        const auto& drop = level.DropConfig[random.Range(0, static_cast<int>(level.DropConfig.size()))];
        data::EquipDataProxy::Inst().AddNewEquip(drop.Id, equipLevel);
    }
}

void LogCameraPermission() {
    const bool granted = engine::Application::HasPermission("android.permission.CAMERA");
    frame::LogUtl::Log(std::string("相机权限 ") + (granted ? "True" : "False"));
}

void Release() {
    frame::App::Inst().isDebug = false;
    frame::INotice::SendNotice(frame::NoticeEvent::RELEASE_CHANGE);
}

}  // namespace screens::GmCommands
