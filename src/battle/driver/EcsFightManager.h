#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "battle/combat/BattleEffects.h"
#include "battle/driver/DropTables.h"
#include "battle/driver/EcsFightGridContainer.h"
#include "battle/driver/UnitIndex.h"
#include "battle/numbers/EcsFightCalculate.h"
#include "battle/records/EcsBoxVo.h"
#include "battle/records/EcsGeneralVo.h"
#include "battle/records/EcsLevelVo.h"
#include "battle/records/EcsUnitVo.h"
#include "battle/records/EffectVo.h"
#include "battle/records/HandOver.h"
#include "battle/records/OperatSkillVo.h"
#include "data/values/Reward.h"
#include "engine/core/Callback.h"
#include "frame/MonoSingleton.h"

namespace tables {
struct TechnologyDicVo;
}

namespace battle {

/// The battle driver: it owns the records of both forces and plays one level at a time by the rules, a step in every
/// frame. It draws nothing; the entity systems mirror it from the hand-over lists. Main thread only, but for the
/// lookups by key.
///
/// Each group of operations below is defined in the file that its heading names.
class EcsFightManager : public frame::MonoSingleton<EcsFightManager> {
public:
    using Vector3 = engine::Vector3;
    using SkillRow = tables::TechnologyLevelDicVo;

    ~EcsFightManager() override;

    // The field.

    /// (Least x, least z, greatest x, greatest z).
    static constexpr engine::Vector4 activeRect{-50, -20, 30, 60};
    /// Where each formation slot's soldiers appear, and where a general's own unit does.
    static constexpr std::array<Vector3, 5> redUnitBirthPos{
        {{-40, 0, -20}, {-25, 0, -20}, {-10, 0, -20}, {5, 0, -20}, {20, 0, -20}}};
    static constexpr std::array<Vector3, 4> redGeneralBirthPos{
        {{-9, 10, -40}, {9, 10, -40}, {17, 10, -40}, {-17, 10, -40}}};

    std::vector<std::vector<engine::Vector2>> obstacles;  ///< Outlines inside the field; no level has any.
    EcsFightGridContainer gridContainer{activeRect};
    EcsFightCalculate calculate;
    DropTables drops;
    BattleEffects effects;

    // The level.

    bool isRunning = false;
    bool isPauseGame = false;                ///< By the card choice.
    bool hasRewardBox = false;               ///< Dying blue units leave boxes.
    bool redAutoSpawner = false;             ///< The slots spawn.
    std::shared_ptr<EcsLevelVo> ecsLevelVo;  ///< Null before the first level; an ended one stays until the next.

    /// Every unit of a force, the dying included, oldest first. That order decides ties and random picks.
    std::vector<UnitPtr> redUnitVos;
    std::vector<UnitPtr> blueUnitVos;
    /// Those that lived when the last step began.
    std::vector<EcsUnitVo*> redAliveUnitVos;
    std::vector<EcsUnitVo*> blueAliveUnitVos;
    UnitPtr redGateUnitVo;  ///< Null outside a level.
    UnitPtr bossUnitVo;     ///< The last boss that appeared.

    std::vector<EcsGeneralPtr> ecsGeneralVos;  ///< The formation's slots.
    std::vector<OperatSkillPtr> operatSkills;
    std::vector<BoxPtr> ecsBoxVos;

    std::vector<DropBufferVo> dropBufferVos;  ///< The field buffs in force, at most one of each kind.
    bool buffIsAvoidHit = false;
    int buffAttSpeedAdd = 0;  ///< Percent.
    int buffAttackAdd = 0;    ///< Added to the base attack.

    std::vector<HitActiveVo> hitActiveList;               ///< Attacks in their wind-up.
    std::vector<std::unique_ptr<EffectVo>> effectVos;     ///< Released, to be shown in the next step.
    std::vector<std::unique_ptr<EffectVo>> effectHitVos;  ///< Shown, and waiting to land.
    std::vector<EcsAreaHitVo> areaHitVos;
    std::vector<Vector3> explosionVos;  ///< Where deaths ended since the last step.

    // For the screens.

    data::ItemList fightItemReawrds;  ///< Picked up in this level, one entry for each item.
    std::vector<const tables::EquipDicVo*> fightEquipRewards;
    tables::LanID unlockLanId{};  ///< The tip of a first clear, until the result panel takes it.

    /// A box was picked up: where, what was in it, and a delay for showing it.
    engine::Event<Vector3, const data::Reward&, float> RewardCall;
    /// Hit points lost (negative when healed), by whom, and of what kind the report is.
    engine::Event<int, const EcsUnitVo&, tables::SkillEffectType> DamageCall;
    engine::Event<const EcsUnitVo&, tables::TechnologyId> SkillCall;
    /// The level's experience or its threshold has changed.
    engine::Event<> ExpCall;

    // The developer's switches.
    bool isPauseSpawner = false;
    bool isShowRvoDebug = false;
    bool isAutoSelectTechnology = false;  ///< The card choice takes its first card by itself.

    // For the entity systems, which empty these lists.

    std::vector<EcsBirthUnitVo> waitBirthUnitVos;
    std::vector<EcsFlyUnitVo> waitBirthArrow;
    std::vector<EcsBirthBoxVo> waitBirthBoxVos;
    std::vector<BoxPtr> waitDestoryBoxVos;
    std::vector<UnitPtr> waitPlayAttackAniUnit;
    std::vector<EcsHitUnitVo> hitUnitVos;
    std::vector<EcsHitUnitVo> hitDeathVos;

    // driver/EcsFightManager.cpp: the frame.

    /// Sets the time scale.
    void SpeedGame(int speed);
    /// Stops time, or goes on at the saved battle speed. Going on also marks the end of a card choice.
    void PauseGame(bool isPause);
    /// Ends every running particle and line.
    void Clear() { effects.Clear(); }

    // driver/Level.cpp: a level begins, and ends once.

    /// `removeTechnology` forgets the cards of the last level.
    void StartLevel(const tables::LevelDicVo& levelDicVo, bool removeTechnology);
    /// Wins the running level; `CompleteFight` follows two seconds later.
    void CompleteLevel();
    /// Clears the field of a level that was won, records it, announces the rewards and saves.
    void CompleteFight();
    /// Loses the running level; `isAbadon` when the player gave up.
    void LevelFailed(bool isAbadon);
    /// Kills every unit and drops the boxes, the gate and every attack under way.
    void ClearFight();
    void SkipToBoss();
    /// Kills every soldier of both forces.
    void AllDead();

    // driver/Spawning.cpp

    void AutoSpawnUnit();
    /// A burst of the current wave, in a row along the far edge.
    void SpawnStepUnit(const std::vector<tables::UnitId>& unitIds);
    /// Makes a soldier and asks for its entity. Without a row it logs an error and returns null.
    UnitPtr AddUnit(tables::ForceType forceType, const tables::EcsUnitDicVo* ecsUnitDicVo,
                    const data::GeneralPtr& generalVo, Vector3 birthPosition);
    /// The same, somewhere on its force's own edge of the field.
    UnitPtr AddUnit(tables::ForceType forceType, const tables::EcsUnitDicVo* ecsUnitDicVo,
                    const data::GeneralPtr& generalVo);
    /// That many, of random kinds of that force.
    void AddUnit(tables::ForceType forceType, int num, const data::GeneralPtr& generalVo);
    void SpawnRedGeneral(const EcsGeneralVo& ecsGeneralVo, int index);
    /// Every slot's full number at once, spread over the width of the field.
    void SpawnAllRedUnit();

    // driver/Units.cpp: finding, steering and removing units.

    /// These take constant time and give null once the unit is removed. Jobs may call them between two steps.
    [[nodiscard]] EcsUnitVo* GetEcsUnitVoByKey(int key) const;
    [[nodiscard]] EcsUnitVo* GetEcsUnitVoByKey(tables::ForceType forceType, int key) const {
        EcsUnitVo* unit = unitIndex_.Find(key);
        return unit != nullptr && unit->IsRed() == (forceType == tables::ForceType::Red) ? unit : nullptr;
    }
    /// The soldiers of both forces, the dying included.
    [[nodiscard]] int GetUnitTotalNums() const { return unitIndex_.Count(); }
    [[nodiscard]] EcsUnitVo* GetRandomEnemyUnitVo(const EcsUnitVo& selfUnitVo) const;
    void SearchEnemyTarget(const std::vector<EcsUnitVo*>& ecsUnitVos, float durTime);
    static void UpdateUnitsSpeed(const std::vector<UnitPtr>& ecsUnitVos);
    /// A unit's death has played out. The record itself stays in its list, marked, until the next step.
    void RemoveUnit(tables::ForceType forceType, int key);
    /// Asks for the explosion that ends a death.
    void UnitDeadth(Vector3 deathPosition) { explosionVos.push_back(deathPosition); }

    // driver/Formation.cpp

    /// Builds the slots from the saved formation.
    void Init();
    /// True also for an index that is no slot.
    [[nodiscard]] bool HasGeneralInFormationByIndex(int index) const;
    /// Null empties the slot. The soldiers of the general who stood there die.
    void ChangeFormationGeneral(int index, const data::GeneralPtr& generalVo);
    /// Lends the general the first empty slot, unsaved, and spawns the general's own unit.
    void AddGeneralToFight(const data::GeneralPtr& generalVo);
    void RemoveGeneralUnitById(int generalId);
    [[nodiscard]] EcsGeneralPtr GetGeneralVoByIndex(int index) const;
    [[nodiscard]] int GetGeneralInFormationNums() const;
    [[nodiscard]] int GetFightGeneralNums() const { return GetGeneralInFormationNums(); }
    [[nodiscard]] bool IsGenralInFight(int generalId) const { return SlotOf(generalId) != nullptr; }
    [[nodiscard]] bool IsGenralInHook(int generalId) const;
    [[nodiscard]] bool IsGeneralFree(int generalId) const;
    [[nodiscard]] data::GeneralList GetFreeGenerals() const;
    /// The general's living soldiers.
    [[nodiscard]] int GetGeneralUnitNum(int generalId) const;
    void UpdateEcsGeneralUnitNum(int generalId);
    void UpdateEcsGeneralUnitNum(EcsGeneralVo* ecsGeneralVo) const;
    /// Sets every slot's count to its soldiers, the dying included.
    void UpdateGeneralUnitNum();

    // driver/Rewards.cpp: experience and boxes.

    void AddExp(int exp);
    /// Asks for the card choice when the experience covers the next threshold and none is asked for or shown.
    void CheckCardChoose();
    /// Takes the first box near the point of the ground under the pointer.
    void CheckBoxClick(bool skipBoxBuff);
    /// Takes the first box near that point.
    void PickupBoxAt(Vector3 point, bool skipBoxBuff);
    /// Takes every box but the buffs.
    void AutoPickupBox();
    void AddFightItemReward(const data::ItemPtr& itemVo);
    void AddFightEquipReward(const tables::EquipDicVo* equipDicVo) { fightEquipRewards.push_back(equipDicVo); }
    static void CalculateLevelDropData(const std::vector<tables::EquipDrop>& equipDrops,
                                       std::vector<int>& equipDropRateList,
                                       std::vector<tables::EquipDrop>& equipDropConfigList, int& totalEquipWeight) {
        DropTables::CalculateLevelDropData(equipDrops, equipDropRateList, equipDropConfigList, totalEquipWeight);
    }

    // combat/Attacks.cpp: cooldown, wind-up, release.

    /// Blue, then red.
    void CheckAttack();
    void CheckAttack(const std::vector<UnitPtr>& ecsUnitVos);
    void ResetAttackCd(EcsUnitVo& ecsUnitVo) const;
    void CountDownHitDelayTime();
    /// The attack is lost if either side died or the attacker turned to another during the wind-up.
    void UnitTryAttack(const UnitPtr& attacker, const UnitPtr& defender);
    void DoAttack(const UnitPtr& attacker, const UnitPtr& defender, Vector3 startPos, Vector3 endPos);
    void DoSkill(const UnitPtr& attacker, const UnitPtr& defender, Vector3 startPos, Vector3 endPos,
                 const SkillRow& technologyLevelDicVo);
    /// Each channel allows five sounds at once, and after that two a second.
    void PlayEffectSound(EffectType effectType, std::string_view soundName);
    /// Passes a changed technology on to the red units of a type.
    void UpdateUnitAttackRange(tables::UnitType unitType);
    void UpdateUnitAttackNum(tables::UnitType unitType);

    // combat/Launch.cpp: what a released attack shows, and whom it will hit.

    [[nodiscard]] std::unique_ptr<EffectVo> GetEffectVo();
    void AddEffectVo(const UnitPtr& attacker, const UnitPtr& defender, Vector3 startPos, Vector3 endPos,
                     const SkillRow* technologyLevelDicVo);
    void UpdateEffectShow();
    /// Melee, ranged and skill. Each returns the seconds until the hit lands.
    float ShowJinZhanAttackEffect(EffectVo& effectVo);
    float ShowYuanChengAttackEffect(EffectVo& effectVo);
    float ShowSkillEffect(EffectVo& effectVo);
    void AddEffectHitVo(std::unique_ptr<EffectVo> effectVo, float hitDelayTime);
    void ShowTrailRender(const std::string& trailName, Vector3 startPos, Vector3 halfPos, Vector3 endPos,
                         float durTime) {
        effects.ShowTrailRender(trailName, startPos, halfPos, endPos, durTime);
    }

    // combat/Delivery.cpp

    /// Lands the attacks whose time has come.
    void CalculateHits();

    // combat/Damage.cpp

    /// Gives the unit its full hit points if `isInit`.
    void UpdateHp(EcsUnitVo& ecsUnitVo, bool isInit) const;
    [[nodiscard]] float GetUnitNormalAttack(const EcsUnitVo& attacker) const;
    /// Resolves one hit, from the miss to the special hits. The row is the skill that carries it, if any.
    void DamageUnit(EcsUnitVo& attacker, EcsUnitVo* defender, const SkillRow* technologyLevelDicVo);
    /// Takes hit points, at least 1, from a living unit and reports it. A heal passes a negative amount.
    void DamageUnit(float hit, EcsUnitVo* defender, tables::SkillEffectType skillEffectType);

    // combat/UnitBuffs.cpp

    /// A buff of a kind that the unit has only gets the new period, and starts again if `needRestart`.
    void AddBuffer(EcsUnitVo& ecsUnitVo, float gapTime, int effectNum, float bufferValue,
                   tables::SkillEffectType skillEffectType, bool needRestart);
    /// Lets time pass for the buffs of all living units and for the field buffs.
    void CalculateBuffers();
    void DoBufferTick(EcsUnitVo& ecsUnitVo, float deltaTime);
    void ActivateBuffer(EcsUnitVo& ecsUnitVo, const EcsBufferVo& ecsBufferVo);
    void EffectBuffer(EcsUnitVo& ecsUnitVo, const EcsBufferVo& ecsBufferVo);
    /// Ends what the buffs of a removed unit show and do.
    void RemoveBuffer(EcsUnitVo& ecsUnitVo);

    // combat/FieldBuffs.cpp

    /// Starts the buff of a box, at the highest level that the player has unlocked.
    void AddDropBuffer(tables::TechnologyId technologyId);
    /// Starts a field buff, or its time anew.
    void UpdateBuff(const tables::TechnologyDicVo& technologyDicVo, const SkillRow& technologyLevelDicVo);
    void AddDropBufferToEcsUnit(DropBufferVo dropBufferVo);
    void RemoveDropBufferFromRedEcsUnit(tables::SkillEffectType skillEffectType);

    // combat/AreaHits.cpp

    void AddAreaHit(Vector3 position, float gapTime, int effectNum, float effectValue,
                    const SkillRow* technologyLevelDicVo);
    void CalculateAreaHits();
    void ActivateAreaHit(const EcsAreaHitVo& ecsAreaHitVo);
    void EffectAreaHit(const EcsAreaHitVo& ecsAreaHitVo);

    // combat/OperatSkills.cpp: what the player releases by hand.

    void InitOperatSkills();
    /// Starts the skill's field buff and its cooldown. Whether it is ready is for the caller to ask.
    void ReleaseSkill(OperatSkillVo& operatSkillVo);
    /// Casts a skill at a point of the ground.
    void ActionSkill(Vector3 startPos, const SkillRow* technologyLevelDicVo);
    void PreviewSkillArea(Vector3 position) { effects.PreviewSkillArea(position); }
    void HideSkillArea() { effects.HideSkillArea(); }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    static constexpr int kEveryone = 999;  ///< As the limit of a search that should find all.

    void CheckPointer(float delta);
    void CoolSounds(float delta);
    void StepLevel(float delta, float realDelta);
    void CheckLevelEnd();

    void RaiseGate(const tables::LevelDicVo& levelDicVo);
    [[nodiscard]] data::RewardList FirstClearRewards();

    void SpawnWave(float delta);
    void SpawnFromSlots(float delta);
    void AnnounceNewStep();

    [[nodiscard]] EcsUnitVo* ChooseTarget(const EcsUnitVo& unit);
    /// Drops the removed units from the lists, in one pass for all of them.
    void SweepRemovedUnits();
    void ListLivingUnits();

    [[nodiscard]] EcsGeneralVo* SlotOf(int generalId) const;
    void RecountAfterRemoval(int generalId);

    void DropBoxes(const EcsUnitVo& unit);
    void PlaceBox(BoxPtr box, Vector3 position, int modelIndex, engine::Color color);
    /// Adds the item or equipment in a box to the level's rewards; false when there is none.
    bool CollectBox(const EcsBoxVo& box);

    void StartAttacks(const UnitPtr& unit);
    /// At most that many living enemies of `unit` around a point. Good until the next search.
    [[nodiscard]] std::span<EcsUnitVo* const> EnemiesNear(const EcsUnitVo& unit, Vector3 centre, float range,
                                                          int limit);
    [[nodiscard]] std::span<EcsUnitVo* const> EnemiesInReach(const EcsUnitVo& unit, int limit);
    void ShowLightning(const EffectVo& effectVo, float heightAtVictims);

    void Deliver(const EffectVo& effectVo);
    void DeliverStrikes(const EffectVo& effectVo);
    void DeliverSkill(const EffectVo& effectVo);
    void Explode(const EffectVo& effectVo, float radius, const SkillRow* skill);
    void HurtBlueAround(Vector3 centre, float radius, float damage);

    void InflictStatus(const EcsUnitVo& attacker, EcsUnitVo& defender, float damage);
    /// Returns the damage as the special hits leave it.
    [[nodiscard]] float ApplySpecialHits(const EcsUnitVo& attacker, EcsUnitVo& defender, float damage);

    void Heal(EcsUnitVo& unit, float percent);
    /// Undoes what a buff shows and does; taking it out of the list is left to the caller.
    void EndBuffer(EcsUnitVo& unit, const EcsBufferVo& buffer);
    void TickFieldBuffs(float delta);
    void SetFieldValue(tables::SkillEffectType kind, bool isOn, int value);

    // The next key of each kind.
    int unitKey_ = 1;
    int boxKey_ = 1;
    int bufferKey_ = 1;
    int areaHitKey_ = 1;

    UnitIndex unitIndex_;
    bool hasRemovedUnits_ = false;
    std::vector<int> recountedGenerals_;  ///< Since the last step.
    int firstKeyOfLevel_ = 0;             ///< Units with lower keys are left over from an earlier level.

    bool isWonAndWaiting_ = false;  ///< Between `CompleteLevel` and `CompleteFight`.
    bool isCardChoicePending_ = false;

    float clickCheckGap_ = 0;
    float soundGap_ = 0;
    int attSoundNum_ = 0;  ///< Recent sounds on the channel `Hit`.
    int hitSoundNum_ = 0;  ///< And on `Arrow`.

    // Storage that is kept from frame to frame.
    std::vector<HitActiveVo> tmpHitActiveList_;
    std::vector<std::unique_ptr<EffectVo>> tmpEffectHitVos_;
    std::vector<std::unique_ptr<EffectVo>> poolEffectVo_;
    std::vector<Vector3> linePoints_;
};

}  // namespace battle
