/*
 * Checks how generals are drawn, what a draw costs and what a duplicate gives. Most tests change
 * weights, qualities or opening levels in the sample rows, call RestartWith so that the tables are
 * built from them, and then draw through Draw, which supplies the tokens. Three rules interact:
 * open generals are drawn by weight, the second general must suit the first, and duplicates are
 * drawn again while there is room for more generals.
 */
#include <set>

#include "data/SampleGame.h"

namespace test {
namespace {

class Recruiting : public SampleGame {
protected:
    /// Recruits with tokens to match. Gives the id of each new general, and 0 for each duplicate.
    static std::vector<int> Draw(int num) {
        Items().AddItem(ItemID::LINGPAI, num);
        std::vector<int> ids;
        // A call that gives nothing counts as an empty list here, and its tokens stay in the bag
        // for the test to count.
        for (const Reward& result : Generals().RandomVisitGeneral(num).value_or(RewardList{})) {
            const auto* general = std::get_if<GeneralPtr>(&result);
            ids.push_back(general != nullptr ? (*general)->generalId : 0);
        }
        return ids;
    }

    static int Tokens() { return Items().GetItemNum(ItemID::LINGPAI); }
    // The sample generals have the ids 1 to 5 in row order. A change is seen by the rules after
    // the next RestartWith.
    GeneralDicVo& Row(int id) { return rows.generals.at(id - 1); }
};

TEST_F(Recruiting, AVisitGivesTheGeneralOnceAndThenItsFragments) {
    const GeneralPtr rider = Recruit(kRider);
    EXPECT_THAT(std::tuple(rider->keyId, rider->level, rider->unitId), FieldsAre(1000, 0, UnitId::UNIT_1301));
    // The rider is the one sample general not marked special, so he gets a generated name instead
    // of the one in his row.
    EXPECT_THAT(rider->name, MatchesRegex("[1-9][0-9]{3,4}"));
    EXPECT_EQ(Recruit(kSage)->name, "Sage");
    EXPECT_EQ(std::get<ItemPtr>(Generals().VisitGeneral(kRider).value())->num, 2);
    EXPECT_EQ(Items().GetItemNum(kFragment), 2);
    EXPECT_FALSE(Generals().VisitGeneral(404));
    // Rider and sage took 1000 and 1001. The duplicate and the unknown id used up no key.
    EXPECT_EQ(Recruit(kArcher)->keyId, 1002);
}

TEST_F(Recruiting, ThePanelNeedsEveryTokenAndAnnouncesTheResults) {
    NoticeLog<RewardList, bool> visits(NoticeEvent::GENERAL_VISIT);
    NoticeLog<> counts(NoticeEvent::GENERAL_VISIT_NUM_CHANGE);
    Items().AddItem(ItemID::LINGPAI, 9);
    Generals().PanelVisitGeneral(10);
    EXPECT_THAT(toasts, ElementsAre(Toast{LanID::ID_2040001, {}}));
    EXPECT_THAT(Generals().GeneralVos(), IsEmpty());

    Items().AddItem(ItemID::LINGPAI, 2);
    Generals().PanelVisitGeneral(10);
    EXPECT_THAT(visits.Take(), ElementsAre(FieldsAre(SizeIs(10), true)));
    EXPECT_THAT(counts.Take(), SizeIs(1));
    EXPECT_EQ(Tokens(), 1);
}

TEST_F(Recruiting, TheSecondGeneralComplementsTheFirstOpenOrNotButNeverOfTopQuality) {
    std::set<int> afterFootman;
    std::set<int> afterArcher;
    for (int round = 0; round < 40; ++round) {
        NewGame();
        Recruit(round % 2 == 0 ? kFootman : kArcher);
        (round % 2 == 0 ? afterFootman : afterArcher).insert(Draw(1).at(0));
    }
    // The footman's unit type is answered by the archer's, although his opening level of 3 is not
    // reached. The sage, of quality 4, appears in neither set.
    EXPECT_THAT(afterFootman, ElementsAre(kArcher));
    EXPECT_THAT(afterArcher, ElementsAre(kFootman, kRider, kWarlord));
}

TEST_F(Recruiting, DrawsFollowTheWeightsOfTheOpenGenerals) {
    Row(kFootman).Weight = 0;
    Row(kSage).Weight = 80;
    RestartWith({});
    std::map<int, int> drawn;
    for (int round = 0; round < 1000; ++round) {
        NewGame();
        // Opens the archer and the sage, whose level is 3, but not the warlord with 5. Weights of
        // 10, 10 and 80 then make shares of 100, 100 and 800 in 1000 draws.
        Fights().CompleteEcsFight(3, 1);
        ++drawn[Draw(1).at(0)];
    }
    const auto about = [](int count) { return AllOf(Gt(count - 40), Lt(count + 40)); };
    EXPECT_THAT(drawn, ElementsAre(Pair(kRider, about(100)), Pair(kArcher, about(100)), Pair(kSage, about(800))));
}

TEST_F(Recruiting, DuplicatesAreDrawnAgainWhileSlotsLackGenerals) {
    Row(kRider).Weight = 1;
    Row(kFootman).Weight = 500;
    RestartWith({});
    Recruit(kFootman);
    Recruit(kSage);
    // Without the technology there is no room for a further general, so a duplicate counts as a
    // result at once.
    EXPECT_THAT(Draw(1), ElementsAre(0));

    Technologies().UnlockTechnology(kMoreGenerals, 2);
    EXPECT_THAT(Draw(2), ElementsAre(kRider, 0));
    // The two duplicates that counted gave 2 fragments each, so more than 4 shows repeated draws.
    // They cost no extra token, as the next check proves.
    EXPECT_GT(Items().GetItemNum(kFragment), 4) << "The draws that did not count still gave their fragments.";
    EXPECT_EQ(Tokens(), 0);
}

TEST_F(Recruiting, EndsWhenNoUnownedGeneralCanBeDrawn) {
    Row(kRider).Weight = 0;
    Row(kArcher).Quality = 4;  // So the second general has no candidate either.
    RestartWith({});
    Recruit(kFootman);
    Technologies().UnlockTechnology(kMoreGenerals, 3);
    // Room is left, but the footman is the only one who can come up, so drawing again has to stop
    // instead of running forever.
    EXPECT_THAT(Draw(3), ElementsAre(0, 0, 0));
}

TEST_F(Recruiting, ADrawThatGivesNothingCostsNothing) {
    Row(kFootman).Weight = Row(kRider).Weight = 0;
    RestartWith({});
    EXPECT_THAT(Draw(2), IsEmpty());
    EXPECT_EQ(Tokens(), 2);
    Recruit(kFootman);
    // The archer comes through the rule for the second general; the next draw finds no weight at
    // all. Of 2 + 2 tokens one is spent.
    EXPECT_THAT(Draw(2), ElementsAre(kArcher));
    EXPECT_EQ(Tokens(), 3);

    Row(kFootman).OpenLevel = Row(kRider).OpenLevel = 2;
    RestartWith({});
    Recruit(kFootman);
    // The archer would suit the footman here too, but with no general open at all the draw ends
    // before that rule applies.
    EXPECT_THAT(Draw(1), IsEmpty());
    EXPECT_EQ(Tokens(), 1);
}

TEST_F(Recruiting, EachMonthAddsAVisitAndRecruitsIfSwitchedOn) {
    NoticeLog<RewardList, bool> visits(NoticeEvent::GENERAL_VISIT);
    Items().AddItem(ItemID::LINGPAI, 5);
    Send(NoticeEvent::TIME_ONE_MONTH);
    Generals().SetAutoRecruitGeneral(true);
    Send(NoticeEvent::TIME_ONE_MONTH);
    // The second month raises the visits to 2 and then draws twice. The tokens pay for it, 5 - 2 =
    // 3, and the visits are not used up.
    EXPECT_THAT(visits.Take(), ElementsAre(FieldsAre(SizeIs(2), false)));
    EXPECT_EQ(Generals().FreeVisitNum(), 2);
    EXPECT_EQ(Tokens(), 3);
}

TEST_F(Recruiting, PrestigeAnnouncesEachGeneralOnce) {
    NoticeLog<std::vector<const GeneralDicVo*>> unlocks(NoticeEvent::GENERAL_UNLOCK);
    const auto general = [](int id) { return Field(&GeneralDicVo::Id, id); };
    for (const int gain : {199, 151, 549, 1, 5000}) Items().AddItem(ItemID::PRESTIGE, gain);
    // The sums are 199, 350, 899, 900 and 5900. The second passes 200 and 350 together and sends
    // one notice for both; generals with a threshold of 0 are not announced.
    EXPECT_THAT(unlocks.Take(), ElementsAre(FieldsAre(ElementsAre(general(kArcher), general(kSage))),
                                            FieldsAre(ElementsAre(general(kWarlord)))));
}

}  // namespace
}  // namespace test
