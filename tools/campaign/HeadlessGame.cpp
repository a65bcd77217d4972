/*
 * Sets the game up as far as the battlefield and then advances it one frame per call. The
 * constructor's order matters: the package is mounted and the behaviours registered before data is
 * initialised, the role is created from that data, and the fight scene comes last. An unhandled
 * error does not surface where it happens; the log's handler stores it and Step throws it when the
 * frame is done.
 */
#include "campaign/HeadlessGame.h"

#include "battle/driver/BattleFormation.h"
#include "battle/driver/EcsFightManager.h"
#include "battle/mirror/BattleBehaviours.h"
#include "data/Neighbours.h"
#include "data/files/DataFileManager.h"
#include "data/proxies/DataProxyManager.h"
#include "data/proxies/GeneralDataProxy.h"
#include "engine/assets/AssetPackage.h"
#include "engine/core/Error.h"
#include "engine/core/Instance.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/render/RenderBehaviours.h"
#include "engine/scene/Scenes.h"
#include "frame/App.h"
#include "frame/FrameBehaviours.h"
#include "frame/Names.h"
#include "tables/DicManager.h"

namespace campaign {

namespace {

void CreateRole(int generalId) {
    const tables::GeneralDicVo* general = tables::DicManager::Inst().GeneralDicTable().GetGenralDicById(generalId);
    // Checked before the proxy is touched, so a bad id adds no general.
    if (general == nullptr || !general->FirstGeneral) throw engine::Error("General {} is no first choice.", generalId);
    data::GeneralDataProxy::Inst().VisitGeneral(generalId);
    data::GeneralDataProxy::Inst().SelectFirstGeneral(generalId);
}

}  // namespace

HeadlessGame::HeadlessGame(std::uint64_t seed, int firstGeneral) {
    auto& log = engine::Instance<engine::Log>();
    log.sink = [](engine::LogLevel level, std::string_view line) {
        if (level != engine::LogLevel::Info) engine::Log::Print(level, line);
    };
    log.onUnhandledError.Add([this](const std::string& message) { error_ = message; });
    // Seeded before the setup below can draw a number, so that a seed covers the whole run.
    engine::Instance<engine::Random>().Seed(seed);
    engine::Instance<engine::AssetPackage>().Mount(engine::Application::DefaultPackageFolder());

    engine::RegisterRenderBehaviours();
    frame::RegisterFrameBehaviours();
    battle::RegisterBattleBehaviours();
    data::Neighbours::Inst().formation = std::make_shared<battle::BattleFormation>();
    data::DataFileManager::Inst().InitData();
    data::DataProxyManager::Inst().InitData();
    CreateRole(firstGeneral);

    engine::Instance<engine::Scenes>().Load(frame::SceneName::EcsFight);
    battle::EcsFightManager::Inst().Init();
    frame::App::Inst().inited = true;
}

void HeadlessGame::Step() {
    runtime_.Step(kFrameSeconds);
    // error_ is never cleared, so every later Step throws again; of several errors in a frame the
    // last is kept.
    if (error_) throw engine::Error(*error_);
}

}  // namespace campaign
