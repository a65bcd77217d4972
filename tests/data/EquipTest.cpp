/*
 * Checks the equipment rules against the small tables of SampleGame, from rolled properties and
 * wearing to selling, upgrades and siege weapons. A test adds pieces to the bag, usually puts them
 * on a recruited general, and reads the general's totals, the bag or the coins. Totals are cached,
 * so a test that wears a piece by hand calls UpdateCacheData before it relies on them. The
 * expected numbers follow from the rows in SampleTables.
 */
#include "data/SampleGame.h"

namespace test {
namespace {

class EquipRules : public SampleGame {
protected:
    static EquipPtr Add(int equipId, int level = 1) { return Equips().AddNewEquip(equipId, level); }
    static int Coins() { return Items().GetItemNum(ItemID::COIN); }
};

TEST_F(EquipRules, RollsGrowWithTheLevelAndAreFullOnlyAfterTheirTechnology) {
    EXPECT_THAT(Add(kSword)->equipPropVos, SizeIs(1));
    Technologies().UnlockTechnology(TechnologyId::ID_607013, 1);
    EXPECT_THAT(Add(kSword)->equipPropVos, SizeIs(3));
    EXPECT_THAT(Add(kCap)->equipPropVos, IsEmpty());
    EXPECT_FALSE(Add(404));

    std::vector<float> byPercent;
    std::vector<float> bySum;
    for (int i = 0; i < 300; ++i) {
        byPercent.push_back(Add(kSword, 6)->equipPropVos[0]->addValue);
        bySum.push_back(Add(kFineSword, 6)->hpAdd);
    }
    // Both swords roll from 4 to 8 at level 1, and level 6 is five steps higher. Steps of 10
    // percent give 4 x 1.5 = 6 to 8 x 1.5 = 12, and flat steps of 2 give 14 to 18.
    EXPECT_THAT(std::ranges::minmax(byPercent), FieldsAre(FloatNear(6.1F, 0.1F), FloatNear(11.9F, 0.1F)));
    EXPECT_THAT(std::ranges::minmax(bySum), FieldsAre(FloatNear(14.1F, 0.1F), FloatNear(17.9F, 0.1F)));
}

TEST_F(EquipRules, EachPropertyReachesItsOwnSumOnTheWearer) {
    const GeneralPtr general = Recruit(kFootman);
    for (int slot = 0; slot < 2; ++slot) {
        const EquipPtr piece = Add(kCap);
        for (int type = 1; type <= 9; ++type) {
            const EquipPropVo prop{SkillEffectType{type}, static_cast<float>(type) + 0.75F};
            piece->equipPropVos.push_back(std::make_shared<EquipPropVo>(prop));
        }
        piece->UpdatePropAddValue();
        Equips().ChangeEquip(general, slot, piece);
        Equips().UpdateCacheData(general);
    }
    // Two pieces carry type + 0.75 each, so type 1 gives 3.5. Type 3, which would give 7.5, has no
    // field here, and type 9 is cut to a whole 9 per piece, hence 18 and not 19.5.
    EXPECT_THAT(static_cast<const BattleSums&>(*general), FieldsAre(3.5F, 5.5F, 9.5F, 11.5F, 13.5F, 15.5F, 17.5F, 18));
}

TEST_F(EquipRules, APieceThatDoesNotFitIsSoldAndWornOnesTakeNoRoom) {
    NoticeLog<std::string> messages(NoticeEvent::MSG_NEW);
    WearSuit(Recruit(kFootman), SuitId::BaiHu);
    for (int i = 0; i < kBagSize; ++i) Add(kCap);
    EXPECT_EQ(Coins(), 0);
    // The caller still receives a piece that was sold on arrival, so a non-null result does not
    // prove that the bag holds it.
    EXPECT_EQ(Add(kSword)->dicVo->Name, "Sword");
    EXPECT_FALSE(Equips().HasEquip(kSword));
    EXPECT_EQ(Coins(), 7);
    EXPECT_THAT(messages.Take(), ElementsAre(FieldsAre("Sold Sword for 7")));
}

TEST_F(EquipRules, APieceHasOneWearerAndOneSlot) {
    const GeneralPtr footman = Recruit(kFootman);
    const GeneralPtr rider = Recruit(kRider);
    const EquipPtr old = Add(kFineSword);
    const EquipPtr sword = Add(kSword);
    Equips().ChangeEquip(rider, 0, old);
    Equips().ChangeEquip(footman, 0, sword);
    // Brings the sword's 4 into the footman's total first; without it the 20 below would hold even
    // if the move did not refresh him.
    Equips().UpdateCacheData(footman);
    Equips().ChangeEquip(rider, 0, footman->equipVos[0]);
    EXPECT_THAT(footman->equipIdList, Each(kEmptySlot));
    EXPECT_EQ(footman->AllForce(), 20);
    EXPECT_EQ(rider->GetEquipByIndex(0), sword);
    EXPECT_THAT(Equips().GetUnusedEquips(), ElementsAre(old));

    Equips().SellEquip(Equips().GetEquips().back());
    EXPECT_THAT(rider->equipVos, Each(IsNull()));
    EXPECT_EQ(Coins(), 7);
    // Neither call may dress the rider: the sword is sold, and slot 4 lies past the last slot, 3.
    Equips().ChangeEquip(rider, 0, sword);
    Equips().ChangeEquip(rider, 4, old);
    EXPECT_THAT(rider->equipIdList, Each(kEmptySlot));
}

TEST_F(EquipRules, UpgradesCostMoreEachTimeAndReachTheWearer) {
    const GeneralPtr general = Recruit(kFootman);
    const EquipPtr sword = Add(kSword);
    const EquipPtr cap = Add(kCap);
    Equips().ChangeEquip(general, 0, sword);
    Equips().ChangeEquip(general, 2, cap);
    Items().AddItem(ItemID::WOOD, 10 + 10 + 14 + 13);
    Equips().AutoUpgrade(general);
    Equips().AutoUpgrade(general);
    // Each piece costs 10 and then 14. The first round takes 20 of the 47 wood, the second 14 for
    // the sword, and the 13 left are one short for the cap.
    EXPECT_THAT(std::tuple(sword->intensity, cap->intensity), FieldsAre(2, 1));
    EXPECT_EQ(general->AllCommand(), 33);
    EXPECT_THAT(toasts, IsEmpty());

    sword->intensity = 600'000'000;  // Its cost would wrap to below zero.
    EXPECT_FALSE(Equips().UpgradeEquip(sword, true));
    EXPECT_EQ(Items().GetItemNum(ItemID::WOOD), 13);
    EXPECT_THAT(toasts, SizeIs(1));
}

TEST_F(EquipRules, SortingIsByPropertyThenQualityThenAge) {
    const EquipList bag{Add(kSword), Add(kSword), Add(kFineSword), Add(kSword), Add(kBow)};
    bag[3]->intensity = 1;
    EquipList sorted = bag;
    EquipDataProxy::SortByPropType(sorted, GeneralPropType{0});
    EXPECT_EQ(sorted, bag);
    EquipDataProxy::SortByPropType(sorted, GeneralPropType::FORCE);
    // Force decides first: 9 for the bow, 4 + 1 for the upgraded sword, 4 for the rest. Quality
    // then lifts the fine sword, and equal swords stay in the order they were added.
    EXPECT_THAT(sorted, ElementsAre(bag[4], bag[3], bag[2], bag[0], bag[1]));
}

TEST_F(EquipRules, AutoEquipKeepsToABegunSuitAndOtherwiseAvoidsSuits) {
    const GeneralPtr general = Recruit(kFootman);
    Add(kSword);
    Add(kBow);
    const EquipPtr fineSword = Add(kFineSword);
    const EquipPtr cap = Add(kCap);
    const EquipPtr dragonBlade = Add(SuitPiece(SuitId::QingLong, 0));
    const EquipPtr dragonShoes = Add(SuitPiece(SuitId::QingLong, 3));
    Add(SuitPiece(SuitId::BaiHu, 1));

    Equips().AutoEquip(general, GeneralPropType::FORCE);
    // The dragon blade has more force, 5 against 4, but belongs to a suit not yet begun, and the
    // bow is for another unit type.
    EXPECT_THAT(general->equipVos, ElementsAre(fineSword, nullptr, cap, nullptr));
    EXPECT_EQ(general->AllForce(), 28);
    Equips().ChangeEquip(general, 3, dragonShoes);
    Equips().AutoEquip(general, GeneralPropType::FORCE);
    EXPECT_THAT(general->equipVos, ElementsAre(dragonBlade, nullptr, cap, dragonShoes));

    Equips().AutoRemoveEquip(general);
    EXPECT_THAT(Equips().GetUnusedEquips(), SizeIs(7));
    EXPECT_EQ(general->AllForce(), 20);
}

TEST_F(EquipRules, ASiegeWeaponIsBoughtAndThenRaised) {
    constexpr auto kCrossbow = BigWeaponId::NuChe;
    EXPECT_FALSE(Equips().UpgradeBigWeapon(kCrossbow, false));
    EXPECT_FALSE(Equips().GetBigWeaponVoById(kCrossbow));
    Items().AddItem(ItemID::WOOD, 30);
    EXPECT_FALSE(Equips().UpgradeBigWeapon(BigWeaponId::TouShiChe, false));
    while (Equips().UpgradeBigWeapon(kCrossbow, false)) {
    }
    const BigWeaponPtr weapon = Equips().GetBigWeaponVoById(kCrossbow);
    // The wood pays 10 and 14 and falls short of 18. At level 2 the attack has grown by one step,
    // 50 + 5, but useRes and the next price by two, 2 + 2 x 1 and 10 + 2 x 4.
    EXPECT_THAT(std::tuple(weapon->level, weapon->attack, weapon->useRes->num, weapon->upgradeCostList.at(0)->num),
                FieldsAre(2, 55, 4, 18));
    EXPECT_EQ(Items().GetItemNum(ItemID::WOOD), 6);
}

}  // namespace
}  // namespace test
