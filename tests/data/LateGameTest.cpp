/*
 * Runs a late game on the shipped tables instead of the sample rows, to find places where data and
 * rules disagree. The first test builds a full save and compares it across a restart; the second
 * triggers rules that name fixed ids. Both rely on the log staying empty.
 */
#include "data/SampleGame.h"
#include "support/LateGame.h"

namespace test {
namespace {

using ShippedTables = DataTest;

TEST_F(ShippedTables, ALateGameIsFullAndSurvivesARestart) {
    MakeLateGame();
    const auto strengths = [] {
        std::vector<int> all;
        for (const GeneralPtr& general : GeneralDataProxy::Inst().GeneralVos()) all.push_back(general->MaxPropValue());
        return all;
    };
    // Holds one value per general in stored order, so the comparison also notices a general that
    // is lost or has moved.
    const std::vector<int> before = strengths();
    SaveAndRestart();
    EXPECT_EQ(strengths(), before);
    EXPECT_THAT(before, SizeIs(DicManager::Inst().GeneralDicTable().DataList().size()));

    const GeneralPtr first = GeneralDataProxy::Inst().firstGeneralVo;
    EXPECT_TRUE(first->IsMaxLevel());
    EXPECT_NE(first->suitDicVo, nullptr);
    EXPECT_THAT(FightDataProxy::Inst().fightEcsFormation(), Each(Gt(0)));
    EXPECT_THAT(EquipDataProxy::Inst().GetUnusedEquips(), SizeIs(EquipDataProxy::Inst().EquipMaxNum()));
    EXPECT_GE(ItemDataProxy::Inst().GetItemNum(ItemID::COIN), 1'000'000);
    EXPECT_THAT(logLines, IsEmpty());
}

TEST_F(ShippedTables, HaveEveryRowThatTheRulesName) {
    // The month, the guide steps and the technologies each make the rules look up rows by fixed
    // ids. Texts are looked up directly below.
    frame::INotice::SendNotice(NoticeEvent::TIME_ONE_MONTH);
    for (const int step : {20101, 20103, 20202}) GuideDataProxy::Inst().NextGuide(GuideId{step});
    for (const int id : {607002, 607007}) TechnologyDataProxy::Inst().UnlockTechnology(TechnologyId{id}, 1);
    EXPECT_THAT(logLines, IsEmpty());
    for (const int id : {1000036, 1010002, 1010012, 1010020, 1010021, 2040001, 2050011}) {
        EXPECT_NE(DicManager::Inst().LanguageDicTable().GetLanguageById(LanID{id}), nullptr) << id;
    }
}

}  // namespace
}  // namespace test
