/*
 * Covers the entity store and what is built on it: component queries, deferred commands, ordered
 * systems and clip timing. The small components Number and Tag serve most tests, with
 * TaggedNumbers as the common query. A command buffer records changes while the world stays as it
 * is and applies them at Playback; a simulation does that playback at the start of its update, so
 * systems see commands one update late.
 */
#include <gmock/gmock.h>

#include "engine/entities/AnimationPlayer.h"
#include "engine/entities/Simulation.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

struct Number {
    int value = 0;
};
struct Tag {};

std::vector<int> TaggedNumbers(World& world) {
    std::vector<int> values;
    world.Each<Number, Tag>([&](Entity, const Number& number, Tag) { values.push_back(number.value); });
    return values;
}

TEST(World, TheNameOfADestroyedEntityDoesNotReachTheOneThatTakesItsPlace) {
    World world;
    const Entity old = world.Create();
    world.Set(old, Number{1});
    world.Destroy(old);
    const Entity young = world.Create();
    // The test means something only if the index really was reused; then the old name must be told
    // apart by more than its index.
    ASSERT_EQ(young.index, old.index);
    EXPECT_EQ(world.Find<Number>(young), nullptr);

    world.Set(young, Number{2});
    // Writes, removals and a second destroy through the dead name are ignored and leave the new
    // owner's 2 alone.
    world.Set(old, Number{3});
    world.Remove<Number>(old);
    world.Destroy(old);
    EXPECT_EQ(world.Find<Number>(old), nullptr);
    EXPECT_EQ(world.Find<Number>(young)->value, 2);
    EXPECT_FALSE(world.IsAlive(Entity{}));
}

TEST(World, QueriesMeetExactlyThoseWithAllComponentsAfterRemovals) {
    World world;
    std::vector<Entity> entities;
    for (int i = 0; i < 6; ++i) {
        world.Set(entities.emplace_back(world.Create()), Number{i});
        if (i != 2) world.Set(entities.back(), Tag{});
    }
    world.Destroy(entities[0]);
    world.Remove<Number>(entities[4]);
    world.Set(entities[5], Number{50});
    // Number 0 is destroyed, 2 never had a tag, 4 lost its Number and 5 was overwritten with 50.
    // The order is left open, since removals may change it.
    EXPECT_THAT(TaggedNumbers(world), UnorderedElementsAre(1, 3, 50));
}

TEST(World, AParallelQueryVisitsEachMatchOnce) {
    World world;
    for (int i = 0; i < 10000; ++i) {
        const Entity entity = world.Create();
        world.Set(entity, Number{});
        if (i % 2 == 0) world.Set(entity, Tag{});
    }
    world.ParallelEach<Number, Tag>([](Entity, Number& number, Tag) { ++number.value; });
    // Indices in a fresh world follow creation, so even ones carry the tag. A match visited twice
    // would show 2 here.
    world.Each<Number>([](Entity entity, Number number) { ASSERT_EQ(number.value, entity.index % 2 == 0 ? 1 : 0); });
}

TEST(CommandBuffer, BuildsTreesAtPlaybackAndDestroysThemWhole) {
    const auto part = EntityTemplate().With(Number{2}).With(Tag{});
    const auto tree = std::make_shared<EntityTemplate>(
        EntityTemplate().With(Number{1}).With(Tag{}).WithChild(part).WithChild(EntityTemplate().WithChild(part)));
    World world;
    CommandBuffer commands(world);
    // The root can be named at once, although it gets its components at Playback; later commands
    // may refer to it.
    const Entity root = commands.Instantiate(tree);
    commands.Set(root, Number{7});
    commands.Set(root, Number{8});
    EXPECT_THAT(TaggedNumbers(world), ElementsAre());
    commands.Playback();
    // The last Set wins over both 7 and the template's 1. The two 2s come from the direct part and
    // from the one below the bare child.
    EXPECT_THAT(TaggedNumbers(world), ElementsAre(8, 2, 2));

    world.Destroy(world.Find<Children>(root)->entities[0]);
    // Destroying a child also takes it off its parent's list.
    EXPECT_EQ(world.Find<Children>(root)->entities.size(), 1U);
    commands.Destroy(root);
    // Recorded after the destroy of the same root, so it must not bring anything back at Playback.
    commands.Set(root, Number{9});
    commands.Playback();
    EXPECT_EQ(world.EntityCount(), 0U);
    EXPECT_EQ(world.Pool<Number>().Size(), 0U);
}

template <int kDigit>
struct AppendDigit : System {
    void Update(const SystemContext& context) override {
        context.world.Each<Number>([&](Entity entity, Number& number) {
            number.value = number.value * 10 + kDigit;
            // Recorded, not applied: the digits of this update are unaffected, and the 9 appears
            // at the start of the next.
            context.commands.Set(entity, Number{9});
        });
    }
};

TEST(Simulation, PlaysCommandsBackFirstAndRunsTheLateGroupLast) {
    Simulation simulation;
    simulation.Add<AppendDigit<3>>(SystemGroup::LateSimulation);
    simulation.Add<AppendDigit<1>>();
    simulation.Add<AppendDigit<2>>();
    World& world = simulation.Entities();
    const Entity entity = world.Create();
    world.Set(entity, Number{});
    simulation.Update(0);
    EXPECT_EQ(world.Find<Number>(entity)->value, 123);
    simulation.Update(0);
    // Playback first sets 9, then the systems append 1, 2 and 3. The late one was added first, so
    // its group decides and not the order of adding.
    EXPECT_EQ(world.Find<Number>(entity)->value, 9123);
}

TEST(AnimationPlayer, LoopsOrHoldsAClipAndTakesNoTimeOverOneItLacks) {
    AnimationPlayer player(
        std::make_shared<AnimationPlayer::ClipTable>(AnimationPlayer::ClipTable{{31, true}, {16, false}}));
    // At speed 2, 0.625 seconds advance a clip by 1.25. Clip 0 loops after 1 second and shows
    // 0.25, clip 1 holds its end at 0.5, and indices outside the table stay at 0.
    for (const auto& [clip, time] : {std::pair{0, 0.25F}, {1, 0.5F}, {2, 0.0F}, {-1, 0.0F}}) {
        player.Run(clip, 2);
        player.Advance(0.625F);
        EXPECT_FLOAT_EQ(player.ClipTime(), time) << "clip " << clip;
    }
}

}  // namespace
}  // namespace engine
