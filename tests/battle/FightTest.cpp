/*
 * Boots the battle on small tables built here as JSON and records what it tells, so that tests can
 * compare plain lists. TechnologyTables and ArmyTables make the bulk of the rows, LoadFightTables
 * adds the rest and loads them in one go, and Boot brings up the runtime, the data and the battle
 * in that order. Play and Skirmish boot and then start the level. From then on the callbacks set
 * up by Listen fill the reports, the notices and the last rewards, while the remaining helpers
 * place units, give cards and run frames.
 */
#include "battle/FightTest.h"

#include <fmt/format.h>

#include "battle/driver/BattleFormation.h"
#include "battle/mirror/EntityMirror.h"
#include "data/files/DataFileManager.h"
#include "data/proxies/DataProxyManager.h"
#include "data/proxies/GeneralDataProxy.h"
#include "data/proxies/TechnologyDataProxy.h"
#include "engine/render/RenderBehaviours.h"
#include "frame/App.h"
#include "support/TestTables.h"

namespace battle {
namespace {

std::string List(const std::vector<std::string>& rows) {
    // Joins finished JSON objects into one array; no rows give an empty array.
    return fmt::format("[{}]", fmt::join(rows, ","));
}

std::vector<test::TableEdit> TechnologyTables() {
    // These four technologies get a kind of effect of their own; the others are written with 0.
    const std::map<int, int> buffKinds{{606001, 101}, {606002, 102}, {606003, 103}, {606004, 104}};
    std::vector<std::string> rows;
    std::vector<std::string> levels;
    // Each pair is a family and the number of its last member: 601 with 23 makes the ids 601001 to
    // 601023. A test that needs a technology past the end has to raise that number.
    for (const auto& [family, last] :
         {std::pair{601, 23}, {602, 25}, {603, 26}, {604, 29}, {605, 11}, {606, 4}, {607, 11}, {608, 10}}) {
        for (int id = family * 1000 + 1; id <= family * 1000 + last; ++id) {
            // Families up to 605 are of type 6, the cards dealt in battle; 606 to 608 are of type
            // 8.
            rows.push_back(fmt::format(R"({{"id": {}, "techType": {}, "effectType": {}}})", id, family <= 605 ? 6 : 8,
                                       buffKinds.contains(id) ? buffKinds.at(id) : 0));
            for (const int value : {1, 5, 10, 20, 50, 100, 100000}) {
                // The level and its value come from the same argument, so holding level 50 means a
                // value of 50. The ids run on from 1 over all technologies, as each row takes the
                // size of the list so far plus one.
                levels.push_back(
                    fmt::format(R"({{"id": {0}, "technologyId": {1}, "level": {2}, "addValue": {2}, "addValue2": 3}})",
                                levels.size() + 1, id, value));
            }
        }
    }
    return {test::Replace<tables::TechnologyDicTable>(List(rows)),
            test::Replace<tables::TechnologyLevelDicTable>(List(levels))};
}

std::vector<test::TableEdit> ArmyTables() {
    // The boss stands outside the loop below, since its force type and its numbers fit no pattern
    // of the troops.
    std::vector<std::string> units{
        R"({"id": 2005, "foreType": 3, "unitType": 1, "attackId": 1, "hp": 60, "attack": 2, "attackNum": 1,
            "attackCD": 1, "attRange": 3, "speed": 4, "modelScale": 1})"};
    std::vector<std::string> generals;
    std::vector<std::string> levels;
    for (int type = 1; type <= 4; ++type) {
        // Types 2 and 4 shoot: they attack in the way of their own number, with a reach of 12.
        // Types 1 and 3 share attack 1 and a reach of 2.
        const bool shoots = type % 2 == 0;
        const auto common = fmt::format(
            R"("unitType": {}, "attackId": {}, "attRange": {}, "attackNum": 1, "attackCD": 1, "speed": 5,
               "criticalRate": 10, "missRate": 10, "modelScale": 1)",
            type, shoots ? type : 1, shoots ? 12 : 2);
        // The type is the second digit of a red id and the last of a blue one: type 3 gives 1301
        // and 2003.
        units.push_back(fmt::format(R"({{"id": 1{}01, "foreType": 1, "hp": 200, "attack": 10, {}}})", type, common));
        units.push_back(fmt::format(R"({{"id": 200{}, "foreType": 2, "hp": 20, "attack": 1, {},
            "models": [{{"step": 1, "model": 7}}, {{"step": 2, "model": 8}}]}})",
                                    type, common));
        generals.push_back(fmt::format(R"({{"id": {0}, "unitType": {0}, "model": {0}}})", type));
        // For types other than 1 the list of skills is written empty, so their generals have
        // nothing to release.
        levels.push_back(
            fmt::format(R"({{"id": {0}, "generalId": {0}, "hpAdd": 2, "attAdd": 3, "leader": 3, "skills": [{1}]}})",
                        type, type == 1 ? R"({"ratio": -1, "technologyId": 606004, "level": 5, "cd": 30})" : ""));
    }
    return {test::Replace<tables::EcsUnitDicTable>(List(units)), test::Replace<tables::GeneralDicTable>(List(generals)),
            test::Replace<tables::GeneralLevelDicTable>(List(levels))};
}

void LoadFightTables(const std::string& waves) {
    // The boss time is one of them; the player's data only needs the others to be there.
    std::vector<std::string> constants;
    for (int id = 1; id <= 44; ++id) constants.push_back(fmt::format(R"({{"id": {}, "content": "60"}})", id));

    std::vector<test::TableEdit> edits{
        test::Replace<tables::LevelStepDicTable>("[" + waves + "]"),
        test::Replace<tables::LevelDicTable>(R"([{"id": 1, "hp": 100, "maxBuffNum": 2}])"),
        test::Replace<tables::TechnologyExpDicTable>(
            R"([{"id": 1, "level": 1, "exp": 100}, {"id": 2, "level": 2, "exp": 150}])"),
        test::Replace<tables::ConfigDicTable>(List(constants)),
        test::Replace<tables::ItemDicTable>(R"([{"id": 1}, {"id": 2}])"),
        test::Replace<tables::EquipDicTable>(R"([
            {"id": 11, "equipType": 1, "quality": 1}, {"id": 12, "equipType": 1, "quality": 2},
            {"id": 13, "equipType": 1, "quality": 3}, {"id": 15, "equipType": 1, "quality": 5},
            {"id": 21, "equipType": 2, "quality": 1}])")};
    for (const auto& more : {TechnologyTables(), ArmyTables()}) edits.insert(edits.end(), more.begin(), more.end());
    test::LoadTables(edits);
}

}  // namespace

// The order matters. The tables must be there before the data managers start, as the player's data
// needs their constants, and the battle is initialised after both. Listening starts before the
// first frame, so nothing told in that frame is missed.
void FightTest::Boot(const std::string& waves) {
    RestartRuntime();
    LoadFightTables(waves);
    AddParticles();
    data::Neighbours::Inst().formation = std::make_shared<BattleFormation>();
    data::DataFileManager::Inst().InitData();
    data::DataProxyManager::Inst().InitData();
    frame::App::Inst().inited = true;

    // This is a copy of the row, so a test can change its level without touching the table.
    level = tables::DicManager::Inst().LevelDicTable().Get(1);
    Fight().Init();
    EntityMirror::Inst().SetModels({}, {});
    Listen();
    RunFrames();
}

void FightTest::Listen() {
    using namespace frame::NoticeEvent;
    using frame::NoticeExtension;
    // A test may start several battles, one for each case; clearing here lets each count from
    // nothing.
    reports.clear();
    notices.clear();
    Fight().DamageCall.Add([this](int damage, const EcsUnitVo& unit, tables::SkillEffectType kind) {
        // Keeps the key and not the unit, so that a report can still be compared after the unit is
        // gone and does not keep it alive.
        reports.push_back({damage, unit.key, kind});
    });
    for (const char* name : {ECS_LEVEL_START, ECS_LEVEL_FIRST_STEP, ECS_FIRST_DEFEND_STEP, ECS_NEW_LEVEL_STEP,
                             ECS_BOSS_APPEAR, ECS_LEVEL_COMPLETE, ECS_LEVEL_FAILED}) {
        NoticeExtension::RegistNotice(true, name, engine::Callback<>([this, name] { notices.emplace_back(name); }));
    }
    // An opened module is noted under its own name, among the battle's notices and in order with
    // them.
    NoticeExtension::RegistNotice(
        true, frame::SystemEvent::OPEN_MODULE,
        engine::Callback<const std::string&>([this](const std::string& name) { notices.push_back(name); }));
    NoticeExtension::RegistNotice(true, ECS_LEVEL_REWARD_SHOW,
                                  engine::Callback<bool, const data::RewardList&, bool>(
                                      [this](bool won, const data::RewardList& rewards, bool isRecord) {
                                          // A record takes precedence: the entry reads "record"
                                          // whatever the flag for winning says.
                                          notices.emplace_back(isRecord ? "record" : won ? "won" : "lost");
                                          lastRewards = rewards;
                                      }));
}

void FightTest::Play(const std::string& waves) {
    Boot(waves);
    Fight().StartLevel(level, true);
}

void FightTest::Skirmish() {
    // The level still needs a row for a wave, though the wave is put off.
    Boot(R"({"id": 1, "step": 1, "hpAdd": 1, "attAdd": 1})");
    // A million seconds is more than eleven days of battle, far beyond what a test runs.
    level.FirstStepTime = 1e6F;
    Fight().StartLevel(level, true);
}

// Give one of the values that the level rows have, such as 1, 5, 10 or 50; there are no rows in
// between. This raises a card, while Unlock goes through the tree, and some effects tell the two
// apart.
void FightTest::Hold(int technologyId, int value) {
    data::TechnologyDataProxy::Inst().UpgradeTechnology(tables::TechnologyId{technologyId}, value);
}

void FightTest::Unlock(int technologyId, int value) {
    data::TechnologyDataProxy::Inst().UnlockTechnology(tables::TechnologyId{technologyId}, value);
}

data::GeneralPtr FightTest::Recruit(int generalId) {
    // Throws if the visit yields nothing or something other than a general, so a test cannot go on
    // without one.
    return std::get<data::GeneralPtr>(data::GeneralDataProxy::Inst().VisitGeneral(generalId).value());
}

// The objects consist of a particle system alone, with no picture. That is enough to count effects
// and to see them end.
void FightTest::AddParticles() {
    engine::RegisterRenderBehaviours();
    for (const std::string name : {"Explosion", "LuoLei", "Sleep", "Frozen", "Health", "Buff_Attack"}) {
        AddAsset("Objects/Skills/" + name + ".object",
                 R"({"behaviours": [{"type": "ParticleSystem", "duration": 1}]})");
    }
}

tables::EcsUnitDicVo& FightTest::Kind(tables::UnitType type, tables::AttackId attack) {
    // Units are added with a pointer to their row, so rows must stay where they are. A deque keeps
    // references valid when it grows at the end, which a vector would not. The caller gets the row
    // to change, and should do so before adding a unit, which takes over values such as its hit
    // points.
    return kinds_.emplace_back(tables::EcsUnitDicVo{.Hp = 1000,
                                                    .Attack = 10,
                                                    .UnitType = type,
                                                    .AttackId = attack,
                                                    .AttackNum = 1,
                                                    .AttackCD = 1e6F,
                                                    .AttRange = 20});
}

UnitPtr FightTest::Red(const tables::EcsUnitDicVo& row, float x, float z) {
    // The null is the place of the general: units placed by hand have none, and so no general's
    // bonus.
    return Fight().AddUnit(ForceType::Red, &row, nullptr, {x, 0, z});
}

UnitPtr FightTest::Blue(const tables::EcsUnitDicVo& row, float x, float z) {
    return Fight().AddUnit(ForceType::Blue, &row, nullptr, {x, 0, z});
}

const tables::TechnologyLevelDicVo& FightTest::Skill(tables::TechnologyId id, int value, int value2) {
    // Kept in a deque for the same reason as the rows of units: a skill may be used for frames
    // after it was cast.
    return skills_.emplace_back(
        tables::TechnologyLevelDicVo{.TechnologyId = id, .Level = 1, .AddValue = value, .AddValue2 = value2});
}

void FightTest::RunUntil(const std::function<bool()>& done, float seconds) {
    // The condition is tested before each frame, so one that already holds runs none. A timeout
    // leaves only this function, and the test itself goes on to its next line.
    for (float time = 0; !done(); time += test::kFrame) {
        ASSERT_LT(time, seconds) << "It never came to pass.";
        RunFrames();
    }
}

int FightTest::Heard(std::string_view notice) const {
    return static_cast<int>(std::ranges::count(notices, notice));
}

}  // namespace battle
