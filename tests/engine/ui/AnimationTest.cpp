/*
 * Checks tweens, transitions and frame clips on small user interfaces described in markup. A test
 * shows a component, starts an animation and runs frames for a set time, then compares positions,
 * alpha or frames with values worked out from the time gone by, and `heard` with the completions
 * noted so far. Many tests play the same transition on several copies of one item, because copies
 * that run together must look and report as each would alone, even when handlers stop, replay or
 * dispose them in mid-frame.
 */
#include "UiTest.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Loader.h"

namespace engine::ui {
namespace {

class AnimationTest : public UiTest {
protected:
    /// That many copies of the item "Pop", on `main`.
    static std::vector<Component*> AddCopies(Component& main, int count) {
        std::vector<Component*> copies;
        for (int i = 0; i < count; ++i) {
            // The item must have been defined by the markup given to `Show` before this is called.
            copies.push_back(&Package::CreateObject("Test", "Pop")->Cast<Component>());
            main.AddChild(copies.back());
        }
        return copies;
    }
};

TEST_F(AnimationTest, TweensRunSideBySideOnRealTimeUnlessAsked) {
    Object& box = *Show("<graph name='a'/>").FindChild("a");
    // A stopped game clock tells the two kinds of tween apart: the plain ones still move, the one
    // that follows the scale stays at 0.
    Instance<Time>().timeScale = 0;
    box.TweenMoveX(100, 1).SetEase(Ease::Linear).SetDelay(0.5F).OnComplete(Note("moved"));
    box.TweenFade(0, 1);
    box.TweenMoveY(100, 1).FollowTimeScale();
    RunSeconds(0.5F);
    EXPECT_NEAR(box.X(), 0, 0.01);
    // The default ease slows towards its end: halfway it has covered 1 - 0.5 * 0.5 = 0.75, which
    // leaves an alpha of 0.25.
    EXPECT_NEAR(box.Alpha(), 0.25, 0.01);
    RunSeconds(0.5F);
    // The delay took the first half second, so the linear move is halfway at 1 second.
    EXPECT_NEAR(box.X(), 50, 0.1);
    RunSeconds(1);
    EXPECT_EQ(box.Position(), Vector2(100, 0));
    EXPECT_EQ(heard, "moved ");
}

TEST_F(AnimationTest, APathBendsTowardsItsControlPoint) {
    Object& box = *Show("<graph name='a'/>").FindChild("a");
    box.TweenMove({100, 0}, 1).SetEase(Ease::Linear).SetPath({50, 200});
    RunSeconds(0.5F);
    // Halfway along a quadratic curve the point is a quarter of both ends plus half the control
    // point: x = 25 + 25 = 50, y = 100.
    EXPECT_NEAR(glm::distance(box.Position(), Vector2(50, 100)), 0, 0.1);
}

TEST_F(AnimationTest, AKilledTweenCompletesOnlyWhenAsked) {
    Component& main = Show("<graph name='a'/><graph name='b'/><graph name='c'/><graph name='d'/>");
    std::vector<Handle<Tween>> tweens;
    for (Object* box : main.Children()) tweens.emplace_back(&box->TweenMoveX(100, 1).OnComplete(Note(box->Name())));
    // Four ways to end: a is killed with completion, b is killed without it, c loses its target,
    // and d runs out by itself.
    tweens[0]->Kill(true);
    Tween::KillAll(*main.ChildAt(1));
    main.ChildAt(2)->Dispose();
    // A killed tween's handle turns empty at once, without a frame in between.
    EXPECT_FALSE(tweens[0] || tweens[1]);
    RunSeconds(2);
    EXPECT_EQ(heard, "a d ");
    EXPECT_EQ(main.ChildAt(0)->X(), 100);
    EXPECT_EQ(main.ChildAt(1)->X(), 0);
}

TEST_F(AnimationTest, ATweenWhoseTargetIsGoneCannotBeCompleted) {
    Object& box = *Show("<graph name='a'/>").FindChild("a");
    Tween& tween = box.TweenMoveX(100, 1).OnComplete(Note("completed"));
    box.Dispose();
    // No frame has run since the disposal, so the kill itself must notice that the target is gone.
    tween.Kill(true);
    EXPECT_EQ(heard, "");
}

TEST_F(AnimationTest, AFailingHandlerDoesNotStopOtherTweens) {
    // Both tweens last no time and end in the same frame, the failing one first.
    Tween::To(0, 1, 0).OnComplete([] { throw Error("broken"); });
    Tween::To(0, 1, 0).OnComplete(Note("second"));
    RunFrames(2);
    EXPECT_EQ(heard, "second ");
    EXPECT_THAT(TakeErrors(), ::testing::SizeIs(1));
}

TEST_F(AnimationTest, AReplayRestartsAndCompletionNeverComesInsideTheCall) {
    Component& main = Show(
        "<graph name='a' x='30'/><transition name='empty'/><transition name='t'>"
        "<tween target='a' time='1' ease='linear' dx='0 100 0'/><set target='a' at='1' visible='false'/></transition>");
    const Object& box = *main.FindChild("a");
    Instance<Time>().timeScale = 0;
    // An empty transition is over as soon as it starts, yet its completion waits for a frame, so a
    // caller can finish its own work first.
    main.GetTransition("empty")->Play(Note("empty"));
    EXPECT_EQ(heard, "");

    Transition& transition = *main.GetTransition("t");
    transition.Play(Note("dropped"));
    RunSeconds(0.5F);
    // The three values are spread over the second: at half time the shift is 100, added to the
    // box's own x of 30.
    EXPECT_NEAR(box.StageRect().x, 130, 0.1);
    // Replaying drops the first completion, so "dropped" is never heard. The new one plays a
    // second round from inside its own handler.
    transition.Play([&] { transition.Play(Note("again")); });
    // Play writes the first values at once, before a frame runs.
    EXPECT_EQ(box.StageRect().x, 30);
    RunSeconds(0.9F);
    EXPECT_TRUE(box.IsVisible());
    // 0.9 + 1.3 = 2.2 seconds cover both rounds of one second.
    RunSeconds(1.3F);
    EXPECT_FALSE(box.IsVisible());
    EXPECT_EQ(heard, "empty again ");
}

TEST_F(AnimationTest, CopiesThatPlayTogetherEachMoveAsOneAloneWould) {
    Component& main = Show("",
                           "<component name='Pop'><graph name='body'/><transition name='t'>"
                           "<tween target='body' time='1' ease='linear' dy='0 -100'/>"
                           "<tween target='body' at='0.5' time='0.5' ease='linear' alpha='1 0'/>"
                           "<set target='body' at='1' visible='false'/></transition></component>");
    const std::vector<Component*> pops = AddCopies(main, 5);
    const auto play = [&](int i) { pops[i]->GetTransition("t")->Play(Note(std::to_string(i))); };
    const auto expectAt = [&](int i, float dy, float alpha) {
        const Object& body = *pops[i]->FindChild("body");
        EXPECT_NEAR(body.Shift().y, dy, 0.01) << i;
        EXPECT_NEAR(body.Alpha(), alpha, 0.001) << i;
    };
    for (int i : {0, 1, 2, 3}) play(i);
    RunSeconds(0.25F);
    play(4);
    play(1);  // Again from the start, with the one that starts now.
    RunSeconds(0.5F);
    // After 0.75 seconds copy 0 has moved by -75, and its fade, which began at 0.5, is halfway.
    expectAt(0, -75, 0.5F);
    // Copies 1 and 4 began 0.25 seconds later, so they are at 0.5, where the fade is just
    // beginning.
    expectAt(1, -50, 1);
    expectAt(4, -50, 1);
    // Stop without an argument jumps to the end: it also applies the hiding at 1 second, but
    // reports no completion.
    pops[2]->GetTransition("t")->Stop();
    expectAt(2, -100, 0);
    EXPECT_FALSE(pops[2]->FindChild("body")->IsVisible());
    // A run whose object is gone must still finish and report, as "3" below shows.
    pops[3]->FindChild("body")->Dispose();

    RunSeconds(0.3F);
    EXPECT_EQ(heard, "0 3 ");
    EXPECT_FALSE(pops[0]->FindChild("body")->IsVisible());
    // 0.8 seconds into their round the fade is 0.3 / 0.5 = 60 percent done, which leaves 0.4.
    expectAt(1, -80, 0.4F);
    expectAt(4, -80, 0.4F);
    RunSeconds(0.3F);
    // Completions follow the order of playing: 1 was played again after 4.
    EXPECT_EQ(heard, "0 3 4 1 ");
    EXPECT_FALSE(pops[1]->FindChild("body")->IsVisible());

    play(0);  // A second round on the same objects.
    RunSeconds(0.5F);
    // The new round must also put back the alpha that the last one took to 0.
    expectAt(0, -50, 1);
}

TEST_F(AnimationTest, StaggeredChildrenWaitAtTheFirstValue) {
    Component& main = Show(
        "<group name='cards'><graph/><graph/></group><transition name='t'>"
        "<tween target='cards/*' stagger='1' time='0.5' alpha='0 1'/><tween target='cards/*' at='2' time='1' alpha='1 "
        "0.5'/></transition>");
    main.GetTransition("t")->Play();
    RunSeconds(0.75F);
    EXPECT_EQ(main.FindChild("cards/0")->Alpha(), 1);
    // Card 1 starts a second after card 0, so at 0.75 it has not begun, yet it already shows the
    // first value. The later tween on the same alpha must not show through.
    EXPECT_EQ(main.FindChild("cards/1")->Alpha(), 0);
    main.GetTransition("t")->Stop();
    // Stopping applies the tweens in order of time, so the one at 2 seconds has the last word.
    EXPECT_EQ(main.FindChild("cards/1")->Alpha(), 0.5);
}

TEST_F(AnimationTest, AnAutomaticTransitionPlaysEachTimeItsComponentAppears) {
    Component& main = Show("<transition name='t' auto='true'><tween time='0.2' alpha='0 1'/></transition>");
    for (int showing = 0; showing < 2; ++showing) {
        main.SetVisible(true);
        RunFrames();
        // One frame after appearing, the start must show and not the alpha of 1 left by the last
        // showing.
        EXPECT_EQ(main.Alpha(), 0);
        RunSeconds(0.5F);
        EXPECT_EQ(main.Alpha(), 1);
        main.SetVisible(false);
        RunFrames();
    }
}

TEST_F(AnimationTest, AClipPlaysItsRepetitionsAndStaysOnTheLastFrame) {
    auto& loader = Show("<loader name='a' src='Fire'/>", "<clip name='Fire' frames='fire_' count='4' fps='10'/>")
                       .Child<Loader>("a");
    loader.onPlayEnd.Add(Note("end"));
    // This plays twice from frame 1 to the last. Each frame takes 0.1 seconds, so the frames 1, 2,
    // 3 fill 0.3 seconds, and at 0.35 the second pass is on frame 1.
    loader.Clip()->Play(1, -1, 2);
    RunSeconds(0.35F);
    EXPECT_EQ(loader.Frame(), 1);
    EXPECT_EQ(heard, "");
    RunSeconds(2);
    EXPECT_EQ(loader.Frame(), 3);
    EXPECT_EQ(heard, "end ");
}

TEST_F(AnimationTest, APageThatTurnsAsItsComponentAppearsMayTakeOutTheNeighboursAfterIt) {
    Component& main = Show("<graph name='a'/><graph name='b'/><graph name='c'/>",
                           "<component name='Flip'><controller name='c' pages='2'/>"
                           "<transition name='t' auto='true'><set c.page='1'/></transition></component>");
    auto& flip = Package::CreateObject("Test", "Flip")->Cast<Component>();
    main.AddChildAt(&flip, 0);
    // The removal happens while the frame is passing through the children, and `flip` comes before
    // the one removed, so the walk must bear a list that shrinks behind its current place.
    flip.GetController("c")->onChanged.Add([&] { main.FindChild("b")->RemoveFromParent(); });
    RunFrames();
    EXPECT_EQ(flip.GetController("c")->Page(), 1);
    EXPECT_EQ(main.ChildCount(), 3);
}

TEST_F(AnimationTest, WhatAnimatesByItselfStillDoesAfterMovingUnderPlainComponents) {
    Component& main = Show("<component name='plain'><component name='deeper'/></component>",
                           "<clip name='Fire' frames='fire_' count='4' fps='10'/>"
                           "<component name='Burning'><loader name='a' src='Fire'/></component>"
                           "<component name='Glow'><transition name='t' auto='true'><tween time='0.2' alpha='0 1'/>"
                           "</transition></component>");
    // Neither of these components holds anything that animates when it is made, so what is added
    // later must still get its frames through them.
    auto& deeper = main.Child<Component>("deeper");
    auto& burning = Package::CreateObject("Test", "Burning")->Cast<Component>();
    Object& glow = *Package::CreateObject("Test", "Glow");
    deeper.AddChild(&burning);
    RunSeconds(0.25F);
    // At 10 frames a second, 0.25 seconds is past two frames.
    EXPECT_EQ(burning.Child<Loader>("a").Frame(), 2);
    deeper.AddChild(&glow);
    RunFrames();
    EXPECT_EQ(glow.Alpha(), 0);
    RunSeconds(0.5F);
    EXPECT_EQ(glow.Alpha(), 1);
}

TEST_F(AnimationTest, CopiesThatWaitOrThatAHandlerStopsOrReplaysKeepTheirOwnTime) {
    Component& main = Show("",
                           "<component name='Pop'><graph name='body'/><transition name='t'>"
                           "<tween target='body' time='1' ease='linear' dy='0 -100'/></transition></component>");
    const std::vector<Component*> pops = AddCopies(main, 6);
    const auto transition = [&](int i) { return pops[i]->GetTransition("t"); };
    const auto dy = [&](int i) { return pops[i]->FindChild("body")->Shift().y; };
    // When 0 ends, it stops 1 and plays 2 again; 3 goes while it plays; 4 and 5 wait, started apart.
    transition(0)->Play([&] {
        heard += "0 ";
        transition(1)->Stop(false);
        transition(2)->Play(Note("2 again"));
    });
    transition(1)->Play(Note("1"));
    transition(2)->Play(Note("2"));
    transition(3)->Play(Note("3"));
    // The second argument is a wait: 4 moves from 0.5 on, and 5, started at 0.25 with a wait of
    // 0.25, does too.
    transition(4)->Play(Note("4"), 0.5F);
    RunSeconds(0.25F);
    transition(5)->Play(Note("5"), 0.25F);
    RunSeconds(0.25F);
    pops[3]->Dispose();
    RunSeconds(0.25F);
    // At 0.75 seconds both have moved for 0.25 seconds, while copy 2 has moved for 0.75.
    EXPECT_NEAR(dy(4), -25, 0.5);
    EXPECT_NEAR(dy(5), -25, 0.5);
    EXPECT_NEAR(dy(2), -75, 0.5);
    RunSeconds(0.25F);
    RunFrames(2);
    // Copy 1 was stopped before it could report, the replay dropped the first completion of 2, and
    // 3 was disposed.
    EXPECT_EQ(heard, "0 ");
    // Stop(false) leaves the object where it was, which at this time is practically the end.
    EXPECT_NEAR(dy(1), -100, 0.5);
    RunSeconds(0.5F);
    EXPECT_EQ(heard, "0 4 5 ");
    RunSeconds(0.55F);
    // The second round of 2 began at about 1 second and so ends at about 2, after 4 and 5 at 1.5.
    EXPECT_EQ(heard, "0 4 5 2 again ");
}

TEST_F(AnimationTest, CopiesThatPlayTogetherTakeWhatElseMovesTheirObjectsAsEachWouldAlone) {
    Component& main = Show("",
                           "<component name='Pop'><graph name='body'/>"
                           "<transition name='t'><tween target='body' time='0.5' ease='linear' scale='0.5 1'/>"
                           "<tween target='body' time='1' ease='linear' dy='0 -100'/></transition>"
                           "<transition name='u'><tween target='body' time='1' ease='linear' dx='0 50'/></transition>"
                           "</component>");
    const std::vector<Component*> pops = AddCopies(main, 5);
    const auto body = [&](int i) -> Object& { return *pops[i]->FindChild("body"); };
    for (int i = 0; i < 5; ++i) pops[i]->GetTransition("t")->Play();
    pops[3]->GetTransition("u")->Play();  // Two transitions move one object.
    RunSeconds(0.25F);

    // What code sets shows at once; a run that still moves takes it over in the next frame, as it would alone.
    body(0).SetScale(3);
    EXPECT_EQ(body(0).Scale(), Vector2(3, 3));
    // The transition does not touch alpha, so this separate fade must go on undisturbed beside it.
    body(2).TweenFade(0, 0.25F);
    RunFrames(1);
    // At 0.25 seconds the scale was 0.5 + 0.5 * 0.5 = 0.75, and one more frame brings it to about
    // 0.76.
    EXPECT_NEAR(body(0).Scale().x, 0.76F, 0.01F);
    EXPECT_NEAR(body(1).Scale().x, 0.76F, 0.01F);
    RunSeconds(0.35F);
    // The scale's run is over, so what is set now stays.
    body(1).SetScale(2);
    RunSeconds(0.2F);
    // About 0.8 seconds have passed: the move is at -80 on all copies, and the other transition's
    // at 40.
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(body(i).Shift().y, -80, 2) << i;
    EXPECT_EQ(body(1).Scale(), Vector2(2, 2));
    EXPECT_EQ(body(4).Scale(), Vector2(1, 1));
    EXPECT_EQ(body(2).Alpha(), 0);
    EXPECT_NEAR(body(3).Shift().x, 40, 2);

    RunSeconds(0.25F);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(body(i).Shift().y, -100) << i;
    EXPECT_EQ(body(3).Shift(), Vector2(50, -100));
    // The transition's end must not write the scale again, since that tween was over long before.
    EXPECT_EQ(body(1).Scale(), Vector2(2, 2));
    // Once over, each object's look is its own again.
    body(4).SetAlpha(0.3F);
    RunFrames(2);
    EXPECT_EQ(body(4).Alpha(), 0.3F);
    pops[4]->GetTransition("t")->Play();
    // A new play writes the start of the scale at once, over the 1 left by the first round.
    EXPECT_EQ(body(4).Scale(), Vector2(0.5F, 0.5F));
    RunSeconds(0.25F);
    EXPECT_NEAR(body(4).Scale().x, 0.75F, 0.01F);
    // The replay of copy 4 must leave the finished copies alone.
    EXPECT_EQ(body(3).Scale(), Vector2(1, 1));
}

TEST_F(AnimationTest, ACopyStillMovesWhatAHandlerOfAnEarlierCopySetsInTheSameFrame) {
    Component& main = Show("",
                           "<component name='Pop'><controller name='c' pages='a,b'/><graph name='body'/>"
                           "<transition name='t'><tween target='body' time='1' ease='linear' alpha='0 1'/>"
                           "<set at='1' c.page='b'/></transition></component>");
    const std::vector<Component*> pops = AddCopies(main, 3);
    const auto body = [&](int i) -> Object& { return *pops[i]->FindChild("body"); };
    // As the first ends, it has the others' objects faded; theirs end after it in that frame, as they would alone.
    pops[0]->GetController("c")->onChanged.Add([&] {
        body(1).SetAlpha(0.2F);
        body(2).SetAlpha(0.2F);
    });
    for (Component* pop : pops) pop->GetTransition("t")->Play();
    RunSeconds(1.1F);
    // The 0.2 set by the handler must not survive, although the first copy had already ended.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(body(i).Alpha(), 1) << i;
}

TEST_F(AnimationTest, APlayOrStopThatAHandlerMakesDuringPlayWins) {
    // The page turns as `Play` writes the start, and its handler plays or stops the same transition.
    Component& main = Show("",
                           "<component name='Pop'><controller name='c' pages='a,b'/><graph name='body'/>"
                           "<transition name='t'><set c.page='b'/>"
                           "<tween target='body' time='1' ease='linear' dx='0 100'/></transition></component>");
    struct Case {
        std::string handler;
        std::function<void(Transition&)> call;
        bool playing;
        float dx;
    };
    const std::vector<Case> cases{
        {"plays again", [this](Transition& t) { t.Play(Note("again")); }, true, 50},
        {"stops", [](Transition& t) { t.Stop(false); }, false, 0},
        {"stops to the end", [](Transition& t) { t.Stop(true); }, false, 100},
    };
    const std::vector<Component*> pops = AddCopies(main, static_cast<int>(cases.size()));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        Transition* transition = pops[i]->GetTransition("t");
        Controller* c = pops[i]->GetController("c");
        c->onChanged.Add([&cases, transition, c, i] {
            // The test for page 1 limits the call to the turn to b, so a turn back would not
            // repeat it.
            if (c->Page() == 1) cases[i].call(*transition);
        });
        transition->Play(Note("first"));
    }
    RunSeconds(0.5F);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(pops[i]->GetTransition("t")->IsPlaying(), cases[i].playing) << cases[i].handler;
        // Half a second gives the replayed one 50; the stopped ones stay at their start or their
        // end.
        EXPECT_NEAR(pops[i]->FindChild("body")->Shift().x, cases[i].dx, 0.5) << cases[i].handler;
    }
    // Disposed, the copies are freed at the frame's end: the cohort that they played in holds nothing of them then.
    for (Component* pop : pops) pop->Dispose();
    RunSeconds(1);
    // "first" gave way to the handler's call, and "again" was disposed halfway, so no completion
    // is heard.
    EXPECT_EQ(heard, "");
}

TEST_F(AnimationTest, ACopyStoppedToItsEndByAnotherCopysHandlerShowsTheEnd) {
    Component& main = Show("",
                           "<component name='Pop'><controller name='c' pages='a,b'/>"
                           "<image name='bar' src='tile' fill='right' amount='0'/><transition name='t'>"
                           "<tween target='bar' time='1' ease='linear' amount='0 1'/><set at='1' c.page='b'/>"
                           "</transition></component>");
    const std::vector<Component*> pops = AddCopies(main, 4);
    // In the frame that all end, the page handler of 0 stops 1, which comes after it, and that of 3 stops 2.
    for (const auto& [stopper, stopped] : {std::pair{0, 1}, {3, 2}}) {
        Controller* c = pops[stopper]->GetController("c");
        Transition* other = pops[stopped]->GetTransition("t");
        c->onChanged.Add([c, other] {
            if (c->Page() == 1) other->Stop(true);
        });
    }
    for (int i = 0; i < 4; ++i) pops[i]->GetTransition("t")->Play(Note(std::to_string(i)));
    RunSeconds(1.1F);
    // A stopped copy does not report. That 2 is silent too means its completion had not yet run
    // when the page handler of 3 was called.
    EXPECT_EQ(heard, "0 3 ");
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(pops[i]->GetController("c")->Page(), 1) << i;
        // The stopped copies must show a full bar, not the amount of the frame before.
        EXPECT_EQ(pops[i]->Child<Image>("bar").FillAmount(), 1) << i;
    }
}

TEST_F(AnimationTest, AnObjectDisposedWhileItPlaysMayBeSetUntilTheFrameEnds) {
    Component& main = Show(
        "<graph name='mark'/><group name='row'><graph/><graph/><graph/></group>"
        "<transition name='first'><tween target='mark' time='1' alpha='0 1'/></transition>"
        "<transition name='wide'><tween target='row/*' time='1' alpha='0 1'/></transition>",
        "<component name='Pop'><graph name='body'/><graph name='other'/>"
        "<transition name='t'><tween target='body' time='1' alpha='0 1'/></transition>"
        "<transition name='u'><tween target='other' time='1' alpha='0 1'/></transition>"
        "</component>");
    Component& pop = *AddCopies(main, 1)[0];
    Object& body = *pop.FindChild("body");
    // All three end in one frame, in this order: the first disposes what the second moves, and the handler of the third
    // founds a cohort for more objects on the room that the second's has just left.
    main.GetTransition("first")->Play([&] { body.Dispose(); });
    pop.GetTransition("t")->Play();
    pop.GetTransition("u")->Play([&] {
        // This starts a transition over three objects while the endings of this frame are still
        // being handled.
        main.GetTransition("wide")->Play();
        // `body` was disposed earlier in this frame, but the reference holds until the frame's
        // end; the write must reach the object itself and not the values of the new run.
        body.SetAlpha(0.5F);
        EXPECT_EQ(body.Alpha(), 0.5F);
        heard += "set ";
    });
    RunSeconds(1.1F);
    EXPECT_EQ(heard, "set ");
}

TEST_F(AnimationTest, ALoopingTransitionStoppedToItsEndByItsOwnHandlerStaysThere) {
    // It plays alone; the page turns halfway, and the handler stops it to its end, where the page is turned back.
    Component& main = Show("",
                           "<component name='Pop'><controller name='c' pages='a,b'/><graph name='body'/>"
                           "<transition name='t' loop='true'><set at='0.5' c.page='b'/><set at='0.9' c.page='a'/>"
                           "<tween target='body' time='1' ease='linear' dx='0 100'/></transition></component>");
    Component& pop = *AddCopies(main, 1)[0];
    Controller* c = pop.GetController("c");
    Transition* t = pop.GetTransition("t");
    c->onChanged.Add([c, t] {
        // The jump to the end turns the page back to a, which calls this handler again; the check
        // keeps it from stopping a second time.
        if (c->Page() == 1) t->Stop(true);
    });
    t->Play();
    RunSeconds(0.6F);
    EXPECT_FALSE(t->IsPlaying());
    // The rest of the frame in which the handler ran must not write the halfway shift of about 50
    // over the end.
    EXPECT_EQ(pop.FindChild("body")->Shift().x, 100);
    // The end includes the page set at 0.9, although the run itself got no further than about 0.5.
    EXPECT_EQ(c->Page(), 0);
}

}  // namespace
}  // namespace engine::ui
