/*
 * Checks how table rows are read from JSON, printed as text and written back. Sample makes the
 * text of a valid row with one column changed, and Read turns it into an item, so a test can vary
 * a single column and look at the value or the error that results. ExpectKeySpelledExactly does
 * the same for whole tables, starting from a default row that it writes out itself.
 */
#include "tables/Record.h"

#include <gmock/gmock.h>

#include "tables/DicManager.h"
#include "tables/RecordJson.h"

namespace tables {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

/// A sample row with one column's text replaced, or with the column left out when the text is empty.
std::string Sample(std::string_view key = {}, std::string_view value = {}) {
    // The unknown column must be passed over, and exchange_column lists num before id, which shows
    // that columns are found by name and not by position.
    const engine::JsonDocument row(R"({"unknown": 1, "id": 7, "name": "Fan", "desc": "", "price": 3,
        "upgrade_to_item_id": 8, "expire_time": null, "batch_useable": true, "quality": 2,
        "exchange_stream": {"id": 1, "num": 2}, "exchange_list": [{"id": 3, "num": 4}],
        "exchange_column": {"num": 6, "id": 5}})");
    std::string text;
    for (const auto& [name, node] : row.Root().Members()) {
        if (name == key && value.empty()) continue;
        // The replacement goes in as raw JSON, so a string value has to bring its own quotes.
        text +=
            fmt::format("{}\"{}\":{}", text.empty() ? "" : ",", name, name == key ? std::string(value) : node.Dump());
    }
    return "{" + text + "}";
}

item::Item Read(const std::string& text) {
    return Deserialize<item::Item>(engine::JsonDocument(text).Root());
}

TEST(Record, ReadsAndPrintsEveryKindOfColumn) {
    // An expire time of null prints as nothing, and a quality of 2 prints as the name of its
    // enumerator.
    EXPECT_EQ(ToString(Read(Sample())),
              "{ Id:7,Name:Fan,Desc:,Price:3,UpgradeToItemId:8,ExpireTime:,BatchUseable:True,Quality:BLUE,"
              "ExchangeStream:{ Id:1,Num:2,},ExchangeList:[{ Id:3,Num:4,}],ExchangeColumn:{ Id:5,Num:6,},}");
    // No enumerator has this value, so the number itself is kept and printed.
    EXPECT_THAT(ToString(Read(Sample("quality", "77"))), HasSubstr("Quality:77,"));
    EXPECT_EQ(ToString(ItemBean{ItemID::COIN, 100}), "{ ItemId:COIN,Num:100,}");
    EXPECT_EQ(ToString(ItemID::None), "None");
    EXPECT_EQ(ToString(ItemID::ID_245004), "ID_245004");
}

TEST(Record, CutsOffFractionsAndKeepsAllSixtyFourBits) {
    // Fractions are cut off toward zero. Rounding down would turn -2.9 into -3.
    EXPECT_EQ(Read(Sample("price", "2.9")).Price, 2);
    EXPECT_EQ(Read(Sample("price", "-2.9")).Price, -2);
    EXPECT_EQ(Read(Sample("price", "-2147483648")).Price, std::numeric_limits<int>::min());
    // This is 2 to the power of 53 plus 1, which a double cannot hold; a detour through one would
    // give a number that ends in 992.
    EXPECT_EQ(Read(Sample("expire_time", "9007199254740993")).ExpireTime, 9007199254740993);
    // The empty text leaves the column out, which this optional column allows and price below does
    // not.
    EXPECT_EQ(Read(Sample("expire_time", "")).ExpireTime, std::nullopt);
}

TEST(Record, ABadColumnIsNamed) {
    const std::pair<std::string, std::string> cases[] = {
        {"price", ""},
        {"price", R"("2")"},
        {"price", "2147483648"},
        {"quality", "-1e30"},
        {"batch_useable", "1"},
        {"name", "null"},
        {"expire_time", "1e30"},
        {"expire_time", R"("soon")"},
        {"exchange_stream", "null"},
        {"exchange_list", "null"},
        {"exchange_list", "[3]"},
        {"exchange_list", R"([{"id": 1}])"},
    };
    for (const auto& bad : cases) {
        // The message must name the outer column even if the fault lies deeper, as in the last
        // case, where an element of the list lacks its num. The price 2147483648 is one more than
        // an int can hold.
        EXPECT_THAT([&] { Read(Sample(bad.first, bad.second)); }, ThrowsMessage<engine::Error>(HasSubstr(bad.first)))
            << bad.first << " = " << bad.second;
    }
    EXPECT_THROW(Read("[]"), engine::Error);
}

/// A table file of one row that has every column loads, and fails once `key` is written as `misspelling`.
template <class TableClass>
void ExpectKeySpelledExactly(std::string_view key, std::string_view misspelling) {
    // A default row written out has the columns under the very keys that the reader expects, so no
    // sample has to be kept for a table.
    const std::string row = ToJson(typename TableClass::Record{});
    const std::string quoted = fmt::format("\"{}\":", key);
    const std::size_t at = row.find(quoted);
    // Without this stop, the replacement below would throw on a position past the end and hide
    // which key is absent.
    ASSERT_NE(at, std::string::npos) << key;
    std::string misspelt = row;
    misspelt.replace(at, quoted.size(), fmt::format("\"{}\":", misspelling));
    const auto load = [](const std::string& text) { return TableClass(engine::JsonDocument("[" + text + "]").Root()); };
    EXPECT_NO_THROW((void)load(row)) << key;
    // The error has to quote the right key, not the wrong one: with COE written as coe, it must
    // contain "COE": with quotes and colon.
    EXPECT_THAT([&] { (void)load(misspelt); }, ThrowsMessage<engine::Error>(HasSubstr(quoted))) << misspelling;
}

// The files are written by others, so a key keeps its odd spelling even where the property's name would suggest
// another.
TEST(Record, OddKeysKeepTheirSpelling) {
    ExpectKeySpelledExactly<EcsUnitDicTable>("foreType", "forceType");
    ExpectKeySpelledExactly<EcsUnitDicTable>("attackCD", "attackCd");
    ExpectKeySpelledExactly<UnitDicTable>("attackCD", "attackCd");
    ExpectKeySpelledExactly<BigWeaponDicTable>("attackCD", "attackCd");
    ExpectKeySpelledExactly<FightCOEDicTable>("COE", "coe");
    // These two tables spell the same word with a different first letter, and each must refuse the
    // spelling of the other.
    ExpectKeySpelledExactly<GeneralDicTable>("UnlockProsperity", "unlockProsperity");
    ExpectKeySpelledExactly<BuildDicTable>("unlockProsperity", "UnlockProsperity");
    ExpectKeySpelledExactly<SkillDicTable>("Desc", "desc");
    ExpectKeySpelledExactly<EquipDicTable>("SuitId", "suitId");
    ExpectKeySpelledExactly<EquipDicTable>("SkillsId", "skillsId");
    ExpectKeySpelledExactly<TbItem>("upgrade_to_item_id", "upgradeToItemId");
}

TEST(Record, HandWrittenRowsMayOmitColumnsButNotMisspellThem) {
    ItemBean bean{ItemID::COIN, 5};
    // Reading goes into the existing bean, so num turns from 5 into 9 while the item id, which the
    // text leaves out, stays as it was.
    ReadValue<Keys::Optional>(engine::JsonDocument(R"({"num": 9})").Root(), bean);
    EXPECT_EQ(ToJson(bean), R"({"itemId":2,"num":9})");
    // An ordinary read passes over unknown keys. Here a missing key is no error, so a misspelt one
    // would go unnoticed unless it were refused.
    EXPECT_THROW(ReadValue<Keys::Optional>(engine::JsonDocument(R"({"Num": 9})").Root(), bean), engine::Error);
}

TEST(Record, TypeIdsHashTheSchemaName) {
    // These numbers change only with the hash or with a schema name.
    EXPECT_EQ(GetTypeId<ModuleDicVo>(), 447782059);
    EXPECT_EQ(GetTypeId<item::Item>(), 2107285806);
    EXPECT_EQ(GetTypeId<ItemBean>(), 647678);
}

}  // namespace
}  // namespace tables
