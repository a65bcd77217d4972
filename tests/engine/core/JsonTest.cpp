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

    static void Describe(auto& field) {
        field("height", &Banner::height);
        field("color", &Banner::color);
        field("pennants", &Banner::pennants);
    }
};

TEST(Json, ReadsDescribedFieldsAndKeepsDefaults) {
    const auto banner = ParseJson<Banner>(R"({"color": "#ff000080", "pennants": [{"height": 1.0}]})", "flag");
    EXPECT_EQ(banner.height, 3);
    EXPECT_EQ(banner.color, Color(1, 0, 0, 128 / 255.0F));
    ASSERT_EQ(banner.pennants.size(), 1);
    EXPECT_EQ(banner.pennants[0].height, 1);
}

TEST(Json, AnErrorSaysWhereAndWhat) {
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

}  // namespace
}  // namespace engine
