/*
 * Fights a battle frame by frame in the player's place. The game reports through two notices that
 * the constructor registers for: their handlers note an offered card or the result, and the
 * result's handler also credits the rewards. Fight looks at those notes after each frame, chooses
 * cards, taps now and then and records the outcome, until a result ends the loop. One commander
 * serves many battles in turn, so Fight clears the old result before it starts.
 */
#include "campaign/Commander.h"

#include <algorithm>

#include "battle/cards/CardDeal.h"
#include "battle/driver/EcsFightManager.h"
#include "campaign/Judgement.h"
#include "data/proxies/EquipDataProxy.h"
#include "data/proxies/ItemDataProxy.h"
#include "data/proxies/TechnologyDataProxy.h"
#include "engine/core/Error.h"
#include "engine/core/Instance.h"
#include "engine/core/Random.h"
#include "frame/Names.h"
#include "frame/notices/INotice.h"
#include "frame/notices/NoticeEvent.h"
#include "frame/notices/SystemEvent.h"
#include "tables/DicManager.h"

namespace campaign {

namespace {

using battle::EcsFightManager;

constexpr int kFramesPerTap = 20;
constexpr int kFramesOnTheMap = 60;  ///< Time for the fallen to leave the field.
// 54,000 frames, or 30 minutes at HeadlessGame::kFrameSeconds; beyond that Fight throws.
constexpr int kMostFrames = 30 * 60 * 30;
constexpr std::ptrdiff_t kFightersWorthAnOrder = 6;

void ChooseCard(EcsFightManager& fight) {
    fight.PauseGame(true);
    const battle::Cards hand = battle::DealCards(battle::EligibleCards());
    // An empty hand upgrades nothing, but the game must still be resumed and CheckCardChoose
    // called.
    if (!hand.empty()) {
        const auto* best = std::ranges::max(hand, {}, [](const auto* card) { return WorthOf(*card); });
        data::TechnologyDataProxy::Inst().UpgradeTechnology(best->Id, 1);
    }
    fight.PauseGame(false);
    fight.CheckCardChoose();
}

/// Gives one order that is ready and not in force already, once the armies have met.
bool GiveOrder(EcsFightManager& fight) {
    const auto isFighting = [](const battle::UnitPtr& unit) { return unit->IsAlive() && unit->InAttackRange(); };
    // With fewer than six red units in attack range no order is given, which leaves the tap free
    // for a box.
    if (std::ranges::count_if(fight.redUnitVos, isFighting) < kFightersWorthAnOrder) return false;
    for (const battle::OperatSkillPtr& order : fight.operatSkills) {
        const auto effect =
            tables::DicManager::Inst().TechnologyDicTable()[order->technologyLevelDicVo->TechnologyId].EffectType;
        if (order->CanRelease() &&
            std::ranges::count(fight.dropBufferVos, effect, &battle::DropBufferVo::skillEffectType) == 0) {
            fight.ReleaseSkill(*order);
            return true;
        }
    }
    return false;
}

/// One tap of one finger.
void Tap(EcsFightManager& fight) {
    if (!GiveOrder(fight) && !fight.ecsBoxVos.empty()) fight.PickupBoxAt(fight.ecsBoxVos.front()->position, false);
}

void Observe(const EcsFightManager& fight, Outcome& outcome) {
    const auto alive = static_cast<int>(fight.redAliveUnitVos.size() + fight.blueAliveUnitVos.size());
    outcome.peakUnits = std::max(outcome.peakUnits, alive);
    outcome.seconds = fight.ecsLevelVo->runTime;
    // Negative health counts as 0, and while there is no gate unit the last share stays.
    if (const auto& gate = fight.redGateUnitVo) outcome.gateLeft = std::max(gate->hp, 0.0F) / gate->maxHp;
}

void GrantPiece(const tables::EquipDicVo& piece, const tables::LevelDicVo& level) {
    const int pieceLevel = engine::Instance<engine::Random>().Range(level.MinEquipLvAdd, level.MaxEquipLvAdd + 1);
    data::EquipDataProxy::Inst().AddNewEquip(piece.Id, pieceLevel);
}

}  // namespace

Commander::Commander(HeadlessGame& game) : game_(game) {
    using frame::NoticeExtension;
    NoticeExtension::RegistNotice(true, frame::SystemEvent::OPEN_MODULE, this, &Commander::OnOpenModule);
    NoticeExtension::RegistNotice(true, frame::NoticeEvent::ECS_LEVEL_REWARD_SHOW, this, &Commander::OnResult);
}

Outcome Commander::Fight(const tables::LevelDicVo& level) {
    EcsFightManager& fight = EcsFightManager::Inst();
    Outcome outcome;
    // Must come before StartLevel: a result left from the last battle would end the loop at once.
    isWon_.reset();
    fight.StartLevel(level, true);
    for (int frame = 1; !isWon_; ++frame) {
        if (frame > kMostFrames) throw engine::Error("Level {} does not end.", level.Id);
        // The flag is cleared before the card is chosen, so an offer made during the choice is not
        // lost but goes round the loop again.
        game_.Step();
        while (std::exchange(isCardOffered_, false)) ChooseCard(fight);
        if (frame % kFramesPerTap == 0) Tap(fight);
        Observe(fight, outcome);
    }
    // These frames are not observed, so their units and time do not enter the outcome.
    for (int frame = 0; frame < kFramesOnTheMap; ++frame) game_.Step();
    outcome.isWon = *isWon_;
    return outcome;
}

void Commander::OnOpenModule(const std::string& name) {
    // Keeps an earlier offer when another module opens in the same frame.
    isCardOffered_ = isCardOffered_ || name == frame::ModuleName::CardChoose;
}

void Commander::OnResult(bool isWon, const data::RewardList& rewards, bool /*isNewRecord*/) {
    isWon_ = isWon;
    const EcsFightManager& fight = EcsFightManager::Inst();
    const tables::LevelDicVo& level = *fight.ecsLevelVo->levelDicVo;
    for (const data::Reward& reward : rewards) {
        if (const auto* item = std::get_if<data::ItemPtr>(&reward)) data::ItemDataProxy::Inst().AddItem(*item);
        if (const auto* piece = std::get_if<const tables::EquipDicVo*>(&reward)) GrantPiece(**piece, level);
    }
    // Loot gathered in the battle is credited too, whatever the result.
    data::ItemDataProxy::Inst().AddItems(fight.fightItemReawrds);
    for (const tables::EquipDicVo* piece : fight.fightEquipRewards) GrantPiece(*piece, level);
}

}  // namespace campaign
