#include "data/proxies/GuideDataProxy.h"

#include "data/TreeTechnologies.h"
#include "data/proxies/DataProxyExtension.h"
#include "data/proxies/GeneralDataProxy.h"
#include "data/proxies/ItemDataProxy.h"
#include "data/proxies/TechnologyDataProxy.h"
#include "engine/platform/KeyValueStore.h"
#include "tables/ConfigUtl.h"

namespace data {

namespace NoticeEvent = frame::NoticeEvent;
using tables::ConfigId;
using tables::GuideId;
using tables::ItemID;
using tables::ConfigUtl::GetConfig;

namespace {

constexpr auto kLandStep = GuideId::ID_20101;
constexpr auto kLandGift = ConfigId::ID_17;

constexpr auto kSuppliesStep = GuideId::ID_20103;
constexpr auto kScroll = ItemID::ID_104;
constexpr auto kScrollGift = ConfigId::ID_35;
constexpr auto kCoinGift = ConfigId::ID_36;

constexpr auto kVisitsStep = GuideId::ID_20202;
constexpr auto kVisitsGift = ConfigId::ID_16;

}  // namespace

void GuideDataProxy::Init() {
    guideFile_ = DataProxyExtension::GetFileData<GuideFile>();
}

void GuideDataProxy::Run() {
    GuideId& step = guideFile_->currentGuideId;

    // The tutorial opens the tree, so a player who has studied there and has no stored step has lost it. Begun again,
    // the tutorial would lock the tree, and then wait for a study that may have no level left.
    const bool isStored = !engine::Instance<engine::KeyValueStore>().GetString(GuideFile::kKey).empty();
    if (!isStored && TechnologyDataProxy::Inst().GetUnlockTechnologyVo(TreeTechnologies::kMoreGenerals, 1)) {
        step = kLastStep;
    }

    // The recruit step ends when its result is closed. A game that ended with the result on show must not wait for
    // another recruit: it may have no token left.
    if (step == kRecruitStep && GeneralDataProxy::Inst().GeneralVos().size() > 1) step = kStudyStep;
}

void GuideDataProxy::NextGuide(GuideId guideId) {
    guideFile_->currentGuideId = guideId;
    if (guideId == kLandStep) {
        ItemDataProxy::Inst().AddItem(ItemID::LAND, GetConfig<int>(kLandGift));
    } else if (guideId == kSuppliesStep) {
        ItemDataProxy::Inst().AddItem(kScroll, GetConfig<int>(kScrollGift));
        ItemDataProxy::Inst().AddItem(ItemID::COIN, GetConfig<int>(kCoinGift));
    } else if (guideId == kVisitsStep) {
        GeneralDataProxy::Inst().ClearVisitNum();
        GeneralDataProxy::Inst().AddVisitNum(GetConfig<int>(kVisitsGift));
        SendNotice(NoticeEvent::GENERAL_VISIT_NUM_CHANGE);
    }
    SendNotice(NoticeEvent::GUIDE_CHANGED, guideId);
}

}  // namespace data
