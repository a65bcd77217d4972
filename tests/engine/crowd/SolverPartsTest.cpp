/*
 * Tests two parts of the avoidance solver against brute force on seeded random input. The
 * neighbour grid must find the same distances as a search of all bodies, and the velocity program
 * must give an answer that no sampled velocity beats. Both compare with small tolerances, since
 * equal quality matters, not equal bits.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/crowd/NeighbourGrid.h"
#include "engine/crowd/VelocityProgram.h"

namespace engine::avoidance {
namespace {

TEST(NeighbourGrid, FindsWhatASearchOfEveryoneFinds) {
    Random random(1);
    // The sides range from all 200 bodies crammed together to hardly any within reach of another.
    // Half the coordinates are negative, which the grid's cells must handle too.
    for (const float side : {2.0F, 15.0F, 60.0F, 2000.0F}) {
        std::vector<Body> bodies(200, Body{.radius = 0.5F, .neighbourDistance = 5});
        for (Body& body : bodies) body.position = {random.Range(-side, 0.0F), random.Range(0.0F, side)};
        NeighbourGrid grid;
        grid.Rebuild(bodies);
        NeighbourGrid::Search search;

        // Places refer to the grid's own ordering after Rebuild, not to the order of the input,
        // and Nearest returns places in the same list.
        const auto placed = grid.Bodies();
        for (std::uint32_t place = 0; place < placed.size(); ++place) {
            const auto distanceTo = [&](const Body& other) { return distance(other.position, placed[place].position); };
            std::vector<float> expected;
            for (const Body& other : placed) {
                // The body itself is left out by address, so another one at the very same point
                // would still count.
                if (&other != &placed[place] && distanceTo(other) < 5) expected.push_back(distanceTo(other));
            }
            std::ranges::sort(expected);

            const auto found = grid.Nearest(place, search);
            // At most the ten nearest are returned, even where side 2 puts all 199 others in
            // range.
            ASSERT_EQ(found.size(), std::min<std::size_t>(expected.size(), 10)) << "side " << side;
            // Distances are compared instead of places, because bodies equally far away may come
            // in either order.
            for (std::size_t i = 0; i < found.size(); ++i) ASSERT_NEAR(distanceTo(placed[found[i]]), expected[i], 1e-4);
        }
    }
}

TEST(VelocityProgram, NoSampledVelocityIsBetterThanItsAnswer) {
    constexpr float kMaxSpeed = 4;
    Random random(2);
    const auto anyDirection = [&] {
        const float angle = random.Range(0.0F, 6.2832F);
        return Vector2(std::cos(angle), std::sin(angle));
    };

    int crushes = 0;
    for (int round = 0; round < 200; ++round) {
        const HalfPlane wall{anyDirection(), -0.5F};
        std::vector<HalfPlane> limits;
        VelocityProgram program;
        program.Require(wall);
        for (int i = 0; i < 6; ++i)
            program.Prefer(limits.emplace_back(HalfPlane{anyDirection(), random.Range(-3.0F, 1.0F)}));
        // Measures a velocity by its largest violation of the preferred limits, or 0 when it meets
        // them all.
        const auto worst = [&](Vector2 velocity) {
            float violation = 0;
            for (const HalfPlane& limit : limits) violation = std::max(violation, limit.Violation(velocity));
            return violation;
        };

        // The wish has length 5 and the limit is 4, so the answer can never equal the wish.
        const Vector2 wish = anyDirection() * 5.0F;
        const Vector2 answer = program.Solve(wish, kMaxSpeed);
        ASSERT_LE(length(answer), kMaxSpeed + 1e-3F);
        ASSERT_LE(wall.Violation(answer), 1e-3F);
        // Counts rounds in which no velocity met every preference. The bounds at the end make sure
        // that both kinds of round really occurred.
        crushes += worst(answer) > 1e-3F ? 1 : 0;
        for (int sample = 0; sample < 500; ++sample) {
            const Vector2 rival = anyDirection() * random.Range(0.0F, kMaxSpeed);
            if (wall.Violation(rival) > 0) continue;
            ASSERT_LE(worst(answer), worst(rival) + 1e-3F);
            // Closeness to the wish matters only among velocities that break nothing; otherwise
            // the smaller violation alone decides.
            if (worst(rival) == 0) {
                ASSERT_LE(distance(answer, wish), distance(rival, wish) + 1e-3F);
            }
        }
    }
    EXPECT_GT(crushes, 20);
    EXPECT_LT(crushes, 180);
}

}  // namespace
}  // namespace engine::avoidance
