/*
 * Checks what makes a general stronger and where generals are placed: levels, suits, skills,
 * ranks, studies, unit types and the formation. Most tests recruit the footman, whose table values
 * are 30 command, 20 force and 10 intelligence, and compare totals worked out from those. Time and
 * new buildings reach the rules as notices sent by the test, and NoticeLog collects the notices
 * that come back. Some tests write to the save file or the rows directly to set up a state that
 * would take long to play.
 */
#include "data/SampleGame.h"
#include "tables/GameConfigManager.h"

namespace test {
namespace {

using GeneralRules = SampleGame;
using enum GeneralPropType;

auto Totals(const GeneralPtr& general) {
    return std::tuple(general->AllCommand(), general->AllForce(), general->AllIntelligence());
}

TEST_F(GeneralRules, TiesGoToIntelligenceAndThenToForce) {
    const GeneralPtr general = Recruit(kFootman);
    for (const auto& [force, intelligence, strongest] :
         {std::tuple(10, 20, INTELLIGENCE), {10, 0, FORCE}, {0, 20, INTELLIGENCE}, {9, 19, COMMAND}}) {
        // The bonuses lift 20 and 10 towards the command of 30, so 10 and 20 make a three-way tie,
        // and 9 and 19 leave command alone in front.
        general->basePropAddForce = force;
        general->basePropAddIntelligence = intelligence;
        EXPECT_EQ(general->MaxPropType(), strongest) << force << " " << intelligence;
        EXPECT_EQ(general->MaxPropValue(), 30);
    }
}

TEST_F(GeneralRules, AWholeSuitAddsItsShareOfTheTotal) {
    const GeneralPtr general = Recruit(kFootman);
    general->level = 3;
    // Without a suit the four pieces would make it 56, 46 and 36.
    WearSuit(general, SuitId::QingLong);
    // Command is 30 + 3 levels x 2 + 4 pieces x 5 = 56, and this suit adds 20 percent of it, 11.2,
    // cut to 11. BaiHu and ZhuQue do the same for force and intelligence, while XuanWu adds 10
    // percent to all three.
    EXPECT_THAT(Totals(general), FieldsAre(67, 46, 36));
    WearSuit(general, SuitId::BaiHu);
    EXPECT_THAT(Totals(general), FieldsAre(56, 55, 36));
    WearSuit(general, SuitId::ZhuQue);
    EXPECT_THAT(Totals(general), FieldsAre(56, 46, 43));
    // Two replaced suits already lie in the bag and a third is about to follow. Room has to come
    // first, because a piece that is sold on arrival cannot complete the suit.
    Technologies().UnlockTechnology(kLargerBag, 1);
    WearSuit(general, SuitId::XuanWu);
    EXPECT_THAT(Totals(general), FieldsAre(61, 50, 39));

    Equips().ChangeEquip(general, 3, Equips().GetEquipByKeyId(4));
    Equips().UpdateCacheData(general);
    EXPECT_EQ(general->suitDicVo, nullptr);
    // One piece of another suit in the last slot still gives its 5 to each total, so just the
    // suit's share is lost.
    EXPECT_THAT(Totals(general), FieldsAre(56, 46, 36));
    EXPECT_THROW(std::ignore = general->GetEquipByIndex(4), engine::Error);
}

TEST_F(GeneralRules, TotalsAreTheSameAfterARestartWhateverCameLast) {
    rows.generals[0].Command = 34;  // So that the level, and then the study, each tip the suit's share.
    RestartWith({});
    WearSuit(Recruit(kFootman), SuitId::QingLong);
    Items().AddItem(ItemID::COIN, 100);
    // Looks the general up anew on each use, so that the checks after a restart read what was
    // loaded.
    const auto footman = [] { return Generals().GetGeneral(kFootman); };
    const auto expectCommand = [&](int command) {
        EXPECT_EQ(footman()->AllCommand(), command);
        SaveAndRestart();
        EXPECT_EQ(footman()->AllCommand(), command);
    };
    Generals().UpgradeGeneral(footman(), false);
    // At level 0 the sum is 54 and its share 10.8, cut to 10; the level makes it 56 and 11.2.
    // Later 3 points and the finished study make it 60, whose share is 12, where 59 would still
    // give 11. A share computed before the last gain would therefore show up as a wrong total.
    expectCommand(56 + 11);

    footman()->basePropAddCommand = 3;
    Files().GetFile<GeneralFile>()->generalStudyVos = {
        std::make_shared<GeneralStudyVo>(GeneralStudyVo{COMMAND, kFootman, 1, 0})};
    Send(NoticeEvent::TIME_ONE_DAY);
    expectCommand(60 + 12);

    Equips().SellEquip(footman()->equipVos[1]);
    expectCommand(55);
}

TEST_F(GeneralRules, LevelsCostItemsAndGrantTheHighestLevelOfEachSkill) {
    NoticeLog<GeneralPtr> upgrades(NoticeEvent::GENERAL_UPGRADE_SUCCESS);
    const GeneralPtr general = Recruit(kFootman);
    const auto skill = [](float ratio, float cd, int level) {
        return ElementsAre(Pointee(FieldsAre(ratio, cd, Field(&TechnologyLevelDicVo::Level, level))));
    };
    EXPECT_FALSE(Generals().UpgradeGeneral(general, true));
    EXPECT_THAT(toasts, SizeIs(1));
    EXPECT_THAT(general->generalRatioSkills, IsEmpty());

    Items().AddItem(ItemID::COIN, 450);
    general->UpdateCanUpgradeCache();
    EXPECT_TRUE(general->canUpgrade);
    EXPECT_TRUE(Generals().UpgradeGeneral(general, true));
    EXPECT_THAT(general->generalRatioSkills, skill(10, 0, 1));
    while (Generals().UpgradeGeneral(general, true)) {
    }
    EXPECT_THAT(general->generalRatioSkills, skill(25, 0, 3));
    // The row of level 2 offers this skill at level 1 with a cooldown of 99. The level 2 skill
    // from the row before is higher, so it stays with its own 8.
    EXPECT_THAT(general->generalOperatSkills, skill(-1, 8, 2));
    EXPECT_EQ(general->level, 3);
    // Three levels cost 300, so the loop ended at the highest level and not for want of coins.
    EXPECT_EQ(Items().GetItemNum(ItemID::COIN), 150);
    EXPECT_THAT(upgrades.Take(), AllOf(SizeIs(3), Each(FieldsAre(general))));
}

TEST_F(GeneralRules, ALearnedSkillIsNeverLowered) {
    const GeneralPtr general = Recruit(kFootman);
    const ItemList cost{Stack(ItemID::WOOD, 1)};
    Items().AddItem(ItemID::WOOD, 3);
    for (const int level : {1, 3, 2}) EXPECT_TRUE(Generals().GeneralStudySkill(general, kChanceSkill, level, cost));
    // The study at level 2 changed nothing but still took its wood, so none is left for this one.
    EXPECT_FALSE(Generals().GeneralStudySkill(general, kHandSkill, 1, cost));
    EXPECT_THAT(general->generalSkillVos, ElementsAre(Pointee(FieldsAre(kChanceSkill, 3))));
}

TEST_F(GeneralRules, ExploitPromotesOneRankAtATime) {
    NoticeLog<std::string> messages(NoticeEvent::MSG_NEW);
    NoticeLog<GeneralPtr> promotions(NoticeEvent::GENERAL_OFFICIAL_SUCCESS);
    const GeneralPtr general = Recruit(kFootman);
    Generals().AddGeneralExploit(general, 49);
    EXPECT_EQ(general->currentGeneralOfficialDicVo, nullptr);
    EXPECT_EQ(general->GetTotalArmyNum(), 100);
    for (const int exploit : {1, 5000, 1}) Generals().AddGeneralExploit(general, exploit);
    // The 5000 would cover Marshal at 300 as well, but one call gives one rank and the surplus
    // does not count on: the last 1 brings no promotion.
    EXPECT_THAT(messages.Take(), ElementsAre(FieldsAre("Footman is now Captain"), FieldsAre("Footman is now Colonel")));
    EXPECT_THAT(promotions.Take(), SizeIs(2));
    EXPECT_EQ(general->GetTotalArmyNum(), 120);
}

TEST_F(GeneralRules, StudiesAdvanceByTheDayAndEndWithOnePoint) {
    NoticeLog<GeneralStudyPtr> finished(NoticeEvent::GENERAL_STUDY_COMPLETE);
    const GeneralPtr student = Recruit(kFootman);
    const GeneralPtr idler = Recruit(kRider);
    const auto study = std::make_shared<GeneralStudyVo>(GeneralStudyVo{FORCE, kFootman, 6, 0});
    const auto strangers = std::make_shared<GeneralStudyVo>(GeneralStudyVo{COMMAND, 404, 2, 0});
    Files().GetFile<GeneralFile>()->generalStudyVos = {study, strangers};
    Send(NoticeEvent::TIME_ONE_DAY);
    EXPECT_THAT(Generals().GetStudyingGenerals(FORCE), ElementsAre(study));
    EXPECT_THAT(Generals().GetCanStudyGeneralList(), ElementsAre(idler));

    GameConfigManager::Inst().studySpeed = 5;
    Send(NoticeEvent::TIME_ONE_DAY);
    // Both studies stood at 1 day, and 5 more reach the 6 and the 2 they need. The later entry is
    // announced first, and a study whose general does not exist must end without harm.
    EXPECT_THAT(finished.Take(), ElementsAre(FieldsAre(strangers), FieldsAre(study)));
    EXPECT_THAT(Generals().GeneralStudyVos(), IsEmpty());
    EXPECT_EQ(student->AllForce(), 21);
    EXPECT_EQ(GeneralDataProxy::GetStudyTime(student, FORCE), 198);  // 240 / 1.21
}

TEST_F(GeneralRules, ABuildingMovesTheGeneralsOfItsUnitLineUp) {
    NoticeLog<UnitId> granted(NoticeEvent::BUILD_UNIT_UNLOCK);
    const GeneralPtr archer = Recruit(kArcher);
    const GeneralPtr footman = Recruit(kFootman);
    Recruit(kRider);  // Whose unit has no row in that table.
    Generals().GeneralChangeUnitType(archer, UnitId::UNIT_201);
    Generals().GeneralChangeUnitType(footman, UnitId::UNIT_101);
    const BuildDicVo idle{BuildId::BUILD_115};
    const BuildDicVo range{BuildId::BUILD_116};
    Send(NoticeEvent::BUILD_NEW_BUILD_UNLOCK, std::vector{&idle, &range});
    EXPECT_THAT(granted.Take(), ElementsAre(FieldsAre(UnitId::UNIT_202)));
    // The second building grants a unit of the archer's line, so he moves from 201 to 202. The
    // footman's 101 belongs to another line and stays.
    EXPECT_EQ(archer->unitId, UnitId::UNIT_202);
    EXPECT_EQ(footman->unitId, UnitId::UNIT_101);
}

TEST_F(GeneralRules, TheFormationFillsFromTheMiddleOutwards) {
    struct Formation : IFormation {
        // Refers to the stored formation itself, so what the rules place through this interface is
        // what the test reads back.
        std::vector<int>& slots = Fights().fightEcsFormation();
        bool IsGeneralFree(int id) override { return std::ranges::count(slots, id) == 0; }
        bool HasGeneralInFormationByIndex(int index) override { return slots[index] != kEmptySlot; }
        void ChangeFormationGeneral(int index, const GeneralPtr& general) override {
            slots[index] = general->generalId;
        }
    };
    Neighbours::Inst().formation = std::make_shared<Formation>();
    Recruit(kFootman);
    Generals().SelectFirstGeneral(kFootman);
    for (const int id : {kRider, kArcher, kSage}) Generals().CheckGeneralAutoFormation(Recruit(id));
    // The first general takes slot 2, and the others follow in the order 1, 3, 0.
    EXPECT_THAT(Fights().fightEcsFormation(), ElementsAre(kSage, kRider, kFootman, kArcher, kEmptySlot));
    EXPECT_TRUE(Generals().firstGeneralVo->IsInFormation());
    EXPECT_FALSE(Recruit(kWarlord)->IsInFormation());
}

}  // namespace
}  // namespace test
