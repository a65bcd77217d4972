/*
 * Tests JSON reading from both ends: typed structs filled through Describe, and raw documents
 * whose members are looked up by name. Banner nests itself, so one small type exercises defaults,
 * colours, arrays and error paths of some depth. The last test covers the repair of text that is
 * not valid UTF-8.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/JsonFields.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct Banner {
    int height = 3;
    Color color{1};
    std::vector<Banner> pennants;

    // Pairs each JSON name with a member. A name absent from the text leaves the member at its
    // initializer.
    static void Describe(auto& field) {
        field("height", &Banner::height);
        field("color", &Banner::color);
        field("pennants", &Banner::pennants);
    }
};

TEST(Json, ReadsDescribedFieldsAndKeepsDefaults) {
    // The outer height is missing and stays 3; 1.0 is accepted for an int because it has no
    // fraction; the alpha digits 80 are 128 of 255.
    const auto banner = ParseJson<Banner>(R"({"color": "#ff000080", "pennants": [{"height": 1.0}]})", "flag");
    EXPECT_EQ(banner.height, 3);
    EXPECT_EQ(banner.color, Color(1, 0, 0, 128 / 255.0F));
    ASSERT_EQ(banner.pennants.size(), 1);
    EXPECT_EQ(banner.pennants[0].height, 1);
}

TEST(Json, AnErrorSaysWhereAndWhat) {
    // Paths start with the given name and count array elements from zero. 2147483648 is one more
    // than an int holds, and the next number is the largest of 64 unsigned bits. The 100,000 open
    // brackets must end in an error, not in an exhausted stack.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"pennants": [{}, {"height": "tall"}]})", "flag: pennants: 1: height: expected a number, found string"},
        {R"({"height": 2147483648})", "does not fit"},
        {R"({"height": 18446744073709551615})", "does not fit"},
        {R"({"height": 1.5})", "does not fit"},
        {R"({"color": [1, 2]})", "expected 4 numbers"},
        {R"({"color": "#12345g"})", "not a colour"},
        {R"({"height": )", "not valid JSON"},
        {std::string(100'000, '['), "nested"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&text = text] { return ParseJson<Banner>(text, "flag"); },
                    ThrowsMessage<Error>(HasSubstr(message)));
    }
}

TEST(Json, AMemberGivenTwiceKeepsItsFirstPlaceAndItsLastValue) {
    // Small objects and large ones find their members in different ways.
    for (const int size : {3, 16, 17, 50'000}) {
        SCOPED_TRACE(size);
        std::string text = "{";
        for (int i = 0; i < size; ++i) text += fmt::format(R"("m{}":{},)", i, i);
        // For size 3 this repeats "m0" once and "m2" twice. The last value replaces the earlier
        // ones whole, so "m2" ends as {"b":[2]} with no trace of "a".
        text += fmt::format(R"("m0":-1,"m{}":{{"a":1}},"m{}":{{"b":[2]}}}})", size - 1, size - 1);

        const JsonDocument document(text);
        const auto members = document.Root().Members();
        ASSERT_EQ(members.size(), size);
        // Repeated members neither add entries nor move: "m0" stays first although its value came
        // later.
        for (int i = 0; i < size; ++i) ASSERT_EQ(members[i].first, fmt::format("m{}", i));
        EXPECT_EQ(document.Root()["m0"].AsInt(), -1);
        EXPECT_EQ(document.Root()[fmt::format("m{}", size - 1)].Dump(), R"({"b":[2]})");
        EXPECT_EQ(document.Root()["m1"].AsInt(), 1);
    }
}

TEST(Json, BytesThatAreNotUtf8AreMendedOneBadSequenceAtATime) {
    constexpr std::string_view kBad = "\xEF\xBF\xBD";
    // In the first row three cut-off sequences before "b" give three marks, the stray byte before
    // "c" one, and the two after it two.
    const std::pair<std::string_view, std::string> cases[] = {
        // The standard's own example: a sequence that could still have been whole counts as one.
        {"a\xF1\x80\x80\xE1\x80\xC2"
         "b\x80"
         "c\x80\xBF"
         "d",
         fmt::format("a{0}{0}{0}b{0}c{0}{0}d", kBad)},
        {"\xC0\xAF", fmt::format("{0}{0}", kBad)},                // Too long a form of "/".
        {"\xE0\x80\xAF", fmt::format("{0}{0}{0}", kBad)},         // The same, in three bytes.
        {"\xED\xA0\x80", fmt::format("{0}{0}{0}", kBad)},         // A surrogate.
        {"\xF4\x90\x80\x80", fmt::format("{0}{0}{0}{0}", kBad)},  // Beyond U+10FFFF.
        {"\xF5\xFF", fmt::format("{0}{0}", kBad)},
        {"Liu \xE5\x88", fmt::format("Liu {}", kBad)},  // Cut short at the end.
        {"\xE5\x88\"}", fmt::format("{}\"}}", kBad)},   // A quote is never swallowed.
        {"\xE5\x88\x98\xE5\xA4\x87", ""},               // Whole: nothing to mend.
        {"\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF\xEE\x80\x80", ""},
        {"", ""},
    };
    for (const auto& [text, mended] : cases) {
        SCOPED_TRACE(text);
        // A row with no expected text asks for nullopt, which tells the caller that the input can
        // be used unchanged.
        EXPECT_EQ(MendUtf8(text), mended.empty() ? std::nullopt : std::optional(mended));
    }
}

}  // namespace
}  // namespace engine
