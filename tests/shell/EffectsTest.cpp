/*
 * Runs the effect helpers in simulated time: clips, flights, shakes, pop texts, particles and
 * screenshots. Positions are sampled at chosen moments, and heard shows which end callbacks ran.
 * Several helpers recycle their objects, so the tests return one twice and then request two, which
 * must differ. Stopping an effect, disposing its parent or destroying its helper must not lead to
 * a late callback.
 */
#include "engine/platform/Files.h"
#include "engine/platform/Window.h"
#include "engine/render/Bitmap.h"
#include "engine/render/RenderBehaviours.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "shell/effects/GoFlyUtl.h"
#include "shell/effects/ParticalUtl.h"
#include "shell/effects/PopUtl.h"
#include "shell/effects/ScreenShotUtl.h"
#include "shell/effects/ShakeUtl.h"
#include "shell/effects/UIUtl.h"
#include "support/WidgetTest.h"

namespace shell {
namespace {

using engine::Vector2;
using engine::Vector3;
using engine::ui::Component;
using engine::ui::Loader;

class EffectsTest : public test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        engine::RegisterRenderBehaviours();
        parent = engine::ui::Make<Component>();
        GetStage().AddChild(parent);
    }

    Loader* Burn(engine::Callback<> call = {}) const {
        return UIUtl::PlayMcOnce(100, 50, "Common", "Fire", parent, std::move(call));
    }

    // Holds the effects, so its child count tells which are still showing. It is a plain pointer:
    // a test that disposes the component has to point it elsewhere before the next Burn.
    Component* parent = nullptr;
};

TEST_F(EffectsTest, AClipPlaysOnceAndItsLoaderIsPooledOnce) {
    Loader* loader = Burn(Note("end"));
    EXPECT_EQ(loader->Frame(), 1);
    EXPECT_EQ(UIUtl::GetLoaderByMc(loader->Clip()), loader);
    RunSeconds(2);
    EXPECT_EQ(parent->ChildCount(), 0);

    // The loader went back to the pool when its clip ended. Returning it again must not store it
    // twice, or the next two Burn calls would both receive it.
    UIUtl::StopMcAndReturnPool(loader);
    EXPECT_EQ(Burn(Note("stopped")), loader);
    EXPECT_NE(Burn(Note("other")), loader);
    RunFrames(5);
    // Stopped after 5 frames, this clip never reaches its end, so "stopped" is not noted while the
    // other one finishes.
    UIUtl::StopMcAndReturnPool(loader);
    RunSeconds(2);
    EXPECT_EQ(heard, "end other ");
}

TEST_F(EffectsTest, AClipsCallbackMayRestartItOrDisposeItsParent) {
    Loader* loader = nullptr;
    loader = Burn([&] {
        // Returns the loader from inside its own callback, so the nested Burn may start on the
        // very loader whose clip is just ending. The second callback then disposes the parent that
        // holds it.
        UIUtl::StopMcAndReturnPool(loader);
        Burn([&] { parent->Dispose(); });
    });
    // The handle turns false once the component is gone, which the raw pointer could not tell.
    const engine::Handle<Component> alive = parent;
    RunSeconds(2);
    EXPECT_FALSE(alive);

    // A clip on the stage shows that the pool still works after a loader's parent was disposed.
    parent = &GetStage();
    Burn(Note("fresh"));
    RunSeconds(1);
    EXPECT_EQ(heard, "fresh ");
}

TEST_F(EffectsTest, AFlightEndsNearItsGoalOrOnItWhenTheTimeIsUp) {
    auto& scenes = engine::Instance<engine::Scenes>();
    auto& shortFlier = scenes.Create("short");
    auto& longFlier = scenes.Create("long");
    auto& lost = scenes.Create("lost");
    GoFlyUtl thrower;
    thrower.Fly(shortFlier, {0, 0, 0}, {3, 0, 0}, Note("short"));
    thrower.Fly(longFlier, {0, 0, 0}, {30, 0, 0}, Note("long"));
    thrower.Fly(lost, {0, 0, 0}, {3, 0, 0}, Note("lost"));
    // Destroyed before its flight has moved it; the flight must end without touching the object or
    // noting "lost".
    lost.Destroy();

    RunSeconds(1.55F);
    EXPECT_NEAR(shortFlier.Position().y, 10.5, 0.01);
    RunSeconds(3);
    EXPECT_EQ(heard, "short long ");
    // The short flight stops about 0.1 before its goal, once it is near enough. The long one is
    // still under way when its time runs out and is then put exactly on the goal.
    EXPECT_LT(glm::distance(shortFlier.Position(), Vector3(2.9F, 0, 0)), 0.01);
    EXPECT_EQ(longFlier.Position(), Vector3(30, 0, 0));
}

TEST_F(EffectsTest, AShakeSwingsComesBackAndLeavesTheList) {
    ShakeUtl shaker;
    parent->SetPosition({100, 40});
    shaker.Shake(*parent, 5, 0, 0.5F, 3, Note("three"));
    // Each swing lasts 0.5 seconds and goes 5 to either side of 100, the left first. Sampling at
    // 0.45 seconds catches it close to its turning point; the remaining 0.05 seconds complete it.
    for (const float x : {95.0F, 105.0F, 95.0F}) {
        RunSeconds(0.45F);
        EXPECT_NEAR(parent->X(), x, 0.5);
        RunSeconds(0.05F);
    }
    RunSeconds(0.2F);
    // No swings at all still counts as finished, so this one calls back.
    shaker.Shake(*parent, 5, 5, 0.5F, 0, Note("none"));

    const auto stopped = shaker.Shake(*parent, 5, 5, 0.5F, 2, Note("stopped"));
    RunSeconds(0.2F);
    // Stopping drops the callback but must bring the component home to (100, 40), even from the
    // middle of a swing.
    shaker.StopShake(*stopped);
    RunSeconds(2);
    EXPECT_EQ(heard, "three none ");
    EXPECT_EQ(parent->Position(), Vector2(100, 40));
    EXPECT_EQ(shaker.ShakingCount(), 0);
}

TEST_F(EffectsTest, APopTextRisesAndIsReused) {
    PopUtl pops;
    pops.PopTxt("+5", {30, 200}, 50, 0.5F, *parent, Note("end"), 28);
    auto& render = parent->ChildAt(0)->Cast<PopTextRender>();
    EXPECT_EQ(render.contentTxt->Format().size, 28);
    RunSeconds(0.6F);
    // Starts at y 200 and rises by 50. The render has left its parent by now but lives on in the
    // pool, so the reference may still be read.
    EXPECT_EQ(render.Position(), Vector2(30, 150));
    EXPECT_EQ(parent->ChildCount(), 0);
    EXPECT_EQ(heard, "end ");

    // Ends the same text a second time. The pool must still hold it once: the first request
    // returns it, the next gets another.
    pops.EndCall(render, {});
    EXPECT_EQ(&pops.getRender(), &render);
    EXPECT_NE(&pops.getRender(), &render);
}

// The helpers go out of scope while their effects are still running. None of the three may call
// back afterwards, and the text must not stay behind on the parent.
TEST_F(EffectsTest, EffectsMayOutliveWhatStartedThem) {
    {
        PopUtl pops;
        ShakeUtl shaker;
        GoFlyUtl thrower;
        pops.PopTxt("+5", {0, 0}, 50, 0.5F, *parent, Note("pop"), 20);
        shaker.Shake(*parent, 5, 0, 0.1F, 4, Note("shake"));
        thrower.Fly(engine::Instance<engine::Scenes>().Create("stone"), {0, 0, 0}, {3, 0, 0}, Note("flight"));
    }
    RunSeconds(4);
    EXPECT_EQ(heard, "");
    EXPECT_EQ(parent->ChildCount(), 0);
}

TEST_F(EffectsTest, ParticlesLeaveWhenHiddenOrPlayedAndArePooledOnce) {
    ParticalUtl particles;
    const auto always = particles.ShowParticalAlways("Explosion", {10, 20}, nullptr);
    // The destroy flag makes this particle's object vanish at the end; the other one is kept in
    // the pool.
    const auto brief = particles.ShowParticalAutoHide("Explosion", {10, 20}, parent, /*needDestory=*/true);
    const engine::Handle<engine::SceneObject> kept = always->particel;
    const engine::Handle<engine::SceneObject> destroyed = brief->particel;
    // Without a parent the particle is placed on the stage, so parent counts only the brief one.
    EXPECT_EQ(always->holder->Parent(), &GetStage());
    EXPECT_EQ(always->holder->Hosted(), kept.Get());

    particles.HidePartical(brief);
    // Hiding does not take the brief particle off at once; it leaves after its duration.
    EXPECT_EQ(parent->ChildCount(), 1);
    RunSeconds(brief->particleSystem->duration + 0.6F);
    EXPECT_EQ(parent->ChildCount(), 0);
    EXPECT_FALSE(destroyed);

    // An altered scale shows that pooling restores it to 1, so the next user gets a normal size.
    kept->localScale = Vector3(3);
    particles.HidePartical(always);
    // The second recovery must not pool the object again, or both requests below would get it.
    particles.RecoverToPool(always);
    EXPECT_FALSE(kept->IsActive());
    EXPECT_EQ(kept->localScale, Vector3(1));
    EXPECT_EQ(particles.ShowPartical("Explosion", {0, 0}, parent)->particel, kept);
    EXPECT_NE(particles.ShowPartical("Explosion", {0, 0}, parent)->particel, kept);
    EXPECT_EQ(parent->ChildCount(), 2);
}

TEST_F(EffectsTest, AParticleFliesItsCurveAndCallsBack) {
    ParticalUtl particles;
    const auto land = [&](ParticalVo& record) { heard += record.particalName; };
    const auto flight = particles.FlyPartical("Explosion", {0, 0}, {400, 1000}, 1, parent, land, 7);
    RunSeconds(0.5F);
    // On a straight path y would be 2.5 times x, and halfway would be (200, 500). Passing (250,
    // 400) instead shows the curve.
    EXPECT_LT(glm::distance(flight->holder->Position(), Vector2(250, 400)), 1);
    RunSeconds(0.6F);
    EXPECT_EQ(heard, "Explosion");
    EXPECT_EQ(parent->ChildCount(), 0);
    // The record's name is cleared after landing, yet the callback still saw it; the argument 7
    // stays readable.
    EXPECT_EQ(flight->particalName, "");
    EXPECT_EQ(std::any_cast<int>(flight->callArgs), 7);
}

TEST_F(EffectsTest, ScreenshotsAreJpgsAndOnlyASavedOneCallsBack) {
    const auto window = engine::Window::OpenOffscreen(64, 64);
    engine::Renderer renderer;
    ScreenShotUtl camera(renderer);
    // The folder does not exist yet, which makes the first picture fail and report false. It is
    // created before the second.
    const auto dataFolder = engine::Instance<engine::Application>().dataFolder = folder.Path() / "data";
    const auto saved = [&] { return engine::Bitmap::Decode(engine::ReadFile(camera.GetPath()).value()); };
    const auto report = [&](bool isSaved) { heard += isSaved ? "saved " : "unsaved "; };
    auto* square = engine::ui::Make<engine::ui::Graph>();
    square->SetSize({40, 20});
    square->SetColor({1, 0, 0, 1});
    parent->AddChild(square);
    parent->SetPosition({100, 200});
    parent->SetSize({40.5F, 20.5F});

    camera.MadeByComponent(*parent, report);
    // The picture is finished with the frame, so each request needs one before its result can be
    // checked.
    RunFrames();
    std::filesystem::create_directory(dataFolder);
    camera.MadeByComponent(*parent, report);
    RunFrames();
    // A size of 40.5 by 20.5 is cut to whole pixels.
    EXPECT_EQ(std::pair(saved().Width, saved().Height), std::pair(40, 20));
    EXPECT_GT(saved().At(20, 10)[0], 240);

    camera.MadeByScreen(Note("screen"));
    RunFrames();
    // The whole screen keeps the parent's offset: the middle of the square, (20, 10), now lies at
    // (120, 210), and the old spot is dark.
    EXPECT_GT(saved().At(120, 210)[0], 240);
    EXPECT_LT(saved().At(20, 10)[0], 60);

    // Puts the target beneath a path that is already a file, so nothing can be written there. None
    // of the three requests that follow adds a note.
    camera.picName += "/under a file.jpg";
    camera.MadeByScreenCapture();
    camera.MadeByScreen(Note("screen"));
    camera.MadeByComponent(*parent, report);
    RunFrames();
    EXPECT_EQ(heard, "unsaved saved screen ");
}

}  // namespace
}  // namespace shell
