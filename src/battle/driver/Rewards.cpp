/*
 * Turns experience and fallen units into rewards. Experience may open the card choice, while
 * DropBoxes lays up to three boxes where a unit stood. PlaceBox lists a box twice: in ecsBoxVos,
 * which the pickup searches, and in waitBirthBoxVos, with the model and colour to show for it. A
 * click takes one box at most, AutoPickupBox takes every box but the buffs, and both move what
 * they take to waitDestoryBoxVos before its content is granted.
 */
#include <algorithm>
#include <utility>

#include "battle/driver/EcsFightManager.h"
#include "battle/records/OtherModels.h"
#include "data/Saturate.h"
#include "data/SoundUtl.h"
#include "data/values/ItemVo.h"
#include "engine/core/Instance.h"
#include "engine/platform/Input.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "frame/Names.h"
#include "frame/notices/NoticeEvent.h"
#include "frame/notices/SystemEvent.h"
#include "tables/DicManager.h"

namespace battle {
namespace {

using engine::Color;

// Measured from the clicked point to the box, in world units.
constexpr float kPickupReach = 5;

constexpr auto kFirstBuff = tables::TechnologyId::ID_606001;

// Channels above 1 glow.
constexpr Color kWhiteGlow{2, 2, 2, 1};
constexpr Color kTokenGlow{3, 0, 0, 1};
constexpr Color kNoTint{0, 0, 0, 0};

// Only qualities 2 to 5 have their own colour; any other number, such as 1 or 6, glows white.
Color GlowOfQuality(int quality) {
    switch (quality) {
        case 2: return {0, 0.5F, 2, 1};
        case 3: return {2, 2, 0, 1};
        case 4: return {3, 0.3F, 0, 1};
        case 5: return {0, 2, 0, 1};
        default: return kWhiteGlow;
    }
}

// Null when the box is of another kind, so a caller can test and use the result in one step.
template <class Kind>
const Kind* As(const EcsBoxVo& box) {
    return dynamic_cast<const Kind*>(&box);
}

}  // namespace

void EcsFightManager::AddExp(int exp) {
    if (!ecsLevelVo) return;
    ecsLevelVo->AddExp(exp);
    CheckCardChoose();
    ExpCall();
}

// SpendThreshold stands last in the condition because it uses the threshold up, so the cheaper
// refusals must come first. One call spends one threshold at most; experience enough for two
// leaves the second to a later call.
void EcsFightManager::CheckCardChoose() {
    // The screen may take frames to open and pause the game; a threshold spent meanwhile would earn no card.
    if (isPauseGame || isCardChoicePending_ || !ecsLevelVo || !ecsLevelVo->SpendThreshold()) return;
    isCardChoicePending_ = true;
    SendNotice(frame::SystemEvent::OPEN_MODULE, frame::ModuleName::CardChoose);
    ExpCall();
}

void EcsFightManager::DropBoxes(const EcsUnitVo& unit) {
    const Vector3 position = unit.OrcaPosition();
    if (unit.rewardVo) {
        auto box = std::make_shared<EcsBoxItemVo>();
        box->rewardItemVo = unit.rewardVo;
        const bool isToken = unit.rewardVo->itemId == tables::ItemID::LINGPAI;
        PlaceBox(std::move(box), position, isToken ? other_model::kChest : other_model::kCoin,
                 isToken ? kTokenGlow : kNoTint);
    }
    if (unit.rewardEquipDicVo != nullptr) {
        auto box = std::make_shared<EcsBoxEquipVo>();
        box->rewardEquipDicVo = unit.rewardEquipDicVo;
        PlaceBox(std::move(box), position, other_model::kChest, GlowOfQuality(unit.rewardEquipDicVo->Quality));
    }
    if (const auto buff = drops.DrawBuff(*ecsLevelVo->levelDicVo)) {
        auto box = std::make_shared<EcsBoxBuffVo>();
        box->technologyId = *buff;
        // The buff models follow each other in the order of the ids: the buff two ids after
        // kFirstBuff gets the model two places after other_model::kFirstBuff.
        const int model = other_model::kFirstBuff + static_cast<int>(*buff) - static_cast<int>(kFirstBuff);
        PlaceBox(std::move(box), position, model, kWhiteGlow);
    }
}

void EcsFightManager::PlaceBox(BoxPtr box, Vector3 position, int modelIndex, Color color) {
    // The key ties the box to its entry in waitBirthBoxVos, so both must carry the same one.
    box->key = boxKey_++;
    box->position = position;
    waitBirthBoxVos.push_back({box->key, modelIndex, position, color});
    ecsBoxVos.push_back(std::move(box));
}

void EcsFightManager::CheckBoxClick(bool skipBoxBuff) {
    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) return;
    const auto hit = engine::CastRay(camera->ScreenToRay(engine::Instance<engine::Input>().PointerPosition()));
    if (hit && hit->object->tag == frame::TagName::GROUND) PickupBoxAt(hit->point, skipBoxBuff);
}

// Takes the first box in list order that is within reach, which need not be the nearest. Squared
// lengths are compared, which spares a root: a box 3 along x and 4 along z from the point gives
// 25, and is just out of reach.
void EcsFightManager::PickupBoxAt(Vector3 point, bool skipBoxBuff) {
    const auto place = std::ranges::find_if(ecsBoxVos, [&](const BoxPtr& box) {
        const Vector3 way = box->position - point;
        return glm::dot(way, way) < kPickupReach * kPickupReach && !(skipBoxBuff && As<EcsBoxBuffVo>(*box) != nullptr);
    });
    if (place == ecsBoxVos.end()) return;
    // A copy of the pointer, not a reference: the erase below invalidates `place`, and the box is
    // still needed after it.
    const BoxPtr box = *place;
    ecsBoxVos.erase(place);
    waitDestoryBoxVos.push_back(box);

    if (const auto* buff = As<EcsBoxBuffVo>(*box)) {
        AddDropBuffer(buff->technologyId);
    } else if (CollectBox(*box)) {
        effects.ShowPartical(frame::ModelName::ParticalCoin, box->position + engine::kUp);
        if (As<EcsBoxItemVo>(*box) != nullptr) data::SoundUtl::Inst().PlayEffect(frame::SoundName::Gold2);
    }
}

void EcsFightManager::AutoPickupBox() {
    const auto isBuff = [](const BoxPtr& box) { return As<EcsBoxBuffVo>(*box) != nullptr; };
    // Moves the buffs to the front and the rest behind them, each group in its old order, so that
    // one cut separates what stays from what is taken.
    const auto firstTaken = std::stable_partition(ecsBoxVos.begin(), ecsBoxVos.end(), isBuff);
    // The taken boxes leave ecsBoxVos before any is collected; the loop walks its own list and
    // does not depend on what the reward calls do to the other.
    const std::vector<BoxPtr> boxes(firstTaken, ecsBoxVos.end());
    ecsBoxVos.erase(firstTaken, ecsBoxVos.end());
    for (const BoxPtr& box : boxes) {
        waitDestoryBoxVos.push_back(box);
        CollectBox(*box);
    }
}

// False means that nothing was granted: the box holds a buff, or equipment whose id has no row in
// the table. PickupBoxAt then shows no coin effect, though the box is already gone from the field.
bool EcsFightManager::CollectBox(const EcsBoxVo& box) {
    if (const auto* item = As<EcsBoxItemVo>(box)) {
        RewardCall(box.position, item->rewardItemVo, 0);
        AddFightItemReward(item->rewardItemVo);
        return true;
    }
    const auto* equip = As<EcsBoxEquipVo>(box);
    if (equip == nullptr) return false;
    const auto* row = tables::DicManager::Inst().EquipDicTable().GetEquipDicVoByEquipId(equip->rewardEquipDicVo->Id);
    if (row == nullptr) return false;
    RewardCall(box.position, row, 0);
    AddFightEquipReward(row);
    return true;
}

// Keeps one entry for each item id: boxes with 10 and 5 of the same item leave a single entry of
// 15. The first box's own object becomes the entry, and later amounts are added into it.
void EcsFightManager::AddFightItemReward(const data::ItemPtr& itemVo) {
    const auto same = std::ranges::find(fightItemReawrds, itemVo->itemId, &data::ItemVo::itemId);
    if (same == fightItemReawrds.end()) {
        fightItemReawrds.push_back(itemVo);
    } else {
        (*same)->num = data::SaturatingAdd((*same)->num, itemVo->num);
    }
}

}  // namespace battle
