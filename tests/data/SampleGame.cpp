/*
 * Builds the small world in which the rule tests run. SampleTables fills plain vectors with rows
 * in its constructor, and Load turns them into JSON and replaces the tables with them, so a test
 * can change a row in between. Its numbers are small enough to follow by hand, and the expected
 * values in the tests depend on them. The SampleGame helpers then act on the loaded tables: they
 * dress a general in a suit, start over, or play far enough to put something into many parts of a
 * save.
 */
#include "data/SampleGame.h"

#include "support/TestTables.h"

namespace test {

namespace {

template <class TableClass>
TableEdit Rows(const std::vector<typename TableClass::Record>& rows) {
    // Goes through JSON, so the sample rows are read in by the same route as a table file's text.
    return Replace<TableClass>(ToJson(rows));
}

TableEdit Texts() {
    std::vector<LanguageDicVo> rows{{LanID::ID_1000036, "{0}W"},
                                    {LanID::ID_1010012, "{0} is now {1}"},
                                    {LanID::ID_2050011, "Sold {0} for {1}"},
                                    {LanID::ID_3010007, "<{0}>"}};
    for (const int id : {1000003, 1000004, 1000005, 1000006, 1000007, 1000010, 1000011, 1000029, 1000037, 2050005,
                         2050010, 3010009, 5030002}) {
        // These texts just need to exist, so each one is its own id and can be recognised in a
        // result.
        rows.push_back({LanID{id}, std::to_string(id)});
    }
    return Rows<LanguageDicTable>(rows);
}

TableEdit Constants() {
    using enum ConfigId;
    // Constants are stored as text, whatever their kind. The last one limits the unused pieces, so
    // tests that fill the bag use kBagSize too.
    return Rows<ConfigDicTable>({{ID_16, "3"},
                                 {ID_17, "8"},
                                 {ID_20, "5"},
                                 {ID_24, "100"},
                                 {ID_25, "20"},
                                 {ID_35, "2"},
                                 {ID_36, "500"},
                                 {ID_38, std::to_string(kBagSize)}});
}

TableEdit ItemRows() {
    using enum ItemType;
    const auto item = [](ItemID id, const char* name, ItemType type, bool sells = false) {
        // An item cannot be sold unless its row says so. The token is marked for sale as well,
        // which lets a test show that the sale list still leaves it out.
        return ItemDicVo{.Id = id, .Name = name, .ItemType = type, .Sell = sells};
    };
    return Rows<ItemDicTable>({item(ItemID::LINGPAI, "Token", LINGPAI, true), item(ItemID::COIN, "Coin", ZIYUAN),
                               item(ItemID::WOOD, "Wood", ZIYUAN, true), item(ItemID::STONE, "Stone", PRODUCT, true),
                               item(ItemID::LAND, "Land", ZIYUAN), item(ItemID::PRESTIGE, "Prestige", ZIYUAN),
                               item(ItemID::ID_21, "Pass", STORAGE), item(ItemID::ID_104, "Scroll", STORAGE),
                               item(kFragment, "Fragment", SUIPIAN)});
}

}  // namespace

SampleTables::SampleTables() {
    const auto general = [&](int id, const char* name, int type, int openLevel, int quality, int prestige) {
        // Everyone starts from 30, 20 and 10, so differences between generals come from unit type,
        // opening level, quality and prestige alone. A duplicate is worth 2 fragments.
        generals.push_back({.Id = id,
                            .Name = name,
                            .UnitType = UnitType{type},
                            .Weight = 10,
                            .OpenLevel = openLevel,
                            .Quality = quality,
                            .ExchangeItem = {kFragment, 2},
                            .Command = 30,
                            .Force = 20,
                            .Intelligence = 10,
                            .IsSpecial = id != kRider,
                            .UnlockProsperity = prestige});
        for (int level = 0; level <= 3; ++level) {
            // Four rows per general, with ids such as 10 to 13 for the general with id 1. Code
            // that indexes this vector relies on levels 0 to 3 standing in order.
            generalLevels.push_back({.Id = id * 10 + level, .GeneralId = id, .Level = level});
            // The highest level has no price, as there is nothing above it to buy.
            if (level < 3) generalLevels.back().UpgradeCost = {{ItemID::COIN, 100}};
        }
    };
    general(kFootman, "Footman", 1, 0, 1, 0);
    general(kRider, "Rider", 3, 0, 1, 0);
    general(kArcher, "Archer", 2, 3, 2, 200);
    general(kSage, "Sage", 4, 3, 4, 350);
    general(kWarlord, "Warlord", 1, 5, 3, 900);
    // Indexes 1 and 2 are the footman's levels 1 and 2. The second row raises one skill from 1 to
    // 3 but offers the other at a lower level than before, so a rule that simply takes the newest
    // row gives a wrong result.
    generalLevels[1].Skills = {{10, kChanceSkill, 1, 0}, {-1, kHandSkill, 2, 8}};
    generalLevels[2].Skills = {{25, kChanceSkill, 3, 0}, {-1, kHandSkill, 1, 99}};

    const auto equip = [&](int id, const char* name, int slot) -> EquipDicVo& {
        // The result refers into the vector and may dangle once the next row is added, so finish
        // changing one row before calling this again.
        return equips.emplace_back(EquipDicVo{.Id = id,
                                              .EquipType = EquipType{slot + 1},
                                              .Name = name,
                                              .Quality = 1,
                                              .Price = 7,
                                              .UnitType = UnitType::TYPE_11,
                                              .Force = 4,
                                              .UpgradeCost = {{ItemID::WOOD, 10}},
                                              .UpgradeCostAdd = {{ItemID::WOOD, 4}}});
    };
    EquipDicVo& sword = equip(kSword, "Sword", 0);
    sword.PropNum = 3;
    // Rolls lie between 4 and 8. The fourth number selects how they grow with the level: 2 means
    // by percent, here 10 per level, and 1, as in the fine sword, means by a fixed amount.
    sword.PropRandoms = {{SkillEffectType::ID_2, 4, 8, 2, 10}};
    EquipDicVo& fineSword = equip(kFineSword, "Fine sword", 0);
    fineSword.Quality = 2;
    fineSword.PropNum = 1;
    fineSword.PropRandoms = {{SkillEffectType::ID_4, 4, 8, 1, 2}};
    EquipDicVo& bow = equip(kBow, "Bow", 0);
    // Restricts the bow to the archer's unit type. With 9 it has the highest force of the sample
    // pieces, so a choice that ignores the unit type would pick it for the footman.
    bow.UnitType = UnitType::TYPE_2;
    bow.Force = 9;
    // Asks for two rolls without any random rows, which must give a piece with no properties.
    equip(kCap, "Cap", 2).PropNum = 2;
    for (const SuitId suit : {SuitId::QingLong, SuitId::BaiHu, SuitId::XuanWu, SuitId::ZhuQue}) {
        for (int slot = 0; slot < kEquipSlots; ++slot) {
            EquipDicVo& piece = equip(SuitPiece(suit, slot), "Suit piece", slot);
            piece.SuitId = suit;
            // Equal values keep the sums simple: a whole suit adds 20 to each attribute before its
            // own share.
            piece.Command = piece.Force = piece.Intelligence = 5;
        }
    }

    const auto technology = [&](TechnologyId id, TechnologyType type, int valueType, int perLevel) {
        technologies.push_back({.Id = id, .TechType = type, .BaseValue = 10, .LvAdd = 5, .ValueType = valueType});
        for (int level = 1; level <= 3; ++level) {
            // Row ids run on across all technologies, so each level row has its own.
            const int rowId = static_cast<int>(technologyLevels.size());
            // The value grows in proportion to the level: with a step of 10, levels 1 to 3 give
            // 10, 20 and 30.
            technologyLevels.push_back({rowId, id, level, perLevel * level, -level});
        }
    };
    technology(kCard, TechnologyType::DanJu, 1, 10);
    technology(kValueTalent, TechnologyType::Common, 1, 0);
    technology(kLevelTalent, TechnologyType::JuNei, 2, 0);
    technology(kLargerBag, TechnologyType::Other, 0, 10);
    // These are named by the rules. A step of 1 makes the value equal to the level, so two levels
    // count as 2.
    for (const int id :
         {501001, 502001, 606001, 606002, 606003, 606004, 607002, 607003, 607006, 607007, 607013, 608001}) {
        technology(TechnologyId{id}, TechnologyType::Other, 0, 1);
    }
}

void SampleTables::Load() const {
    using enum SuitId;
    using enum UnitId;
    // The rows are converted on each call, so changes made to the vectors after a load have no
    // effect until the next one.
    LoadTables({
        Texts(),
        Constants(),
        ItemRows(),
        Rows<GeneralDicTable>(generals),
        Rows<GeneralLevelDicTable>(generalLevels),
        Rows<EquipDicTable>(equips),
        Rows<TechnologyDicTable>(technologies),
        Rows<TechnologyLevelDicTable>(technologyLevels),
        Rows<EquipSuitDicTable>({{QingLong}, {BaiHu}, {XuanWu}, {ZhuQue}}),
        Rows<GeneralOfficialDicTable>({{1, 50, "Captain"}, {2, 100, "Colonel"}, {3, 300, "Marshal"}}),
        Rows<AchievementDicTable>({{AchievementId::ID_10001}}),
        Rows<LevelDicTable>({{1}, {2}, {3}, {4}, {5}}),
        Rows<ChapterDicTable>({{1}, {2}}),
        Rows<UnitDicTable>({{UNIT_101, {}, 1}, {UNIT_201, {}, 2}, {UNIT_202, {}, 2}}),
        Rows<OrderDicTable>({{.Id = 1, .OrderList = {{ItemID::WOOD, 3}}, .RewardList = {{ItemID::COIN, 9}}}}),
        Rows<BigWeaponDicTable>({{.Id = BigWeaponId::NuChe,
                                  .Attack = 50,
                                  .AttackAdd = 5,
                                  .UseRes = {ItemID::STONE, 2},
                                  .UseResAdd = {ItemID::STONE, 1},
                                  .UpgradeCost = {{ItemID::WOOD, 10}},
                                  .UpgradeCostAdd = {{ItemID::WOOD, 4}}}}),
    });
}

void SampleGame::WearSuit(const GeneralPtr& general, SuitId suit) {
    for (int slot = 0; slot < kEquipSlots; ++slot) {
        // The new piece passes through the bag before it is worn, so there must be a free place; a
        // full bag would sell it. A piece already in the slot goes back to the bag.
        Equips().ChangeEquip(general, slot, Equips().AddNewEquip(SuitPiece(suit, slot), 1));
    }
    // The suit is complete only after the last slot, so one update at the end is enough to bring
    // in its share.
    Equips().UpdateCacheData(general);
}

void SampleGame::NewGame() {
    // The files are emptied before the proxies reload; the other way round they would read the old
    // game again.
    Files().ResetFile();
    DataProxyManager::Inst().Reload();
}

void SampleGame::PlayALittle() {
    Player().SetPlayerName("刘备");
    Player().UpgradeTechnologyLv(kLevelTalent, 2);
    AchievementDataProxy::Inst().AddNewAchievement(AchievementId::ID_10001, {"3"});
    // The stock comes before the purchases below: the level costs 100 coins and the siege weapon
    // 10 wood.
    Items().AddItems({Stack(ItemID::COIN, 900), Stack(ItemID::WOOD, 90), Stack(ItemID::LAND, 4)});
    const GeneralPtr footman = Recruit(kFootman);
    Generals().SelectFirstGeneral(kFootman);
    Generals().UpgradeGeneral(footman, false);
    Generals().GeneralStudySkill(footman, kChanceSkill, 1, {});
    WearSuit(footman, SuitId::QingLong);
    Equips().ChangeEquip(Recruit(kArcher), 0, Equips().AddNewEquip(kSword, 3));
    Equips().AddNewEquip(kFineSword, 2);
    Equips().UpgradeBigWeapon(BigWeaponId::NuChe, false);
    // Written straight into the file as a study with 1 of its 9 days done, since a restart must
    // also keep one that is under way.
    Files().GetFile<GeneralFile>()->generalStudyVos.push_back(
        std::make_shared<GeneralStudyVo>(GeneralStudyVo{GeneralPropType::FORCE, kFootman, 9, 1}));
    Technologies().UnlockTechnology(kMoreGenerals, 1);
    Fights().CompleteEcsFight(1, 61);
    // Partly through its 900 seconds, with one general and four empty slots. The fraction 12.25 is
    // exact in a float, so it can be compared without a tolerance.
    Fights().AddHookVo(std::make_shared<HookVo>(HookVo{1, 900, 12.25F, {kArcher, -1, -1, -1, -1}}));
    Guide().SkipGuide();
    // Day 400 falls in year 1, month 2, day 10, so year, month and day are all past their first
    // values or zero.
    Clock().ChangeTime(400);
}

}  // namespace test
