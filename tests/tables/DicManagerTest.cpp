/*
 * Tests how the table registry loads its files and what the lookups on top of it return. Most
 * tests feed small JSON texts through a loader function, replaced tables or added assets, and then
 * read the rows back through DicManager, LanguageUtl or ConfigUtl. The registry is one shared
 * object, so each test loads what it needs before it looks. The last two tests cover configuration
 * assets, which report their arrival through a callback.
 */
#include "tables/DicManager.h"

#include "support/RuntimeTest.h"
#include "support/TestTables.h"
#include "tables/ConfigUtl.h"
#include "tables/DicBase.h"
#include "tables/GameConfigManager.h"
#include "tables/LanguageUtl.h"

namespace tables {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

class Registry : public test::RuntimeTest {};

TEST_F(Registry, ReadsTheThirtyFilesInOrder) {
    std::string files;
    DicManager::Load([&](const std::string& file) {
        // Runs once per file, so the registry must not call itself complete while any file is
        // still being read.
        EXPECT_FALSE(DicManager::IsLoadDicComplete());
        // Cuts "fightcoedictable" to "fightcoe". A name without "dictable" gives npos and is kept
        // whole, as with item_tbitem.
        files += file.substr(0, file.find("dictable")) + " ";
        return engine::JsonDocument("[]");
    });
    EXPECT_TRUE(DicManager::IsLoadDicComplete());
    EXPECT_EQ(files,
              "item_tbitem language module item build fight general generallevel homelevel skill unit equip search "
              "config fightcoe cityarmy generalofficial equipsuit bigweapon worldofficial technology achievement order "
              "ecsunit level levelstep technologyexp technologylevel technologyunlock chapter ");
}

TEST_F(Registry, AFailedLoadSaysWhereAndKeepsNothing) {
    // In turn: a column in the wrong case, a repeated id, a row that is no object, a file that is
    // no list, and JSON that breaks off. Rows are counted from 1 in the messages.
    const std::pair<std::string, std::string> cases[] = {
        {R"([{"id": 1, "armyNum": 1, "COE": 1}, {"id": 2, "armyNum": 1, "coe": 1}])", R"(row 2: "COE")"},
        {R"([{"id": 4, "armyNum": 1, "COE": 1}, {"id": 4, "armyNum": 2, "COE": 2}])", "row 2: an earlier row"},
        {"[5]", "row 1"},
        {"{}", "expected a list"},
        {"[{", "not valid JSON"},
    };
    for (const auto& bad : cases) {
        const auto loader = [&](const std::string& file) {
            // Only this one file is bad, so the message has to name it and not merely some table.
            return engine::JsonDocument(file == "fightcoedictable" ? bad.first : "[]");
        };
        EXPECT_THAT([&] { DicManager::Load(loader); }, ThrowsMessage<engine::FatalError>(AllOf(
                                                           HasSubstr("fightcoedictable.json"), HasSubstr(bad.second))));
        EXPECT_FALSE(DicManager::IsLoadDicComplete());
    }

    // Only the first file in the loading order exists, so Inst(), which loads on demand, must fail
    // at the second.
    AddAsset("Dictionary/item_tbitem.json", "[]");
    EXPECT_THAT([] { (void)DicManager::Inst(); }, ThrowsMessage<engine::FatalError>(HasSubstr("languagedictable")));

    MountShippedPackage();
    // The same registry loads properly after all these failures, so nothing of them may linger.
    DicManager::Inst().InitDatas();
    EXPECT_EQ(logLines.back(), DicManager::Inst().TbItem()[10000].Desc);
}

TEST_F(Registry, ReferencesMayPointAheadAtThemselvesOrNowhere) {
    // Row 1 points to a later row, row 2 to itself and row 3 to an id that does not exist.
    // References can thus be resolved only when all rows are in place.
    test::LoadTables({test::Replace<TbItem>(R"([{"id": 1, "upgrade_to_item_id": 2}, {"id": 2, "upgrade_to_item_id": 2},
                                                {"id": 3, "upgrade_to_item_id": 9}])")});
    const TbItem& items = DicManager::Inst().TbItem();
    EXPECT_EQ(items[1].UpgradeToItemId_Ref, &items[2]);
    EXPECT_EQ(items[2].UpgradeToItemId_Ref, &items[2]);
    EXPECT_EQ(items[3].UpgradeToItemId_Ref, nullptr);
    EXPECT_THROW((void)items.Get(9), engine::Error);
}

TEST_F(Registry, TextsBreakTheirLinesBeforeTheArgumentsGoIn) {
    test::LoadTables({test::Replace<LanguageDicTable>(R"([{"id": 1000001, "content": "{0} of\\n{1}{0}"}])")});
    // The table's text holds a backslash and an n, which become a line break. The same two
    // characters inside an argument stay as they are, because arguments go in afterwards.
    EXPECT_EQ(LanguageUtl::GetL(LanID::ID_1000001, 3, "a\\n"), "3 of\na\\n3");
    // An argument of nullopt leaves its placeholder in the text, while the others are still filled
    // in.
    EXPECT_EQ(LanguageUtl::GetL(LanID::ID_1000001, std::nullopt, 7), "{0} of\n7{0}");
    EXPECT_EQ(LanguageUtl::GetL(LanID::ID_1000002, 3), "");
}

TEST_F(Registry, AConstantIsAWholeNumberOrAnError) {
    test::LoadTables({test::Replace<ConfigDicTable>(R"([{"id": 1, "content": " +300 "}, {"id": 2, "content": "-4"},
        {"id": 3, "content": "1.5"}, {"id": 4, "content": " "}, {"id": 5, "content": "2147483648"}])")});
    EXPECT_EQ(ConfigUtl::GetConfig<int>(ConfigId::ID_1), 300);
    EXPECT_EQ(ConfigUtl::GetConfig<int>(ConfigId::ID_2), -4);
    EXPECT_EQ(ConfigUtl::GetConfig<float>(ConfigId::ID_3), 1.5F);
    // A fraction, a blank, 2147483648, which is one more than an int can hold, and an id without a
    // row. The fraction is an error only for int, as the line above reads it as float.
    for (const ConfigId bad : {ConfigId::ID_3, ConfigId::ID_4, ConfigId::ID_5, ConfigId::ID_6}) {
        EXPECT_THROW((void)ConfigUtl::GetConfig<int>(bad), engine::Error) << ToString(bad);
    }
}

TEST_F(Registry, ConfigurationAssetsAreThereWhenTheCallbackRuns) {
    AddAsset("Configs/GameConfig.asset", R"({"type": "GameConfig", "separatorColon": "|"})");
    GameConfigManager& manager = GameConfigManager::Inst();
    std::string separator;
    // No frame runs between this call and the check, so the callback must have run before
    // LoadConfig returns. It reads gameConfig, which must be set by then.
    manager.LoadConfig([&] { separator = manager.gameConfig->separatorColon; });
    EXPECT_EQ(separator, "|");
    EXPECT_EQ(manager.logConfig, nullptr);
}

TEST_F(Registry, ATableAssetArrivesLater) {
    AddAsset("Dictionary/switches.asset", R"({"type": "LogConfig", "Log": false})");
    DicBase<frame::LogConfig> table;
    std::string arrived;
    table.InitDic("switches", [&](const std::string& name) { arrived = name; });
    table.LoadDic();
    // LoadDic only starts the loading; the callback comes while frames run, so the table must not
    // be used straight away.
    EXPECT_EQ(arrived, "");
    RunFrames(2);
    // An ASSERT, because dicTable is dereferenced next and is there only after the arrival.
    ASSERT_EQ(arrived, "switches");
    EXPECT_FALSE(table.dicTable->Log);
}

}  // namespace
}  // namespace tables
