/*
 * Brings the data proxies up in two passes. Registration calls Init on each in the order written,
 * and Run starts only after the last of them, so a Run may read any other proxy's document while
 * an Init may not count on the later ones. Reload repeats both passes.
 */
#include "data/proxies/DataProxyManager.h"

#include "data/proxies/AchievementDataProxy.h"
#include "data/proxies/EquipDataProxy.h"
#include "data/proxies/FightDataProxy.h"
#include "data/proxies/GeneralDataProxy.h"
#include "data/proxies/GuideDataProxy.h"
#include "data/proxies/ItemDataProxy.h"
#include "data/proxies/PlayerDataProxy.h"
#include "data/proxies/TechnologyDataProxy.h"
#include "data/proxies/TimeDataProxy.h"

namespace data {

void DataProxyManager::InitData() {
    if (isInit_) return;
    // Set before the work, so a call made from within an Init or Run returns at once.
    isInit_ = true;
    Regist(PlayerDataProxy::Inst());
    Regist(GeneralDataProxy::Inst());
    Regist(GuideDataProxy::Inst());
    Regist(FightDataProxy::Inst());
    Regist(ItemDataProxy::Inst());
    Regist(TimeDataProxy::Inst());
    Regist(EquipDataProxy::Inst());
    Regist(TechnologyDataProxy::Inst());
    Regist(AchievementDataProxy::Inst());
    RunAll();
}

void DataProxyManager::Reload() {
    for (IDataProxy* proxy : dataProxyDic_.Snapshot()) proxy->Init();
    RunAll();
}

void DataProxyManager::RunAll() {
    for (IDataProxy* proxy : dataProxyDic_.Snapshot()) proxy->Run();
}

}  // namespace data
