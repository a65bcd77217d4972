#pragma once

#include <deque>
#include <string>
#include <vector>

#include "battle/driver/EcsFightManager.h"
#include "frame/notices/INotice.h"
#include "support/RuntimeTest.h"

namespace battle {

using engine::Vector3;
using tables::ForceType;

/// A booted game with no screens and small tables of its own, whatever the balance of the real ones.
///
/// - Units: 1101, 1201, 1301 and 1401 are the red troops; 2001 to 2004 the blue ones and 2005 a boss.
/// - Generals 1 to 4 lead three soldiers of the troop of their number. General 1 has the attack buff as a skill to
///   release, every 30 seconds.
/// - Every technology has the levels 1, 5, 10, 20, 50, 100 and 100000, worth just that, and a second value of 3.
/// - Equipment 11, 12, 13 and 15 are weapons of the qualities 1, 2, 3 and 5; 21 is a plain coat.
/// - The level has a gate of 100, a boss time of 60 seconds and card choices at 100 and 150 experience.
///
/// There are no models, so a unit is removed a few frames after it dies.
class FightTest : public test::RuntimeTest {
protected:
    struct Report {
        int damage = 0;
        int key = 0;
        tables::SkillEffectType kind{};

        bool operator==(const Report&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Report& report) {
            return out << report.damage << " to unit " << report.key << " of kind " << static_cast<int>(report.kind);
        }
    };

    /// Starts the game afresh, with these wave rows for the level.
    void Boot(const std::string& waves);
    /// The same, and starts the level.
    void Play(const std::string& waves);
    /// Starts a level whose first wave never comes, for units placed by hand.
    void Skirmish();

    static EcsFightManager& Fight() { return EcsFightManager::Inst(); }
    /// Gives the player a card, or an unlock of the tree, of that value.
    static void Hold(int technologyId, int value);
    static void Unlock(int technologyId, int value);
    static data::GeneralPtr Recruit(int generalId);

    /// A row for a unit that stands still and neither misses nor hits critically: 1000 hit points, 10 attack, reach 20
    /// and, unless changed, so long an interval that it never attacks by itself.
    tables::EcsUnitDicVo& Kind(tables::UnitType type = troop::kInfantry, tables::AttackId attack = attack_kind::kMelee);
    static UnitPtr Red(const tables::EcsUnitDicVo& row, float x = 0, float z = 0);
    static UnitPtr Blue(const tables::EcsUnitDicVo& row, float x = 0, float z = 2);
    const tables::TechnologyLevelDicVo& Skill(tables::TechnologyId id, int value, int value2 = 0);
    /// Lets the unit strike now, at the target that it has found.
    static void Release(const UnitPtr& unit) { Fight().UnitTryAttack(unit, unit->targetUnitVo); }

    /// Runs frames until `done`, and fails if that takes longer than `seconds`.
    void RunUntil(const std::function<bool()>& done, float seconds = 120);
    [[nodiscard]] int Heard(std::string_view notice) const;

    tables::LevelDicVo level;
    std::vector<Report> reports;       ///< All that `DamageCall` told.
    std::vector<std::string> notices;  ///< The battle's, in order; the result as "won", "record" or "lost".
    data::RewardList lastRewards;

private:
    /// The effects that the tests look at, each as a particle of one second.
    void AddParticles();
    void Listen();

    std::deque<tables::EcsUnitDicVo> kinds_;
    std::deque<tables::TechnologyLevelDicVo> skills_;
};

}  // namespace battle
