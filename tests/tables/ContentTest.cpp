// The rules that the shipped rows must keep for the game to work. docs/content.md gives the reasons.

#include <cmath>
#include <filesystem>
#include <map>
#include <numeric>
#include <set>

#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "support/RuntimeTest.h"
#include "support/TestTables.h"
#include "tables/ConfigUtl.h"
#include "tables/Record.h"

namespace tables {
namespace {

using ::testing::AnyOf;
using ::testing::AnyOfArray;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;

// A value of LimitType. LimitValue then holds the id of the card that must be held, as the test
// Cards checks.
constexpr int kWhileCardIsHeld = 1;
constexpr int kFromWave = 3;
constexpr auto kWarCouncil = TechnologyId::ID_608001;

// Turns ids of any enum, and plain numbers too, into int, so that they can be compared with the
// literal lists below.
int Number(auto id) {
    return static_cast<int>(id);
}

bool IsMultipleOfFive(float distance) {
    // An exact comparison is enough because whole multiples of five have no rounding error at
    // these sizes: 10 passes, 7.5 leaves 2.5 and fails. Zero passes too.
    return std::fmod(distance, 5.0F) == 0;
}

/// Whether the rows' numbers are `first`, `first` + 1 and so on.
bool CountsFrom(int first, const auto& rows, auto number) {
    // `first` is this function's own copy and goes up by one per row, so the rows must already be
    // in order: 1, 2, 4 fails at the third row, where 3 is expected. An empty list passes.
    // std::invoke accepts a member pointer for rows held by value as well as by pointer.
    return std::ranges::all_of(rows, [&](const auto& row) { return std::invoke(number, row) == first++; });
}

/// The values of those constants of a namespace of frame/Names.h that the game's code uses.
std::set<std::string> NamesInUse(const std::string& group) {
    const std::filesystem::path sources = VARANTIS_SOURCES;
    // The declarations are read as text, because the constants' names do not exist at run time.
    const std::string names = engine::ReadFile(sources / "frame/Names.h").value();
    const std::string prefix = group + "::";
    std::set<std::string> values;
    for (const auto& file : std::filesystem::recursive_directory_iterator(sources)) {
        const std::string code = file.is_regular_file() ? engine::ReadFile(file).value() : "";
        for (auto at = code.find(prefix); at != std::string::npos; at = code.find(prefix, at)) {
            at += prefix.size();
            // The name ends at the first character that cannot follow it inside the same token, so
            // "SoundName::Click)" would give "Click".
            const std::string constant = code.substr(at, code.find_first_of(" ,;)}\n", at) - at);
            // The leading space keeps a short name from matching the end of a longer one.
            const std::string opening = " " + constant + "[] = \"";
            // The search starts at the opening of the namespace, since another group before it may
            // declare the same name. If the namespace itself is not found, the start is npos and
            // the declaration is not found either.
            const auto declaration = names.find(opening, names.find(group + " {"));
            // A use that cannot be resolved stops the test with an error; leaving it out would let
            // a missing file go unnoticed.
            if (declaration == std::string::npos) throw engine::Error("There is no {}{}.", prefix, constant);
            const auto value = declaration + opening.size();
            // Takes the text between the quotes, which is the value and may differ from the
            // constant's name.
            values.insert(names.substr(value, names.find('"', value) - value));
        }
    }
    return values;
}

/// The screen texts that the game's code asks for by id.
std::set<int> TextsInUse() {
    const std::string prefix = "LanID::ID_";
    std::set<int> ids;
    for (const auto& file : std::filesystem::recursive_directory_iterator(VARANTIS_SOURCES)) {
        // The header named after the enum is left out, so that an id counts when other code
        // mentions it and not merely because it is declared.
        if (!file.is_regular_file() || file.path().filename() == "LanID.h") continue;
        const std::string code = engine::ReadFile(file).value();
        for (auto at = code.find(prefix); at != std::string::npos; at = code.find(prefix, at)) {
            at += prefix.size();
            // The digits after the prefix are the id: "LanID::ID_1010002)" gives 1010002.
            // std::stoi throws if no digit follows the prefix.
            ids.insert(std::stoi(code.substr(at, code.find_first_not_of("0123456789", at) - at)));
        }
    }
    return ids;
}

// The fixture for all tests here. Each test gets its own object, whose member `dic` loads the
// shipped tables before the test body runs; the helpers then read from it.
class Content : public test::RuntimeTest {
protected:
    static const DicManager& Loaded() {
        // Must come before Inst(), so that the registry handed out holds the shipped rows and not
        // those of another test.
        test::LoadShippedTables();
        return DicManager::Inst();
    }

    static engine::JsonDocument Asset(const std::string& name) {
        return engine::JsonDocument(engine::Instance<engine::AssetPackage>().Require("Assets/AssetBundles/" + name));
    }

    /// Calls `visit` on every row and bean of these tables.
    static void ForEachRecordOf(const auto& visit, const auto&... table) {
        (ForEachRecord(table.DataList(), visit), ...);
    }

    [[nodiscard]] const TechnologyLevelDicVo* LevelOf(auto technology, int level) const {
        return dic.TechnologyLevelDicTable().GetTechnologyLevelDicVoByIdAndLevel(static_cast<TechnologyId>(technology),
                                                                                 level);
    }

    // The rows of one technology in the tree, one per level. Level n sits at index n - 1, which
    // the test TheTree confirms by counting TechLv from 1.
    [[nodiscard]] auto NodeLevels(int technology) const {
        return dic.TechnologyUnlockDicTable().GetTechnologyUnlockGroupById(static_cast<TechnologyId>(technology));
    }

    [[nodiscard]] std::set<ItemID> DropsOf(int levelId) const {
        std::set<ItemID> items;
        for (const LevelStepDicVo* wave : dic.LevelStepDicTable().GetLevelStepDicVoByLevelId(levelId)) {
            for (const EcsDropBean& drop : wave->DropConfig) {
                // An entry with weight 0 or number 0 can never give anything, so it is no source
                // of the item.
                if (drop.Weight > 0 && drop.Num > 0) items.insert(drop.Id);
            }
        }
        return items;
    }

    // Checks one skill of a general or a unit. A negative Ratio marks a skill that needs a
    // cooldown and is judged by its effect type; any other Ratio is judged by the technology's id.
    // The ASSERT leaves only this function, so the caller goes on with its next skill.
    void ExpectSoundSkill(const GeneralSkillRatio& skill) const {
        const TechnologyLevelDicVo* level = LevelOf(skill.TechnologyId, skill.Level);
        ASSERT_NE(level, nullptr) << ToString(skill);
        const int id = Number(skill.TechnologyId);
        if (skill.Ratio < 0) {
            EXPECT_GT(skill.Cd, 0);
            EXPECT_THAT(Number(dic.TechnologyDicTable()[skill.TechnologyId].EffectType), AnyOf(101, 102, 103, 104));
            return;
        }
        EXPECT_THAT(id, AnyOf(501001, 501002, 502001, 503002, 504001, 505001, 505002));
        // Written as "not this skill, or the rule holds". With AddValue 5 a volley already shows
        // 25 arrows.
        EXPECT_TRUE(id != 502001 || level->AddValue <= 5) << "A volley shows the square of its arrows.";
        // For these three skills AddValue is a distance, which has to be a multiple of five like
        // the ranges in the test Units.
        const bool valueIsRadius = id == 501002 || id == 505001 || id == 505002;
        EXPECT_TRUE(!valueIsRadius || level->AddValue % 5 == 0) << ToString(*level);
    }

    const DicManager& dic = Loaded();
};

TEST_F(Content, EveryIdHasItsRow) {
    // One visitor for every record type: `if constexpr` picks the references that the type has.
    // Where a field has a telling name, such as UnitId, its presence decides. A plain Id may also
    // be a row's own key, so there the type decides.
    const auto check = [&]<class Part>(const Part& part) {
        bool exists = true;
        const auto needs = [&](const auto& table, auto key, bool mayBeZero = false) {
            // Once false, `exists` stays false, so a record with several broken references is
            // reported once. Where `mayBeZero` is set, 0 stands for no reference and passes.
            exists = exists && ((mayBeZero && Number(key) == 0) || table.GetOrDefault(key) != nullptr);
        };
        if constexpr (std::is_same_v<Part, ItemBean>) needs(dic.ItemDicTable(), part.ItemId);
        if constexpr (std::is_same_v<Part, HookReward>) needs(dic.ItemDicTable(), part.Id);
        if constexpr (std::is_same_v<Part, EcsDropBean>) needs(dic.ItemDicTable(), part.Id, true);
        if constexpr (std::is_same_v<Part, EquipDrop> || std::is_same_v<Part, EquipReward>) {
            needs(dic.EquipDicTable(), part.Id);
        }
        if constexpr (requires { part.UnitId; }) needs(dic.EcsUnitDicTable(), part.UnitId);
        if constexpr (requires { part.GeneralId; }) needs(dic.GeneralDicTable(), part.GeneralId);
        if constexpr (requires { part.TechnologyId; }) needs(dic.TechnologyDicTable(), part.TechnologyId);
        if constexpr (requires { part.SuitId; }) needs(dic.EquipSuitDicTable(), part.SuitId, true);
        if constexpr (requires { part.ChapterId; }) needs(dic.ChapterDicTable(), part.ChapterId);
        if constexpr (std::is_same_v<Part, LevelDicVo>) {
            for (LanID text : {part.AttLanId, part.DefLanId, part.UnlockLanId})
                needs(dic.LanguageDicTable(), text, true);
        }
        EXPECT_TRUE(exists) << ToString(part);
    };
    ForEachRecordOf(check, dic.LevelDicTable(), dic.LevelStepDicTable(), dic.ChapterDicTable(), dic.EcsUnitDicTable(),
                    dic.GeneralDicTable(), dic.GeneralLevelDicTable(), dic.EquipDicTable(), dic.BigWeaponDicTable(),
                    dic.TechnologyLevelDicTable(), dic.TechnologyUnlockDicTable(), dic.BuildDicTable(),
                    dic.OrderDicTable(), dic.SearchDicTable(), dic.CityArmyDicTable());
    // Items that are looked up here by number, since the walk over the tables above reaches only
    // ids that some row mentions.
    for (const int item : {1, 2, 8, 9, 10, 11, 21, 104}) {
        EXPECT_NE(dic.ItemDicTable().GetItemDicVoById(static_cast<ItemID>(item)), nullptr) << item;
    }
    const std::set<int> texts = TextsInUse();
    // Proves that the scan of the sources finds ids at all; with an empty set the loop below would
    // pass without checking anything.
    EXPECT_THAT(texts, Contains(1010002));
    for (const int text : texts) EXPECT_NE(dic.LanguageDicTable().GetLanguageById(LanID{text}), nullptr) << text;
}

TEST_F(Content, EveryIconHasItsPicture) {
    // The names listed in the index of the package Common, against which the icons of all the
    // tables are compared.
    std::set<std::string> pictures;
    const engine::JsonDocument index = Asset("UIExport/Common/Common_images.json");
    for (const engine::JsonNode picture : index.Root().Items()) pictures.insert(picture["name"].AsString());

    const auto check = [&](const auto& part) {
        // Stays empty for records without a picture field, such as nested beans, and these pass.
        std::optional<std::string> icon;
        if constexpr (requires { part.Icon; }) icon = part.Icon;
        if constexpr (requires { part.HeadIcon; }) icon = part.HeadIcon;
        if constexpr (requires { part.AttHeadIcon; }) {
            // A blank AttHeadIcon is allowed and means that there is no picture to look for.
            if (!part.AttHeadIcon.empty()) icon = part.AttHeadIcon;
        }
        // The message is built only on failure, and a failure implies that `icon` has a value, so
        // the dereference is sound.
        EXPECT_TRUE(!icon || pictures.contains(*icon)) << *icon;
    };
    ForEachRecordOf(check, dic.ItemDicTable(), dic.GeneralDicTable(), dic.EquipDicTable(), dic.EquipSuitDicTable(),
                    dic.TechnologyDicTable(), dic.SkillDicTable(), dic.BuildDicTable(), dic.BigWeaponDicTable(),
                    dic.LevelDicTable());
}

TEST_F(Content, EveryModelIsInTheBattleScene) {
    std::vector<engine::JsonNode> models;
    const engine::JsonDocument scene = Asset("Scenes/EcsFight.scene");
    // The list of models belongs to the first behaviour of the scene object ModelRegistry. If no
    // object has that name, `models` stays empty and the range check below fails for every model.
    for (const engine::JsonNode object : scene.Root()["objects"].Items()) {
        if (object["name"].AsString() == "ModelRegistry")
            models = object["behaviours"].Items().at(0)["unitModels"].Items();
    }
    const auto check = [&](const auto& part) {
        if constexpr (requires { part.Model; }) {
            // Model is an index into the scene's list, so reordering that list changes what the
            // rows show. The ASSERT leaves the visitor before the index is used; the walk then
            // goes on with the next record.
            ASSERT_TRUE(part.Model >= 0 && part.Model < std::ssize(models)) << ToString(part);
            EXPECT_TRUE(engine::Instance<engine::AssetPackage>().Contains(models[part.Model].AsString())) << part.Model;
        }
    };
    ForEachRecordOf(check, dic.EcsUnitDicTable(), dic.GeneralDicTable());
}

// The game goes on without a missing sound or effect, so nothing else would tell.
TEST_F(Content, EverySoundAndEffectThatTheCodeNamesIsInThePackage) {
    // Listed by hand because it is a .wav, while the names collected below get the ending .mp3.
    std::set<std::string> files{"Sounds/Click.wav"};
    for (const std::string& sound : NamesInUse("SoundName")) files.insert("Sounds/" + sound + ".mp3");
    for (const std::string& effect : NamesInUse("ModelName")) files.insert("Objects/Skills/" + effect + ".object");
    // One known file of each kind shows that both scans found something; an empty set would pass
    // the loop below.
    EXPECT_THAT(files, ::testing::IsSupersetOf({"Sounds/FightBGM.mp3", "Objects/Skills/Trail2.object"}));
    for (const std::string& file : files) {
        EXPECT_TRUE(engine::Instance<engine::AssetPackage>().Contains("Assets/AssetBundles/" + file)) << file;
    }
}

TEST_F(Content, ThePackageFitsOnAPhoneAndCarriesTheFontsLicence) {
    // 60 MiB, which is 62,914,560 bytes, for all regular files under the package folder together.
    constexpr std::uintmax_t kMostBytes = 60 * 1024 * 1024;
    std::uintmax_t bytes = 0;
    for (const auto& file :
         std::filesystem::recursive_directory_iterator(engine::Application::DefaultPackageFolder())) {
        if (file.is_regular_file()) bytes += file.file_size();
    }
    EXPECT_LT(bytes, kMostBytes);
    EXPECT_TRUE(engine::Instance<engine::AssetPackage>().Contains("Assets/AssetBundles/Fonts/LICENSE.txt"));
}

TEST_F(Content, TheConstantsAreUsable) {
    // GetConfig<int> throws for a missing row or a text that is no whole number, so each call also
    // checks the constant's form.
    const auto constant = [](int id) { return ConfigUtl::GetConfig<int>(static_cast<ConfigId>(id)); };
    for (const int id : {16, 17, 20, 24, 25, 31, 35, 36, 39, 43}) EXPECT_GT(constant(id), 0) << id;
    EXPECT_GE(constant(38), 20) << "With 5 free places or fewer, every level starts with a warning.";
    // Together with the check above that it is greater than 0, this makes the smallest allowed
    // value 60.
    EXPECT_EQ(constant(39) % 60, 0);
    EXPECT_GE(constant(40), 2) << "A new player counts as having won level 1.";

    constexpr float kWalkToTheGate = 90;
    for (const EcsUnitDicVo* boss : dic.EcsUnitDicTable().GetEcsUnitDicVosByForceType(ForceType::BlueBoss)) {
        // The limit must leave time for the walk and 60 more: a boss with Speed 2 needs 90 / 2 +
        // 60, so constant 44 must be at least 105. The slowest boss sets the bound.
        EXPECT_GE(constant(44), kWalkToTheGate / boss->Speed + 60) << boss->Name;
    }
}

TEST_F(Content, TheTutorialPaysForItsOwnSteps) {
    // The row for the first level of the technology. It must need no other technology and be open
    // by level 2 at the latest.
    const TechnologyUnlockDicVo& council = *NodeLevels(Number(kWarCouncil)).at(0);
    EXPECT_EQ(council.PreTechId, TechnologyId::ID_0);
    EXPECT_LE(council.LevelId, 2);

    const auto firstClear = [&](int level) {
        std::map<ItemID, int> items;
        // Rewards that name the same item twice are added up. An item that is not among the
        // rewards reads as 0 and so fails the comparisons below.
        for (const ItemBean& reward : dic.LevelDicTable()[level].Rewards) items[reward.ItemId] += reward.Num;
        return items;
    };
    std::vector<ItemBean> needed = council.Cost;
    // The cost of the node plus one LINGPAI, which the rows of the node do not have to mention.
    needed.push_back({ItemID::LINGPAI, 1});
    // The first clear of level 2 must cover each amount in full. The item must also drop in levels
    // 1 and 2, so a player who has spent it can earn it again.
    for (const ItemBean& item : needed) {
        EXPECT_GE(firstClear(2)[item.ItemId], item.Num) << ToString(item);
        EXPECT_THAT(DropsOf(1), Contains(item.ItemId));
        EXPECT_THAT(DropsOf(2), Contains(item.ItemId));
    }

    EXPECT_THAT(dic.LevelDicTable()[6].EquipRewards, Not(IsEmpty()));
    for (const GeneralDicVo* general : dic.GeneralDicTable().GetFirstGenerals()) {
        // Index 0 is the row of level 0, so this is the price of a general's first upgrade. Each
        // general is compared on its own: the rewards of level 6 need to pay for whichever one the
        // player has, not for all of them.
        for (const ItemBean& item : dic.GeneralLevelDicTable().GetGeneralLevelDicVos(general->Id).at(0)->UpgradeCost) {
            EXPECT_GE(firstClear(6)[item.ItemId], item.Num) << ToString(item);
        }
    }
}

TEST_F(Content, EveryCostHasARepeatableSource) {
    std::set<ItemID> sources;
    // Only wave drops count as sources. First-clear rewards are left out because they do not
    // repeat.
    for (const LevelDicVo& level : dic.LevelDicTable().DataList()) sources.merge(DropsOf(level.LevelId));
    // These two are required whatever the tables say; the rest is collected from the rows.
    std::set<ItemID> costs{ItemID::LINGPAI, ItemID::EXPLOIT};
    const auto collect = [&](const auto& part) {
        // Matches any record with an ItemId, so upgrade costs, unlock costs and exchange items all
        // count without being named.
        if constexpr (requires { part.ItemId; }) costs.insert(part.ItemId);
    };
    ForEachRecordOf(collect, dic.GeneralDicTable(), dic.GeneralLevelDicTable(), dic.TechnologyUnlockDicTable(),
                    dic.EquipDicTable());
    for (const ItemID cost : costs) EXPECT_TRUE(sources.contains(cost)) << ToString(cost);
}

TEST_F(Content, TheLongestIdleBattlePaysNoMoreThanAFewRealOnes) {
    // 1200 minutes in total, the most that one idle battle is taken to pay for.
    constexpr float kMinutesOfAFullTeam = 240 * 5;
    for (const ChapterDicVo& chapter : dic.ChapterDicTable().DataList()) {
        std::map<ItemID, double> loot;
        // The expected loot of one real battle on the chapter's idle level, summed over its waves.
        for (const LevelStepDicVo* wave : dic.LevelStepDicTable().GetLevelStepDicVoByLevelId(chapter.HookLevelId)) {
            double weights = 0;
            for (const EcsDropBean& drop : wave->DropConfig) weights += drop.Weight;
            for (const EcsDropBean& drop : wave->DropConfig)
                loot[drop.Id] += drop.Weight / weights * drop.Num * wave->AllNum;
        }
        for (const HookReward& reward : chapter.HookItemRewards4) {
            // With 20 expected per battle the bound is 60, so Ratio may be at most 60 / 1200 =
            // 0.05. A reward that the level does not drop has a bound of 0.
            EXPECT_LE(reward.Ratio * kMinutesOfAFullTeam, 3 * loot[reward.Id]) << chapter.Name << ToString(reward);
        }
    }
}

TEST_F(Content, Generals) {
    std::vector<int> firstTroops;
    std::vector<int> earlyTroops;
    std::set<ItemID> fragments;
    for (const GeneralDicVo& general : dic.GeneralDicTable().DataList()) {
        SCOPED_TRACE(general.Name);
        EXPECT_TRUE(general.IsSpecial);
        EXPECT_THAT(Number(general.UnitType), AnyOf(1, 2, 3, 4));
        EXPECT_GT(general.Weight, 0);
        EXPECT_EQ(dic.ItemDicTable()[general.ExchangeItem.ItemId].ItemType, ItemType::LINGPAI);
        // insert reports false for an item already in the set, so no two generals may share an
        // exchange item.
        EXPECT_TRUE(fragments.insert(general.ExchangeItem.ItemId).second);
        if (general.FirstGeneral) firstTroops.push_back(Number(general.UnitType));
        // Generals that can turn up from the start and are below quality 4; the checks after the
        // loop ask for enough variety among them.
        if (general.OpenLevel <= 1 && general.Quality < 4) earlyTroops.push_back(Number(general.UnitType));

        const auto levels = dic.GeneralLevelDicTable().GetGeneralLevelDicVos(general.Id);
        // Level 0 and the twenty upgrades after it.
        EXPECT_THAT(levels, SizeIs(21));
        EXPECT_TRUE(CountsFrom(0, levels, &GeneralLevelDicVo::Level));
        for (const GeneralLevelDicVo* level : levels) {
            // Compares two truths: the last row must have no cost, and every row before it must
            // have one. An empty cost in the middle would otherwise look like the end.
            EXPECT_EQ(level->UpgradeCost.empty(), level == levels.back());
            for (const GeneralSkillRatio& skill : level->Skills) {
                ExpectSoundSkill(skill);
                EXPECT_NE(skill.TechnologyId, TechnologyId::ID_503002) << "It hits nobody without the tread card.";
            }
        }
    }
    // Exactly one starting general per troop type, and in this order in the table, since the list
    // is filled row by row.
    EXPECT_THAT(firstTroops, ElementsAre(1, 2, 3, 4));
    EXPECT_GE(earlyTroops.size(), 5U);
    EXPECT_THAT(earlyTroops, Contains(AnyOf(1, 3)));
    EXPECT_THAT(earlyTroops, Contains(AnyOf(2, 4)));

    // Both lists must rise from row to row; equal neighbours still pass.
    EXPECT_TRUE(std::ranges::is_sorted(dic.GeneralOfficialDicTable().DataList(), {}, &GeneralOfficialDicVo::Exploit));
    EXPECT_TRUE(std::ranges::is_sorted(dic.WorldOfficialDicTable().DataList(), {}, &WorldOfficialDicVo::Honor));
}

TEST_F(Content, Units) {
    for (const UnitId id : {UnitId::UNIT_1101, UnitId::UNIT_1201, UnitId::UNIT_1301, UnitId::UNIT_1401}) {
        EXPECT_THAT(dic.EcsUnitDicTable()[id].Models, IsEmpty()) << "A general's soldiers wear the general's model.";
    }
    for (const EcsUnitDicVo& unit : dic.EcsUnitDicTable().DataList()) {
        SCOPED_TRACE(unit.Name);
        EXPECT_GT(unit.AttackCD, 0);
        if (unit.AttackId == AttackId::ID_1) {
            // Strictly greater, so a range of exactly 1.5, or 2.5 for TYPE_3, is already too
            // short.
            EXPECT_GT(unit.AttRange, unit.UnitType == UnitType::TYPE_3 ? 2.5 : 1.5);
        } else {
            EXPECT_TRUE(IsMultipleOfFive(unit.AttRange) && unit.AttackNum > 0);
        }
        int ratio = 0;
        for (const GeneralSkillRatio& skill : unit.Skills) {
            // std::exchange hands back the previous ratio and stores this one, so the list must
            // rise strictly from above 0. Ratios 10, 30, 60 pass and stand for shares of 10, 20
            // and 30. A negative ratio, which marks a cooldown skill, fails here, so units cannot
            // have one.
            EXPECT_GT(skill.Ratio, std::exchange(ratio, skill.Ratio)) << "The ratios add up along the list.";
            ExpectSoundSkill(skill);
        }
    }
}

TEST_F(Content, Levels) {
    // Later checks compute with these ids, so they must run from 1 without gaps.
    EXPECT_TRUE(CountsFrom(1, dic.LevelDicTable().DataList(), &LevelDicVo::Id));
    EXPECT_THAT(dic.ChapterDicTable().DataList(), SizeIs(8)) << "The map has eight strongholds.";
    for (const ChapterDicVo& chapter : dic.ChapterDicTable().DataList()) {
        EXPECT_THAT(dic.LevelDicTable().GetChapterLevelDicVos(chapter.Id), SizeIs(6));
        EXPECT_NE(dic.LevelDicTable().GetLevelDicVoByLevelId(chapter.HookLevelId), nullptr);
        EXPECT_THAT(chapter.HookItemRewards1, Not(IsEmpty()));
    }
    for (const LevelDicVo& level : dic.LevelDicTable().DataList()) {
        SCOPED_TRACE(level.Name);
        // Six levels to a chapter, by integer division: ids 1 to 6 give 1, and id 7 gives 12 / 6 =
        // 2.
        EXPECT_EQ(level.ChapterId, (level.Id + 5) / 6);
        EXPECT_GT(level.DefendStepTime, 0);

        const auto waves = dic.LevelStepDicTable().GetLevelStepDicVoByLevelId(level.LevelId);
        // Also protects the calls of back() below from an empty list. Being an ASSERT, it ends the
        // whole test at the first level that breaks it.
        ASSERT_TRUE(waves.size() >= 5 && waves.size() <= 10);
        EXPECT_TRUE(CountsFrom(1, waves, &LevelStepDicVo::Step));
        EXPECT_EQ(waves.back()->AllNum, 1);
        int spareExperience = 0;
        for (const LevelStepDicVo* wave : waves) {
            // Taking the smallest of the four checks them all at once: none may be 0.
            EXPECT_GE(std::min({wave->OnceNum, wave->DurTime, wave->HpAdd, wave->AttAdd}), 1);
            EXPECT_THAT(wave->SpawnConfig, Not(IsEmpty()));
            for (const EcsSpawnPercentBean& entry : wave->SpawnConfig) {
                const ForceType force = dic.EcsUnitDicTable()[entry.UnitId].ForeType;
                // The last wave consists of bosses only and the earlier waves have none; with
                // AllNum 1 this means one boss per level.
                EXPECT_EQ(force, wave == waves.back() ? ForceType::BlueBoss : ForceType::Blue);
            }
            spareExperience += wave->AllNum * wave->Exp;
        }

        const auto thresholds = dic.TechnologyExpDicTable().GetTechnologyExpDicVoById(level.LevelId);
        EXPECT_TRUE(!thresholds.empty() && CountsFrom(1, thresholds, &TechnologyExpDicVo::Level));
        // Each threshold is a step of its own and not a running total, so all are subtracted. If
        // the waves give 20 + 30 = 50 and the thresholds are 20 and 25, then 5 are left over.
        for (const TechnologyExpDicVo* threshold : thresholds) spareExperience -= threshold->Exp;
        EXPECT_GE(spareExperience, 0) << "The last card cannot be earned.";

        std::set<EquipType> commonSlots;
        for (const EquipDrop& drop : level.DropConfig) {
            EXPECT_TRUE(drop.Weight > 0 && drop.Weight % 100 == 0);
            const EquipDicVo& piece = dic.EquipDicTable()[drop.Id];
            // Quality 1 must be on offer for four different equipment types, so that a player can
            // fill these slots from any level.
            if (piece.Quality == 1) commonSlots.insert(piece.EquipType);
        }
        EXPECT_THAT(commonSlots, SizeIs(4));
    }
}

TEST_F(Content, Cards) {
    // The card whose effect a booster strengthens, by the booster's last three digits.
    const std::map<int, int> sharedBases{{3, 2}, {7, 6}, {16, 15}, {17, 16}, {19, 18}, {20, 18}};
    // Boosters whose base differs from troop to troop, so the key is the whole id. The value is
    // again the last three digits of the base.
    const std::map<int, int> ownBases{{601023, 22}, {602022, 21}, {602023, 21}, {602025, 24}, {603022, 21},
                                      {603023, 21}, {603024, 21}, {603026, 25}, {604022, 21}, {604023, 21},
                                      {604025, 24}, {604026, 24}, {604027, 24}, {604029, 28}};
    std::map<int, std::vector<int>> freeLevels;  // Of the cards without any condition, by troop.
    for (const TechnologyDicVo* card : dic.TechnologyDicTable().GetTechnologyDicVoByType(TechnologyType::DanJu)) {
        SCOPED_TRACE(card->Name);
        const int id = Number(card->Id);
        EXPECT_THAT(id, Not(AnyOf(601012, 601013, 601014, 601021, 602013, 602014, 603012, 604013, 604014)))
            << "It has no effect.";
        const auto levels = dic.TechnologyLevelDicTable().GetTechnologyLevelDicVosById(card->Id);
        // Ensures that the list has MaxLv rows; an ASSERT here ends the test before a short list
        // is read.
        ASSERT_THAT(levels, SizeIs(card->MaxLv));
        EXPECT_TRUE(CountsFrom(1, levels, &TechnologyLevelDicVo::Level));
        // A card that needs unlocking has one row in the tree for each of its levels, and other
        // cards have none.
        EXPECT_THAT(NodeLevels(id), SizeIs(card->NeedUnlock ? card->MaxLv : 0));

        const TechnologyLevelDicVo& first = *levels.at(0);
        const int slot = id % 1000;
        // Looks in the shared map first, then in the other one; 0 means that the card is no
        // booster, which skips the block.
        if (const int base = sharedBases.contains(slot) ? sharedBases.at(slot)
                             : ownBases.contains(id)    ? ownBases.at(id)
                                                        : 0) {
            EXPECT_EQ(first.LimitType, kWhileCardIsHeld);
            // Swaps the last three digits for those of the base and keeps the troop's part: 602025
            // - 25 + 24 = 602024.
            EXPECT_EQ(first.LimitValue, id - slot + base);
        }
        const bool hasCondition = first.LimitType == kWhileCardIsHeld || first.LimitType == kFromWave;
        if (!hasCondition && !card->NeedUnlock && card->ChooseGroup == 0) {
            // MaxLv is how often the card can be chosen before it is used up, which is what the
            // count below needs.
            freeLevels[card->EffectTarget].push_back(card->MaxLv);
        }
    }

    // However the choices of the longest level are spent, three such cards must be left to deal.
    const int choices = std::ranges::max(dic.TechnologyExpDicTable().DataList(), {}, &TechnologyExpDicVo::Level).Level;
    for (const int troop : {1, 2, 3, 4}) {
        std::vector<int> levels = freeLevels[troop];
        // Cards with target 11 are counted for every troop.
        levels.insert(levels.end(), freeLevels[11].begin(), freeLevels[11].end());
        std::ranges::sort(levels);
        ASSERT_GE(levels.size(), 3U);
        // Fewer than three cards are left once all but two are used up, and the quickest way there
        // spares the two with the most levels. With levels 1, 2, 3, 5, 5 that takes 1 + 2 + 3 = 6
        // choices, so up to 6 choices can be dealt in full. The size check above keeps end() - 2
        // valid.
        EXPECT_GE(std::accumulate(levels.begin(), levels.end() - 2, 0), choices) << troop;
    }
}

TEST_F(Content, TheTree) {
    // The nodes on each page of the tree; page n, at index n - 1, belongs to Group n. The first
    // loop demands rows for each node listed and the second demands that each row is listed, so a
    // new node must be added in both places.
    const std::vector<int> pages[] = {
        {608001, 607002, 607003, 607004, 607005, 607013, 607014, 607015, 607016, 608009, 608010},
        {601022, 608005, 608007, 602024, 603025, 604028, 608006, 608008},
        {607001, 607009, 607010, 608002, 608003, 608004},
        {607007, 607008, 606003, 606001, 606004, 606002}};
    for (const std::vector<int>& page : pages) {
        for (const int node : page) {
            const auto levels = NodeLevels(node);
            EXPECT_TRUE(!levels.empty() && CountsFrom(1, levels, &TechnologyUnlockDicVo::TechLv)) << node;
        }
    }
    for (const TechnologyUnlockDicVo& row : dic.TechnologyUnlockDicTable().DataList()) {
        SCOPED_TRACE(ToString(row));
        // Guards the index into `pages` on the next line.
        ASSERT_THAT(row.Group, AnyOf(1, 2, 3, 4));
        EXPECT_THAT(Number(row.TechId), AnyOfArray(pages[row.Group - 1]));
        EXPECT_NE(LevelOf(row.TechId, row.TechLv), nullptr);
        // Strictly less, so nothing opens as late as the last level, where no later level would be
        // left to use it in.
        EXPECT_LT(row.LevelId, dic.LevelDicTable().GetLastLevelDicVo()->Id);
        if (row.PreTechId != TechnologyId::ID_0) {
            // The required node must not open later than the node that depends on it, or the
            // latter would be announced as open but stay blocked. A PreTechLv of 2 reads index 1.
            EXPECT_LE(NodeLevels(Number(row.PreTechId)).at(row.PreTechLv - 1)->LevelId, row.LevelId);
        }
    }

    for (const int card : {601022, 602024, 603025, 604028}) {
        const TechnologyDicVo& row = dic.TechnologyDicTable()[static_cast<TechnologyId>(card)];
        EXPECT_TRUE(row.TechType == TechnologyType::DanJu && row.NeedUnlock) << card;
    }

    std::vector<int> extraGenerals;
    for (const auto* level : dic.TechnologyLevelDicTable().GetTechnologyLevelDicVosById(kWarCouncil)) {
        extraGenerals.push_back(level->AddValue);
    }
    EXPECT_THAT(extraGenerals, ElementsAre(1, 2, 3, 4));
    for (const int spoils : {607002, 607003, 607004, 607005}) EXPECT_LE(NodeLevels(spoils).at(0)->LevelId, 8);
    for (const int boon : {606001, 606002, 606003, 606004}) {
        EXPECT_EQ(NodeLevels(boon).at(0)->PreTechId, TechnologyId::ID_607007);
    }
    // These two are not on any page above, so the loops do not cover them; they must exist before
    // their values are read.
    ASSERT_TRUE(LevelOf(607006, 1) && LevelOf(10004, 1));
    // 50 hundredths are half a percent, and the 1000 thousandths on the next line are one percent.
    EXPECT_GE(LevelOf(607006, 1)->AddValue, 50) << "It counts hundredths of a percent.";
    EXPECT_GE(LevelOf(607007, 1)->AddValue, 1000) << "It counts thousandths of a percent.";
}

TEST_F(Content, Equipment) {
    std::map<SuitId, std::set<EquipType>> suits;
    for (const EquipDicVo& piece : dic.EquipDicTable().DataList()) {
        SCOPED_TRACE(piece.Name);
        EXPECT_THAT(piece.Quality, AnyOf(1, 2, 3, 4));
        EXPECT_GT(piece.Price, 0);
        // Fails if either list is empty: a piece needs both a cost and properties to roll.
        EXPECT_FALSE(piece.UpgradeCost.empty() || piece.PropRandoms.empty());
        for (const EquipPropRandom& roll : piece.PropRandoms) {
            EXPECT_THAT(Number(roll.PropType), AnyOf(1, 2, 4, 5, 6, 7, 8, 9));
            const bool isRange = roll.PropType == SkillEffectType::ID_8;
            // A range may not vary: no spread between Min and Max, no growth with the level, and a
            // multiple of five like other ranges.
            EXPECT_TRUE(!isRange || (roll.Min == roll.Max && roll.LvAddValue == 0 && IsMultipleOfFive(roll.Min)));
        }
        // Only pieces for TYPE_11 count towards a suit. Pieces without a suit gather under 0,
        // which no check below needs.
        if (piece.UnitType == UnitType::TYPE_11) suits[piece.SuitId].insert(piece.EquipType);
    }
    // The set holds different equipment types, so two pieces for the same slot count once. A suit
    // without pieces reads as an empty set and fails.
    for (const EquipSuitDicVo& suit : dic.EquipSuitDicTable().DataList()) EXPECT_THAT(suits[suit.Id], SizeIs(4));
}

}  // namespace
}  // namespace tables
