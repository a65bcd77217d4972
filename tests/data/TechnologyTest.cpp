/*
 * Exercises the rules for technologies, both the recorded unlocks and the grants that a run
 * collects. The tests act through the proxies, then read the bonus worked out, the notices sent,
 * and the effects on bag size, general slots and guide. Unlocks are kept in TechnologyFile, while
 * the grants live in a list that a sync replaces.
 */
#include "data/SampleGame.h"

namespace test {
namespace {

using TechnologyRules = SampleGame;

TEST_F(TechnologyRules, AnUnlockIsRecordedOnceAnnouncedAlwaysAndBringsItsFollowUps) {
    NoticeLog<TechnologyId> unlocks(NoticeEvent::TECHNOLOGY_UNLOCK);
    // Returns the ids announced by this one unlock, as Take empties the log.
    const auto unlock = [&](int id) {
        Technologies().UnlockTechnology(TechnologyId{id}, 1);
        std::vector<int> heard;
        for (const auto& [announced] : unlocks.Take()) heard.push_back(static_cast<int>(announced));
        return heard;
    };
    EXPECT_THAT(unlock(607002), ElementsAre(607002, 607006));
    EXPECT_THAT(unlock(607003), ElementsAre(607003));
    EXPECT_THAT(unlock(607003), ElementsAre(607003));
    EXPECT_THAT(unlock(607007), ElementsAre(607007, 606001, 606002, 606003, 606004));
    EXPECT_THAT(unlock(404), IsEmpty());
    // Nine announcements but eight records, since the repeated 607003 is stored once.
    EXPECT_THAT(Files().GetFile<TechnologyFile>()->unLockTechnologyVoList, SizeIs(8));
}

TEST_F(TechnologyRules, TheHighestUnlockGivesTheBonus) {
    Technologies().UnlockTechnology(kLargerBag, 0);
    EXPECT_FALSE(Technologies().GetUnlcokMaxTechnologyVo(kLargerBag));
    Technologies().UnlockTechnology(kLargerBag, 3);
    // A lower level that comes later does not reduce the bonus: level 3 still gives 3 x 10.
    Technologies().UnlockTechnology(kLargerBag, 1);
    EXPECT_EQ(Equips().EquipMaxNum(), kBagSize + 30);
    Technologies().UnlockTechnology(kLargerBag, 4);  // It has no level row.
    // The highest record counts even without a row; there is no falling back to level 3.
    EXPECT_EQ(Technologies().GetUnlcokMaxTechnologyVoAddValue(kLargerBag), 0);
}

TEST_F(TechnologyRules, MoreGeneralsOpensASlotAndMovesTheGuideOnlyFromItsStep) {
    Technologies().UnlockTechnology(kMoreGenerals, 1);
    EXPECT_EQ(Guide().CurrentGuideId(), GuideId::ID_0);
    Guide().NextGuide(GuideId::ID_10021);
    Technologies().UnlockTechnology(kMoreGenerals, 2);
    EXPECT_EQ(Guide().CurrentGuideId(), GuideId::ID_10022);
    EXPECT_EQ(Generals().GetMaxFightGeneralNums(), 3);

    Technologies().RemoveAllUnlockTechnology();
    Technologies().SyncTechnology(TechnologyList{});
    EXPECT_EQ(Generals().GetMaxFightGeneralNums(), 1);
}

TEST_F(TechnologyRules, AGrantActsByTheKindOfTheRow) {
    NoticeLog<TechnologyId> changes(NoticeEvent::TECHNOLOGY_CHANGE);
    // Two grants of 1 each: the card reaches its second value, 20; kValueTalent adds up to 2;
    // kLevelTalent gives 10 + 5.
    for (const auto& [id, value] : {std::pair(kCard, 20), {kValueTalent, 2}, {kLevelTalent, 15}, {kLargerBag, 5}}) {
        Technologies().UpgradeTechnology(id, 1);
        Technologies().UpgradeTechnology(id, 1);
        EXPECT_EQ(Technologies().GetTechnologyAddValueById(id), value) << ToString(id);
        EXPECT_THAT(changes.Take(), ElementsAre(FieldsAre(id), FieldsAre(id)));
    }
    const TechnologyPtr card = Technologies().GetTechnologyVoById(kCard);
    EXPECT_EQ(card->AddValue2(), -2);
    EXPECT_EQ(card->GetNextAddValue(), 30);

    Technologies().UpgradeTechnology(TechnologyId{404}, 1);
    Technologies().RemoveTechnologyByType(TechnologyType::DanJu);
    Technologies().RemoveTechnology(kCard);
    Technologies().RemoveTechnology(kValueTalent);
    EXPECT_THAT(changes.Take(), ElementsAre(FieldsAre(kValueTalent)));
    // Four were owned, less the card and kValueTalent; only the latter's removal was announced.
    EXPECT_THAT(Technologies().GetOwneTechnologyVos(), SizeIs(2));
}

TEST_F(TechnologyRules, TheRunGetsCopiesOfTheTalents) {
    NoticeLog<> syncs(NoticeEvent::TECHNOLOGY_SYNC);
    Player().UpgradeTechnologyLv(kLevelTalent, 1);
    Technologies().UpgradeTechnology(kCard, 1);
    Technologies().SyncTechnology(Player().TechnologyVoList());
    Technologies().UpgradeTechnology(kLevelTalent, 2);
    EXPECT_FALSE(Technologies().HasStudyTechnology(kCard));
    // The run's copy goes from 1 to 1 + 2. Were the record shared, the player's own talent would
    // rise too.
    EXPECT_EQ(Technologies().GetTechnologyVoById(kLevelTalent)->lv, 3);
    EXPECT_EQ(Player().GetTechnologyVoById(kLevelTalent)->lv, 1);

    Technologies().SyncTechnology(nullptr);
    EXPECT_THAT(Technologies().GetOwneTechnologyVos(), IsEmpty());
    EXPECT_THAT(syncs.Take(), SizeIs(1));
}

}  // namespace
}  // namespace test
