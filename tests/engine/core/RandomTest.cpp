/*
 * Draws 40,000 whole numbers from -2 up to but excluding 2, expecting about 10,000 of each value,
 * and checks that an empty range gives its bound.
 */
#include "engine/core/Random.h"

#include <gmock/gmock.h>

#include <map>

namespace engine {
namespace {

TEST(Random, CoversItsRangeEvenlyAndNeverReachesTheTop) {
    Random random(1);
    std::map<int, int> counts;
    for (int i = 0; i < 40'000; ++i) ++counts[random.Range(-2, 2)];

    const auto even = testing::AllOf(testing::Gt(9'600), testing::Lt(10'400));
    using testing::Pair;
    EXPECT_THAT(counts, testing::ElementsAre(Pair(-2, even), Pair(-1, even), Pair(0, even), Pair(1, even)));
    EXPECT_EQ(random.Range(5, 5), 5);
}

}  // namespace
}  // namespace engine
