/*
 * Draws a general at random from a pool of ids that the first visit builds. The pool leaves out
 * the special generals already owned. A visit does not shrink it, so the same general can come
 * again until AddNewGeneral removes a special one.
 */
#include "dormant/GeneralManager_Back.h"

#include <algorithm>

#include "data/proxies/GeneralDataProxy.h"
#include "engine/core/Random.h"
#include "tables/DicManager.h"

namespace dormant {

data::GeneralPtr GeneralManager_Back::VisiterGeneral() {
    if (!generalIdList) FormatGeneralPoolList();
    if (generalIdList->empty()) return nullptr;
    const int drawn = engine::Instance<engine::Random>().Range(0, static_cast<int>(generalIdList->size()));
    auto general = std::make_shared<data::GeneralVo>((*generalIdList)[drawn]);
    general->LoadInit();
    return general;
}

void GeneralManager_Back::AddNewGeneral(const data::GeneralVo& generalVo) {
    // A pool not yet built needs no removal, as building it asks the roster itself.
    if (!generalIdList || generalVo.generalDicVo == nullptr || !generalVo.generalDicVo->IsSpecial) return;
    const auto pooled = std::ranges::find(*generalIdList, generalVo.generalId);
    if (pooled != generalIdList->end()) generalIdList->erase(pooled);
}

void GeneralManager_Back::FormatGeneralPoolList() {
    std::vector<int> pool;
    for (const tables::GeneralDicVo& row : tables::DicManager::Inst().GeneralDicTable().DataList()) {
        if (!row.IsSpecial || !data::GeneralDataProxy::Inst().HasGeneral(row.Id)) pool.push_back(row.Id);
    }
    generalIdList = std::move(pool);
}

}  // namespace dormant
