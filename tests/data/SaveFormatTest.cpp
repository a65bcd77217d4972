/*
 * Pins the exact JSON text that the game stores, by comparing whole saved documents with literals.
 * Two literals carry the tests: the state of a fresh player, and one with filled record lists. A
 * test restarts from given texts, lets the data proxies work on the loaded records, and saves
 * again to see what survives. Proxies and stored texts can differ for a while, notably between a
 * reset and the reload, so some tests look at both. Float text is checked without the game
 * fixture.
 */
#include <bit>

#include "data/SampleGame.h"
#include "data/files/SaveJson.h"
#include "engine/core/Random.h"
#include "frame/App.h"
#include "frame/LogUtl.h"

namespace test {
namespace {

using SaveFormat = SampleGame;

// Names one general as busy, from which the saved IsInFormation flag follows.
struct OnlyTheFootmanFights : IFormation {
    bool IsGeneralFree(int generalId) override { return generalId != kFootman; }
    bool HasGeneralInFormationByIndex(int) override { return true; }
    void ChangeFormationGeneral(int, const GeneralPtr&) override {}
};

// Compared as plain text, so member order, the absence of spaces and the point in 1.0 all count.
// It also gives the expected texts after a new game.
const Documents kNewPlayer{
    {"PlayerFile",
     R"({"playerName":null,"playerId":0,"natural":5,"totalNatural":0,"winNum":0,"playNum":1,)"
     R"("maxCrossAreaId":0,"technologyVoList":[],"achievementVoList":[],"bgVoice":0.5,"effectVoice":0.5})"},
    {"GeneralFile", R"({"generalKeyId":1000,"firstGeneralId":0,"generalVos":[],"generalStudyVos":[],"freeVisitNum":0,)"
                    R"("unlockAutoRecruitGeneral":false,"autoRecruitGeneral":false})"},
    {"GuideFile", R"({"currentGuideId":0})"},
    {"FightFile", R"({"fightEcsFormation":[-1,-1,-1,-1,-1],"levelCompleteVos":[],"hookVos":[],"autoPickupTime":0.0,)"
                  R"("fightSpeed":1,"hitTxtShow":true,"totalLevelTime":1.0})"},
    {"ItemFile", R"({"itemVoList":[],"allLand":0,"tradeNum":0})"},
    {"TimeFile", R"({"gameTime":1})"},
    {"EquipFile", R"({"equipKey":1,"equipVoList":[],"bigWeaponVoList":[]})"},
    {"TechnologyFile", R"({"unLockTechnologyVoList":[]})"},
    {"AchievementFile", R"({"achievementVoList":[]})"},
    {"FightFile3", R"({"fightLv":0,"fightNum":0})"},
};

/// Has every kind of record.
const Documents kVeteran{
    {"PlayerFile",
     R"({"playerName":"刘\"备\"\n","playerId":12345678,"natural":2,"totalNatural":7,"winNum":3,"playNum":4,)"
     R"("maxCrossAreaId":6,"technologyVoList":[{"technologyId":605002,"addValue":0,"lv":2}],)"
     R"("achievementVoList":[{"achievementId":10001,"args":"12,3","isNew":true}],"bgVoice":0.1,)"
     R"("effectVoice":1.0})"},
    {"GeneralFile", R"({"generalKeyId":1001,"firstGeneralId":1,"generalVos":[{"generalId":1,"keyId":1000,)"
                    R"("name":"Footman","level":3,"exploit":60,"unitId":1101,"equipIdList":[1,-1,-1,-1],)"
                    R"("basePropAddCommand":1,"basePropAddForce":2,"basePropAddIntelligence":3,)"
                    R"("generalSkillVos":[{"skillId":501001,"level":2}],"IsInFormation":true,"IsMaxLevel":true}],)"
                    R"("generalStudyVos":[{"generalPropType":2,"generalId":1,"allTime":9,"studyTime":4,)"
                    R"("IsStudyComplete":false}],"freeVisitNum":2,"unlockAutoRecruitGeneral":true,)"
                    R"("autoRecruitGeneral":false})"},
    {"GuideFile", R"({"currentGuideId":77})"},
    {"FightFile", R"({"fightEcsFormation":[-1,-1,1,-1,-1],"levelCompleteVos":[{"id":1,"time":2147483647}],)"
                  R"("hookVos":[{"chapterId":2,"totalTime":900,"durTime":900.5,"generalIds":[3,-1,-1,-1,-1],)"
                  R"("IsComplete":true}],"autoPickupTime":299.98334,"fightSpeed":2,"hitTxtShow":false,)"
                  R"("totalLevelTime":100000.0})"},
    {"ItemFile", R"({"itemVoList":[{"itemId":2,"num":5},{"itemId":8,"num":0}],"allLand":9,"tradeNum":1})"},
    {"TimeFile", R"({"gameTime":361})"},
    {"EquipFile",
     R"({"equipKey":2,"equipVoList":[{"keyId":1,"level":6,"equipId":1,"generalId":1,"intensity":2,)"
     R"("equipPropVos":[{"propType":2,"addValue":6.7}]}],"bigWeaponVoList":[{"bigWeaponId":1,"level":4}]})"},
    {"TechnologyFile", R"({"unLockTechnologyVoList":[{"technologyId":608001,"level":1}]})"},
    {"AchievementFile", R"({"achievementVoList":[{"achievementId":10001,"args":null,"isNew":false}]})"},
    {"FightFile3", R"({"fightLv":3,"fightNum":4})"},
};

TEST_F(SaveFormat, ANewPlayerIsStoredExactly) {
    EXPECT_EQ(Save(), kNewPlayer);
}

TEST_F(SaveFormat, EveryRecordIsReadLinkedAndWrittenBackExactly) {
    RestartWith(kVeteran);
    // Needed before the save: IsInFormation is asked from the formation, not taken from the loaded
    // text, and without this it would be written as false.
    Neighbours::Inst().formation = std::make_shared<OnlyTheFootmanFights>();
    Technologies().UpgradeTechnology(kCard, 1);  // The run's cards are never stored.
    // With the old texts gone, a match proves that the documents were written anew and not just
    // left as they were.
    for (const char* key : kDocumentKeys) Store().DeleteKey(key);
    EXPECT_EQ(Save(), kVeteran);

    const GeneralPtr footman = Generals().firstGeneralVo;
    ASSERT_TRUE(footman);
    // The row's 20, 2 of basePropAddForce, 2 for each of 3 levels, the sword's 4 and its intensity
    // of 2 make 34. The sword's own level adds nothing here.
    EXPECT_EQ(footman->AllForce(), 20 + 2 + 6 + 4 + 2);
    EXPECT_EQ(footman->attAdd, 6.7F);
    EXPECT_EQ(footman->currentGeneralOfficialDicVo->Name, "Captain");
    // At lv 2 the talent is worth 10 + 5, although its stored addValue is 0.
    EXPECT_EQ(Player().GetTechnologyVoById(kLevelTalent)->AddValue(), 15);
    EXPECT_EQ(Player().GetAchievementVo(AchievementId::ID_10001)->time, 12);
    EXPECT_EQ(Equips().GetBigWeaponVoById(BigWeaponId::NuChe)->attack, 65);
    EXPECT_EQ(Generals().GetMaxFightGeneralNums(), 2);
    // A year has 360 days, so day 361 is the first one of year 1.
    EXPECT_EQ(Clock().year, 1);
}

TEST_F(SaveFormat, MissingMembersKeepTheirDefaultsAndUnknownOnesAndFlagsAreSkipped) {
    RestartWith({{"PlayerFile", R"({"extra":{"a":[1]},"playerName":"","bgVoice":1})"},
                 {"GeneralFile", R"({"generalVos":[{"generalId":1,"IsInFormation":"x","IsMaxLevel":true}]})"},
                 {"TechnologyFile", R"({"technologyVoList":[{"technologyId":601001,"lv":1}]})"},
                 {"TimeFile", "null"}});
    EXPECT_TRUE(Player().IsNewPlayer());
    EXPECT_THAT(Technologies().GetOwneTechnologyVos(), IsEmpty());

    Documents saved = Save();
    EXPECT_THAT(saved["PlayerFile"], AllOf(StartsWith(R"({"playerName":"","playerId":0,"natural":5,)"),
                                           EndsWith(R"("bgVoice":1.0,"effectVoice":0.5})")));
    // Both flags are worked out at save time, so neither the odd "x" nor the true in the loaded
    // text has any effect.
    EXPECT_THAT(saved["GeneralFile"], HasSubstr(R"("IsInFormation":false,"IsMaxLevel":false)"));
    EXPECT_EQ(saved["TimeFile"], kNewPlayer.at("TimeFile"));
    EXPECT_THAT(logLines, IsEmpty());
}

TEST_F(SaveFormat, ANewGameKeepsOnlyThePlayerAndReachesTheProxiesWithTheReload) {
    RestartWith(kVeteran);
    // Clears the stored texts at once, but the proxies keep the records they hold: the 5 coins are
    // still there until the reload.
    Files().ResetFile();
    for (const auto& [key, text] : Stored()) EXPECT_EQ(text, key == "PlayerFile" ? kVeteran.at(key) : "") << key;
    EXPECT_FALSE(Player().GetAchievementVo(AchievementId::ID_10001)->isNew);
    EXPECT_EQ(Items().GetItemNum(ItemID::COIN), 5);
    // A save at this point writes the fresh files, whose lists are null until the reload turns
    // them into empty ones.
    EXPECT_THAT(Save()["FightFile"],
                StartsWith(R"({"fightEcsFormation":null,"levelCompleteVos":null,"hookVos":null,)"));

    DataProxyManager::Inst().Reload();
    EXPECT_EQ(Items().GetItemNum(ItemID::COIN), 0);
    EXPECT_FALSE(Generals().firstGeneralVo);
    EXPECT_EQ(Generals().GetMaxFightGeneralNums(), 1);
    EXPECT_EQ(Player().PlayNum(), 4);
    for (const auto& [key, text] : Save()) {
        if (key == "PlayerFile") continue;
        EXPECT_EQ(text, kNewPlayer.at(key));
    }
}

TEST_F(SaveFormat, TheRegistryLoadsOnceAndLogsInOrder) {
    Items().AddItem(ItemID::COIN, 5);
    // A repeated InitData must not load again, or the coins just added, which are not saved yet,
    // would be lost.
    Files().InitData();
    DataProxyManager::Inst().InitData();
    EXPECT_THAT(Save()["ItemFile"], HasSubstr(R"("num":5)"));

    frame::App::Inst().isDebug = true;
    frame::LogUtl::GetSwitches().useLogFile = true;
    Save();
    std::vector<Matcher<std::string>> lines;
    // The expected lines are the texts just stored, in key order; FightFile3 is saved without a
    // line of its own.
    for (const std::string key : kDocumentKeys) {
        if (key != "FightFile3") lines.push_back(HasSubstr(Store().GetString(key)));
    }
    lines.push_back(HasSubstr("SaveFile Complete!"));
    EXPECT_THAT(logLines, ElementsAreArray(lines));

    Files().DeleteFile();
    // After DeleteFile the same call does load again, and ten documents counted from 0 end at
    // index 9.
    Files().InitData();
    EXPECT_THAT(logLines.back(), HasSubstr("loadFile index: 9"));
    EXPECT_THAT(Files().GetFile<ItemFile>()->itemVoList, IsEmpty());

    RestartRuntime();
    EXPECT_THROW(std::ignore = Files().GetFile<ItemFile>(), engine::Error);
}

// The text has as few digits as still read back to the same float, and small values are written
// out without an exponent. NaN, which JSON cannot hold, becomes 0.0.
TEST(FloatText, IsShortestWithAPointAndAlwaysReadsBack) {
    EXPECT_EQ(SaveJson::FloatText(-3), "-3.0");
    EXPECT_EQ(SaveJson::FloatText(0.3F), "0.3");
    EXPECT_EQ(SaveJson::FloatText(1e-7F), "0.0000001");
    EXPECT_EQ(SaveJson::FloatText(std::nanf("")), "0.0");

    const auto readBack = [](float value) { return engine::JsonDocument(SaveJson::FloatText(value)).Root().AsFloat(); };
    using Limits = std::numeric_limits<float>;
    // Infinity has no JSON form either, and comes back as the largest finite float.
    EXPECT_EQ(readBack(Limits::infinity()), Limits::max());
    EXPECT_EQ(readBack(-Limits::denorm_min()), -Limits::denorm_min());
    engine::Random random(1);
    for (int i = 0; i < 5000; ++i) {
        // Random bit patterns reach tiny and huge exponents alike, which values drawn from a range
        // would hardly do. The fixed seed keeps a failure repeatable.
        const auto value = std::bit_cast<float>(static_cast<std::uint32_t>(random.Next()));
        if (!std::isfinite(value)) continue;
        ASSERT_EQ(readBack(value), value);
    }
}

}  // namespace
}  // namespace test
