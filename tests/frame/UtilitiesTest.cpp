/*
 * Checks the small helpers: logging, placeholder and number text, curves, orderings, an ordered
 * map, text conversion and object pooling. The tests are independent and compare results with
 * literal values. The log test reads the lines captured by the fixture, while the pooling test
 * depends on the order of its calls, since each one changes what the pool holds.
 */
#include <cmath>
#include <limits>
#include <string_view>
#include <utility>

#include "frame/App.h"
#include "frame/LogUtl.h"
#include "frame/utils/BezierUtl.h"
#include "frame/utils/CacheUtl.h"
#include "frame/utils/ColorUtl.h"
#include "frame/utils/FloatToText.h"
#include "frame/utils/HashMap.h"
#include "frame/utils/PermutationAndCombination.h"
#include "frame/utils/TypeConverterStringToAny.h"
#include "support/RuntimeTest.h"

namespace frame {
namespace {

using testing::ElementsAre;
using UtilitiesTest = test::RuntimeTest;

TEST_F(UtilitiesTest, OnlyTheEditorLogIgnoresTheDebugSwitch) {
    const auto logAll = [] {
        LogUtl::Log("a", LogUtl::LogType::Blue);
        LogUtl::LogFramework("b", static_cast<LogUtl::LogType>(9));
        LogUtl::LogFile("c");
        LogUtl::LogWarning("d");
    };
    // Debugging is still off, so these four calls must leave no line and the editor line comes
    // first in the log.
    logAll();
    LogUtl::LogEditor("e", LogUtl::LogType::Red);
    App::Inst().isDebug = true;
    // With debugging on, a, b and d arrive. The text given to LogFile does not appear among these
    // lines.
    logAll();
    EXPECT_THAT(logLines, ElementsAre("=== Editor === : <color=#FF0000>e</color>", "<color=#4c7dfc>a</color>",
                                      "=== Framework === : <color=#FFFFFF>b</color>", "d"));
}

TEST_F(UtilitiesTest, PlaceholdersAreFilledInTurn) {
    // An empty argument leaves its placeholder standing, as does a number with no argument.
    EXPECT_EQ(ReplaceUtl::Replace("{0} {1} {0} {2}", "x", std::nullopt), "x {1} x {2}");
    // Arguments are filled in one after another, so the {1} brought in by the first is replaced by
    // the second. The {0} it brought in stays, as its turn has passed.
    EXPECT_EQ(ReplaceUtl::Replace("{0}", "<{1}{0}>", 1.5F), "<1.5{0}>");
    // Carriage returns directly before a newline are replaced together with it; the last one has
    // no newline after it and stays.
    EXPECT_EQ(ReplaceUtl::ReplaceN("a\nb\r\r\nc\r", "|"), "a|b|c\r");
    EXPECT_EQ(ColorUtl::GetUbbColorTxt("12", ColorUtl::RED), "[color=#FF0000]12[/color]");
}

TEST(FloatToText, ShowsSevenDigitsAtMostAndNoTrailingZeros) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // Plain notation runs from 0.0001 up to below 10000000, and values outside that range get an
    // exponent of at least two digits. Negative zero loses its sign.
    const std::pair<float, std::string_view> cases[] = {
        {2523.5999F, "2523.6"},  // Its shortest exact text is "2523.5999".
        {3000, "3000"},
        {-12.5F, "-12.5"},
        {0.1F, "0.1"},
        {1.0F / 3, "0.3333333"},
        {2.0F / 3, "0.6666667"},
        {123456.25F, "123456.3"},  // An exact half rounds away from zero.
        {-123456.25F, "-123456.3"},
        {9999999, "9999999"},
        {12345678, "1.234568E+07"},
        {1e11F, "1E+11"},  // 99999997952: the carry moves the exponent.
        {0.0001F, "0.0001"},
        {0.00012345678F, "0.0001234568"},
        {1e-5F, "1E-05"},
        {std::numeric_limits<float>::max(), "3.402823E+38"},
        {std::numeric_limits<float>::denorm_min(), "1.401298E-45"},
        {0, "0"},
        {-0.0F, "0"},
        {std::nanf(""), "NaN"},
        {kInfinity, "Infinity"},
        {-kInfinity, "-Infinity"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(FloatToText(value), text) << value;
    EXPECT_EQ(ReplaceUtl::Replace("{0}/{1}", 2523.5999F, 2700.0F), "2523.6/2700");
}

TEST_F(UtilitiesTest, ACurveIsSampledFromEndToEnd) {
    using engine::Vector3;
    // Two segments give three points. The middle one, at t = 0.5, is a quarter of each end plus
    // half of the control point: x = 0 + 1 + 1 = 2.
    EXPECT_THAT(BezierUtl::GetBeizerList({0, 0, 0}, {2, 4, 0}, {4, 0, 8}, 2),
                ElementsAre(Vector3(0, 0, 0), Vector3(2, 2, 2), Vector3(4, 0, 8)));
}

TEST_F(UtilitiesTest, OrderingsAndSelectionsComeInTheirOrder) {
    using Letters = PermutationAndCombination<char>;
    // Writes "none" for a missing result, which keeps it apart from a result that holds no lists.
    const auto joined = [](const std::optional<Letters::Lists>& lists) {
        std::string text = lists ? "" : "none";
        for (const auto& list : lists.value_or(Letters::Lists())) {
            text.append(text.empty() ? "" : " ").append(list.begin(), list.end());
        }
        return text;
    };
    const Letters::List abc{'a', 'b', 'c'};
    EXPECT_EQ(joined(Letters::GetPermutation(abc)), "abc acb bac bca cba cab");
    EXPECT_EQ(joined(Letters::GetCombination(abc, 2)), "bc ac ab");
    // Takes the pairs in the order of GetCombination, each followed by its reverse.
    EXPECT_EQ(joined(MathUtl::GetPermutation(abc, 2)), "bc cb ac ca ab ba");
    EXPECT_EQ(joined(Letters::GetCombination(abc, 4)), "none");
    EXPECT_EQ(joined(Letters::GetPermutation(abc, 0, 3)), "none");
}

TEST_F(UtilitiesTest, AKeyAddedAgainMovesToTheEnd) {
    HashMap<int, char> map;
    for (const auto& [key, value] : {std::pair{1, 'a'}, {2, 'b'}, {1, 'c'}}) map.AddValueByKey(key, value);
    // Adding key 1 again moved it behind key 2, so the order is now b, c.
    EXPECT_EQ(map.GetValueByIndex(0), 'b');
    EXPECT_EQ(map.GetValueByKey(1), 'c');
    // An index past the end gives an empty result, while a negative one throws.
    EXPECT_FALSE(map.GetValueByIndex(2));
    EXPECT_FALSE(map.GetValueByKey(3));
    EXPECT_THROW(static_cast<void>(map.GetValueByIndex(-1)), std::out_of_range);
}

TEST_F(UtilitiesTest, TextsAreReadAsWhatTheySpell) {
    const auto read = [](const char* json, const std::type_info& type) {
        return TypeConverterStringToAny::ReadJson(engine::JsonDocument(json).Root(), type);
    };
    // Texts other than "1" and "TRUE" here read as false and are not errors, unlike malformed
    // integers.
    EXPECT_THAT(std::get<std::vector<bool>>(read(R"(["1", "0", "TRUE", "yes", "2"])", typeid(std::vector<bool>))),
                ElementsAre(true, false, true, false, false));
    // White space around a number is dropped and a single sign is allowed; a bare JSON number is
    // accepted too.
    EXPECT_THAT(std::get<std::vector<int>>(read(R"(["-12", 3, " 5", "+5", "-5 ", "\t7\n"])", typeid(std::vector<int>))),
                ElementsAre(-12, 3, 5, 5, -5, 7));
    EXPECT_EQ(std::get<int>(read(R"("-2147483648")", typeid(int))), std::numeric_limits<int>::min());
    // Covers trailing text, blanks, inner spaces, repeated signs, fractions, hexadecimal and
    // 2147483648, which is one more than an int holds.
    for (const char* wrong : {R"("1x")", R"("")", R"(" ")", R"("1 2")", R"("+-5")", R"("- 5")", R"("++5")", R"("5.0")",
                              R"("2147483648")", R"("0x10")"}) {
        EXPECT_THROW(read(wrong, typeid(int)), engine::Error) << wrong;
    }
}

TEST_F(UtilitiesTest, ARecoveredObjectIsClearedAndPooledOnce) {
    // A new Quiver has 5 arrows and a cleared one 0, so the count tells whether an object came
    // from the pool.
    struct Quiver {
        int arrows = 5;
        void Clear() { arrows = 0; }
    };
    const auto quiver = CacheUtl::GetObject<Quiver>();
    CacheUtl::Recover(quiver);
    CacheUtl::Recover(quiver);
    EXPECT_EQ(CacheUtl::GetObject<Quiver>()->arrows, 0);
    // The pool held the quiver once despite two returns, so it is empty by now and a new one is
    // made. A double entry would give 0 again.
    EXPECT_EQ(CacheUtl::GetObject<Quiver>()->arrows, 5);
}

}  // namespace
}  // namespace frame
