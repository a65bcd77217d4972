/*
 * Builds and keeps up the battle that the frame benchmarks time. The constructor boots a game in a
 * temporary folder, makes a player, starts the first level with its spawner paused, fills the
 * field with units of its own and lets them fight for a while. From then on Step advances the game
 * and heals the units, while the const methods count what is going on. Units are enlisted only
 * into a level already known to be running.
 */
#include "bench/Melee.h"

#include <algorithm>

#include "battle/driver/EcsFightManager.h"
#include "bench/Sizes.h"
#include "data/files/DataFileManager.h"
#include "data/proxies/DataProxyManager.h"
#include "data/proxies/FightDataProxy.h"
#include "data/proxies/GeneralDataProxy.h"
#include "data/proxies/GuideDataProxy.h"
#include "data/proxies/PlayerDataProxy.h"
#include "data/proxies/TechnologyDataProxy.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Stage.h"
#include "frame/Names.h"
#include "frame/notices/NoticeEvent.h"
#include "frame/notices/NoticeManager.h"
#include "screens/fight/UI_EcsFightMain.h"
#include "shell/modules/GameUIManager.h"
#include "tables/DicManager.h"

namespace bench {
namespace {

using battle::EcsFightManager;
using tables::ForceType;

// Five seconds of frames for the boot; the warm-up below takes four.
constexpr int kBootFrames = 300;
constexpr int kWarmUpFrames = 240;
// Halfway between -30 and 70, the limits of z that the crowd benchmark checks.
constexpr float kMiddleOfField = 20;
// Step refills this after each frame, so a unit dies only if it loses all of it within one.
constexpr float kHitPoints = 1e6F;

// Never gives null: a force without a troop of this type ends in an error.
const tables::EcsUnitDicVo* FirstRow(ForceType force, tables::UnitType type) {
    for (const auto* row : tables::DicManager::Inst().EcsUnitDicTable().GetEcsUnitDicVosByForceType(force)) {
        if (row->UnitType == type) return row;
    }
    throw engine::Error("The unit table lacks a troop.");
}

/// A player who has a name and a general, and is past the guide.
void CreatePlayer(bool numbers) {
    data::DataFileManager::Inst().InitData();
    data::DataProxyManager::Inst().InitData();
    data::PlayerDataProxy::Inst().SetPlayerName("Bench");
    data::PlayerDataProxy::Inst().SetPlayerId(1);
    data::GuideDataProxy::Inst().SkipGuide();
    data::FightDataProxy::Inst().SetHitTxtShow(numbers);
    // The first general of the table is visited and then selected, so the table must not be empty.
    const int generalId = tables::DicManager::Inst().GeneralDicTable().DataList().front().Id;
    data::GeneralDataProxy::Inst().VisitGeneral(generalId);
    data::GeneralDataProxy::Inst().SelectFirstGeneral(generalId);
}

/// As the world map does it, so that the battle screen follows.
void StartFirstLevel() {
    const tables::LevelDicVo* level = &tables::DicManager::Inst().LevelDicTable().DataList().front();
    frame::NoticeManager::Inst().SendNotice(frame::NoticeEvent::ECS_LEVEL_CHOOSE_START, level);
    // Read straight after the notice, so the level has to start within SendNotice and not in a
    // later frame.
    if (!EcsFightManager::Inst().isRunning) throw engine::Error("The level did not start.");
    // Keeps the level from adding units of its own to those of Enlist.
    EcsFightManager::Inst().isPauseSpawner = true;
}

void TakeEveryCard() {
    const auto& technologies = tables::DicManager::Inst().TechnologyDicTable();
    for (const auto* card : technologies.GetTechnologyDicVoByType(tables::TechnologyType::DanJu)) {
        data::TechnologyDataProxy::Inst().UpgradeTechnology(card->Id, 1);
    }
}

}  // namespace

// dataFolder_ is declared before game_, so the folder is there when the game locks it, and
// outlives the game. Game::Start, which opens a saved game, is not called: CreatePlayer sets up
// the player instead.
Melee::Melee(int unitCount, bool numbers) : game_({.dataFolder = dataFolder_.Path(), .seed = 1}) {
    // Turns an unhandled error into an exception, so that a broken battle is not timed as if it
    // were whole.
    engine::Instance<engine::Log>().onUnhandledError.Add(
        [](const std::string& message) { throw engine::FatalError(message); });
    CreatePlayer(numbers);
    engine::Instance<engine::Scenes>().Load("Loading");
    // units_ is still empty here, so these steps run the game and heal nobody.
    for (int frame = 0; frame < kBootFrames; ++frame) Step();

    StartFirstLevel();
    TakeEveryCard();
    Enlist(unitCount);
    for (int frame = 0; frame < kWarmUpFrames; ++frame) Step();
}

void Melee::Enlist(int unitCount) {
    constexpr std::array kTroops{battle::troop::kInfantry, battle::troop::kArcher, battle::troop::kCavalry,
                                 battle::troop::kMagician};
    // 500 units make 500 / 70 + 1 = 8 rows, the last of 10 units. Their z runs from 20 + 1.1 * (0
    // - 4) = 15.6 to 20 + 1.1 * (7 - 4) = 23.3, around the middle of the field.
    const int rowCount = unitCount / kRowLength + 1;
    engine::Random random;
    for (int i = 0; i < unitCount; ++i) {
        const int row = i / kRowLength;
        const ForceType force = row % 2 == 0 ? ForceType::Red : ForceType::Blue;
        const engine::Vector3 position{kFirstColumn + kSpacing * (i % kRowLength), 0,
                                       kMiddleOfField + kSpacing * (row - rowCount / 2.0F)};
        // The troop changes from unit to unit and 70 is no multiple of 4, so rows do not all begin
        // alike: row 1 begins with unit 70, and 70 % 4 = 2 is cavalry.
        const auto& unit = units_.emplace_back(
            EcsFightManager::Inst().AddUnit(force, FirstRow(force, kTroops[i % kTroops.size()]), nullptr, position));
        unit->hp = unit->maxHp = kHitPoints;
        unit->attackCd *= random.Value();  // As in a real battle, they do not all strike in the same frame.
    }
}

void Melee::Step() {
    game_.Step(kFrame);
    for (const battle::UnitPtr& unit : units_) {
        // The dead stay dead, so that LivingUnits falls and the benchmark can refuse the run.
        if (unit->IsAlive()) unit->hp = unit->maxHp;
    }
}

int Melee::LivingUnits() const {
    return static_cast<int>(std::ranges::count_if(units_, &battle::EcsUnitVo::IsAlive));
}

int Melee::EngagedUnits() const {
    return static_cast<int>(std::ranges::count_if(units_, &battle::EcsUnitVo::InAttackRange));
}

int Melee::PlayingEffects() const {
    const battle::BattleEffects& effects = EcsFightManager::Inst().effects;
    return static_cast<int>(effects.particalPlayList.size() + effects.bufferFollowPlayList.size() +
                            effects.lineRenderList.size() + effects.trailRenderList.size());
}

int Melee::ShownPops() const {
    const shell::CModule* screen = shell::GameUIManager::Inst().GetModule(frame::ModuleName::EcsFight);
    // Needs the battle screen to be open, as it should be once the level has started.
    const engine::ui::Component& pops = *screen->panel->Cast<screens::fight::UI_EcsFightMain>().popLayer;
    const engine::Rect stage = engine::Instance<engine::ui::Stage>().StageRect();
    return static_cast<int>(std::ranges::count_if(pops.Children(), [&](const engine::ui::Object* pop) {
        // A pop that is displayed but lies wholly outside the stage does not count.
        return pop->IsDisplayed() && !pop->StageRect().Intersection(stage).IsEmpty();
    }));
}

}  // namespace bench
