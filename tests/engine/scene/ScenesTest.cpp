/*
 * Checks the life of scene objects and their behaviours: the order of hooks, loading and replacing
 * scenes, errors and frame timing. A probe behaviour writes its hooks to one shared diary and can
 * run an action during its update, which lets a test destroy, load or throw in the middle of a
 * frame. The tests run frames, then take the diary and compare it with the expected order.
 */
#include "engine/core/Time.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/Scenes.h"
#include "support/RuntimeTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A type of its own gives the diary an `Instance` apart from any other list of strings.
struct Diary : std::vector<std::string> {};

/// Writes down each hook, and does `action` in its update.
struct Probe : Behaviour {
    std::string word;
    std::function<void()> action;
    int fixedSteps = 0;

    // This lets a scene file set `word`, as the camp does for its flag.
    static void Describe(auto& field) { field("word", &Probe::word); }

    void Note(const std::string& hook) const { Instance<Diary>().push_back(word + hook); }
    void OnCreate() override { Note("create"); }
    void OnStart() override { Note("start"); }
    // Steps are counted and kept out of the diary, since their number depends on the frame's
    // length.
    void OnFixedUpdate() override { ++fixedSteps; }
    void OnUpdate() override {
        // The note comes before the action, so the update is on record even when the action
        // throws.
        Note("update");
        if (action) action();
    }
    void OnLateUpdate() override { Note("late"); }
    void OnDestroy() override { Note("destroy"); }
};

class ScenesTest : public test::RuntimeTest {
protected:
    ScenesTest() {
        // Scene files name behaviours by text, so the type must be registered before a scene that
        // uses it is loaded.
        Instance<BehaviourRegistry>().Add<Probe>();
        AddAsset("Scenes/Camp.scene", R"({"objects": [{"name": "Tent", "position": [1, 0, 0], "rotation": [0, 90, 0],
            "children": [{"name": "Flag", "position": [0, 0, 2], "behaviours": [{"type": "Probe", "word": "flag "}]}]}]})");
        AddAsset("Scenes/Field.scene", R"({"objects": [{"name": "Gate"}]})");
    }

    // Taking empties the diary, so each check sees just the hooks since the last one.
    static std::vector<std::string> TakeDiary() { return std::exchange(Instance<Diary>(), {}); }

    Scenes& scenes = Instance<Scenes>();
};

TEST_F(ScenesTest, AnObjectLivesOutTheFrameInWhichItIsDestroyed) {
    const Handle<SceneObject> parent = &scenes.Create("Parent");
    const Handle<Probe> probe = &scenes.Create("Child", parent.Get()).Add<Probe>();
    probe->action = [&] { parent->Destroy(); };
    RunFrames(2);

    // The late update still runs after the destroying update; the second frame adds nothing.
    EXPECT_THAT(TakeDiary(), ElementsAre("create", "start", "update", "late", "destroy"));
    EXPECT_FALSE(probe);
    EXPECT_EQ(scenes.ObjectCount(), 0);
}

TEST_F(ScenesTest, AnInactiveParentStopsTheFrames) {
    SceneObject& parent = scenes.Create("Parent");
    scenes.Create("Child", &parent).Add<Probe>();
    parent.SetActive(false);
    RunFrames();
    EXPECT_THAT(TakeDiary(), ElementsAre("create"));
    parent.SetActive(true);
    RunFrames();
    // Creation is not repeated; the start was held back until the first active frame.
    EXPECT_THAT(TakeDiary(), ElementsAre("start", "update", "late"));
}

TEST_F(ScenesTest, ReplacingKeepsOnlyWhatAskedToStayEvenFromInsideAnUpdate) {
    scenes.Load("Camp");
    // The tent's quarter turn about y swings the flag's offset (0, 0, 2) to (2, 0, 0), and the
    // tent stands at x = 1.
    EXPECT_LT(glm::distance(scenes.Find("Flag")->Position(), Vector3(3, 0, 0)), 1e-5F);
    scenes.Create("Manager").KeepAcrossScenes();
    scenes.FindBehaviour<Probe>()->action = [this] { scenes.Load("Field"); };
    RunFrames();

    // No late update follows here, because the load replaces the scene before that hook.
    EXPECT_THAT(TakeDiary(), ElementsAre("flag create", "flag start", "flag update", "flag destroy"));
    EXPECT_EQ(scenes.Find("Tent"), nullptr);
    EXPECT_NE(scenes.Find("Manager"), nullptr);

    scenes.Load("Camp", SceneLoad::Additive);
    EXPECT_NE(scenes.Find("Gate"), nullptr);
    EXPECT_THAT(scenes.LoadedNames(), ElementsAre("Field", "Camp"));
}

TEST_F(ScenesTest, AMalformedSceneChangesNothing) {
    AddAsset("Scenes/Bad.scene", R"({"objects": [{"name": "Fine", "behaviours": [{"type": "Probe"}]},
                                                  {"name": "Tower", "behaviours": [{"type": "Cannon"}]}]})");
    scenes.Load("Field");
    EXPECT_THAT([this] { scenes.Load("Bad"); },
                testing::ThrowsMessage<Error>(HasSubstr("Bad.scene: Tower: there is no behaviour \"Cannon\"")));
    RunFrames();
    // The first object is valid, but its probe must not have been created either.
    EXPECT_THAT(TakeDiary(), IsEmpty());
    EXPECT_EQ(scenes.ActiveName(), "Field");
    EXPECT_EQ(scenes.ObjectCount(), 1);
}

TEST_F(ScenesTest, AnErrorStopsOnlyItsHookUnlessItIsFatal) {
    auto& failing = scenes.Create("First").Add<Probe>();
    failing.action = [] { throw Error("oops"); };
    scenes.Create("Second").Add<Probe>().word = "second ";
    RunFrames();
    EXPECT_THAT(TakeErrors(), ElementsAre("oops"));
    EXPECT_THAT(TakeDiary(), testing::Contains("second update"));

    failing.action = [] { throw FatalError("the end"); };
    EXPECT_THROW(RunFrames(), FatalError);
}

TEST_F(ScenesTest, TheFramesLengthIsLatchedScaledAndCapped) {
    auto& time = Instance<Time>();
    auto& probe = scenes.Create("Clock").Add<Probe>();
    time.timeScale = 2;
    RunSeconds(1);
    // At double speed one second gives 2 seconds of game time, or 100 steps of 0.02.
    EXPECT_EQ(probe.fixedSteps, 100);

    probe.action = [&] { time.timeScale = 0; };
    runtime->Step(5);
    // The scale of 0 set during this frame does not touch its length, and 5 seconds are cut down
    // to 0.2.
    EXPECT_FLOAT_EQ(time.Delta(), 0.2F);
    RunSeconds(1);
    // Those 0.2 seconds add 10 steps; the stopped second after them adds none.
    EXPECT_EQ(probe.fixedSteps, 110);
}

}  // namespace
}  // namespace engine
