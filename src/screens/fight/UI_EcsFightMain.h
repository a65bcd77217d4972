#pragma once

#include <vector>

#include "data/values/Reward.h"
#include "frame/panels/Panel.h"
#include "screens/fight/UI_EcsFightMainBase.h"
#include "tables/ids/ForceType.h"
#include "tables/ids/SkillEffectType.h"
#include "tables/ids/TechnologyId.h"

namespace battle {
struct EcsUnitVo;
}
namespace shell {
class UI_ComGeneralChoosePanel;
}
namespace tables {
struct EcsUnitDicVo;
struct LevelDicVo;
}  // namespace tables

namespace screens::fight {

class UI_EcsFightDialog;
class UI_EcsFightGeneralPanel;
class UI_EcsFightRewardPanel;

/// The battle screen: the map and the formation between levels, the heads-up display during one.
///
/// Each group of operations below is defined in the file that its heading names.
class UI_EcsFightMain : public UI_EcsFightMainBase, public frame::Panel {
public:
    enum State { kPrepare, kFighting };  ///< The pages of `c_State`.

    void InitPanel(const std::any& args) override;
    void RegistNotices(bool isRegist) override;
    void RegistListeners(bool isRegist) override;
    void Startup() override;
    void Reset() override;
    void Dispose() override;

    /// Offers to recruit the general of the level's enemy.
    void ShowEcsFightGeneralPanel();
    void UpdatePickupTime();

private:
    using Object = engine::ui::Object;
    using EventContext = engine::ui::EventContext;
    using UnitRows = std::vector<const tables::EcsUnitDicVo*>;

    // UI_EcsFightMain.cpp: into a level and out of it.

    void FollowDriver(bool isFollowing);
    void ChooseLevel(const tables::LevelDicVo* level);
    void StartLevel();
    void Abandon();
    void LevelComplete();
    void ChangeToPrepare();
    void LevelRewardShow(bool isWine, const data::RewardList& rewards, bool isNewRecord);
    void FirstStep();
    void FirstDefendStep();

    // MainHud.cpp

    void TimerRepeat();
    void UpdateGateHp();
    void UpdateTimes();
    void ExpCall();
    void UpdateLevelStep();
    void UpdateBossHp();
    void UpdateSpeedButton();
    void ApplySavedSpeed();
    void ChangeSpeed(const EventContext& context);
    void UpdateTechnologyList();
    void TechnologyChange(tables::TechnologyId /*technologyId*/) { UpdateTechnologyList(); }
    void UpdateTechnology(int index, Object& item);
    void ToggleTechnologyList();
    void UpdateOperatSkill(int index, Object& item);
    void AlertPickUp();
    void SureWatchVideo();
    void WatchVideoComplete(bool hasReward);

    // MainFormation.cpp

    void RenderSlots();
    void UpdateGeneral(int index, Object& item);
    void GeneralUnitSpawner();
    void GeneralUnitChange(int generalId);
    void ChooseGeneral(const EventContext& context);
    void GeneralSelectCall(const data::GeneralPtr& generalVo);

    // MainPops.cpp: what floats over the field.

    void DamageCall(int damage, const battle::EcsUnitVo& defender, tables::SkillEffectType skillEffectType);
    void SkillCall(const battle::EcsUnitVo& ecsUnitVo, tables::TechnologyId skillId);
    void RewardCall(engine::Vector3 position, const data::Reward& reward, float delay);
    /// Where a point of the world shows on this panel.
    [[nodiscard]] engine::Vector2 Project(engine::Vector3 position) const;
    /// Shows a pooled pop at that place for as long as its transition plays, then returns it to the pool, on `shelf`.
    void Float(Object& pop, engine::Vector2 place, engine::ui::Transition& transition, float delay = 0, int shelf = 0);

    // MainDebug.cpp: the developer's controls.

    void InitDebugControls();
    void RegistDebugListeners(bool isRegist);
    void ListSpawnableUnits();
    void UpdateDebugState();
    void ToggleDebug();
    void CopyDebugSwitches();
    [[nodiscard]] int SpawnCount() const;
    void SpawnListedUnit(const EventContext& context);
    void SpawnRandomUnits(const EventContext& context);
    void OpenCardChoice();
    void BeginSkillDrag(EventContext& context);
    void FollowSkillDrag(bool isFollowing);
    void AimSkill(const EventContext& context);
    void DropSkill();

    const tables::LevelDicVo* levelDicVo = nullptr;  ///< On offer, or chosen.
    data::TechnologyList effectTechnologyVos;        ///< The cards taken in this level.
    int formationIndex = -1;                         ///< The slot whose general is being chosen.

    // Each is made on first use and kept.
    engine::Handle<shell::UI_ComGeneralChoosePanel> generalChoosePanel;
    engine::Handle<UI_EcsFightDialog> ecsFightDialog;
    engine::Handle<UI_EcsFightGeneralPanel> ecsFightGeneralPanel;
    engine::Handle<UI_EcsFightRewardPanel> ecsFightRewardPanel;

    bool isShowDebug = false;
    engine::Vector3 hitPoint{0};  ///< Where the test skill falls.
    UnitRows ecsRedUnitDicVos;
    UnitRows ecsBlueUnitDicVos;
};

}  // namespace screens::fight
