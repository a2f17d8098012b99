/*
 * Checks clips, animators, clip players and tweens on a small body with an arm and a leg. Clips
 * are built so that a pose tells the time or the state: a held clip gives one fixed x, and Reload
 * moves the arm by 10 in a second. Most tests set parameters or play a state, run frames, and
 * compare local positions with known values. Clip events reach a counter on the animator's own
 * node.
 */
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "support/frames.h"

namespace engine {
namespace {

using test::Advance;
using test::IsNear;
using test::RunFrames;

// A single key holds still at any time, so the x read from a bone tells which clip it shows, or in
// what mix.
ClipPtr Holding(std::string name, float x) {
  return Share(Clip{.name = std::move(name),
                    .loops = true,
                    .tracks = {{"Arm", {{0, {x, 0, 0}}}}, {"Leg", {{0, {x, 0, 0}}}}}});
}

// Without smoothing the arm's x is 10 times the clip's time: 5 after half a second. The events lie
// on its first and last instant.
ClipPtr Reload() {
  return Share(Clip{.name = "Reload",
                    .smooth = false,
                    .tracks = {{"Arm", {{0, kZero}, {1, {10, 0, 0}}}}},
                    .events = {{0, "Clicked"}, {1, "Clicked"}}});
}

class ClickCounter : public Component {
 public:
  int clicks = 0;

  void Clicked() { ++clicks; }
  void ListMessages(MessageTable& table) const override {
    table.Add("Clicked", &ClickCounter::Clicked);
  }
};

class Animation : public testing::Test {
 protected:
  Ref<Animator> Animate(std::vector<AnimatorLayer> layers) {
    return body->Add<Animator>(Share(AnimatorGraph{std::move(layers)}));
  }

  Ref<Node> body = CreateNode("Body");
  Ref<Node> arm = body->AddChild("Arm");
  Ref<Node> leg = body->AddChild("Leg");
  Ref<ClickCounter> counter = body->Add<ClickCounter>();
};

TEST_F(Animation, ATriggerPlaysAStateOnceWithItsEventsAndFadesBack) {
  // The empty name lets the trigger act from whatever state is playing. Reload then leaves without
  // a condition when it has run to its end, fading for 0.4 s.
  const auto animator = Animate({{
      .states = {{"Idle", Holding("Idle", 1)}, {"Reload", Reload()}},
      .transitions = {{"", "Reload", {Condition::Trigger("Go")}, 0},
                      {"Reload", "Idle", {}, .4f, 1}},
  }});
  animator->SetTrigger("Go");
  Advance(0.5f);
  EXPECT_TRUE(IsNear(arm->LocalPosition(), {5, 0, 0}));
  EXPECT_TRUE(IsNear(leg->LocalPosition(), kZero)) << "a channel without keys rests";
  Advance(0.7f);
  EXPECT_TRUE(animator->IsInTransition());
  // 1.2 s after the trigger the fade is half done: 0.5 * 10 + 0.5 * 1 = 5.5. The arm moves 22.5 a
  // second here, so the slack covers a frame or so.
  EXPECT_NEAR(arm->LocalPosition().x, 5.5f, 0.7f);
  Advance(2);
  EXPECT_TRUE(animator->IsInState("Idle"));
  EXPECT_EQ(counter->clicks, 2);
}

TEST_F(Animation, SettlingShowsTheEndOfWhereTheParametersLeadAtOnce) {
  const ClipPtr lift =
      Share(Clip{.name = "Lift", .tracks = {{"Arm", {{0, kZero}, {1, {4, 0, 0}}}}}});
  const ClipPtr wave =
      Share(Clip{.name = "Wave", .tracks = {{"Arm", {{0, {4, 0, 0}}, {1, {6, 0, 0}}}}}});
  const auto animator = Animate({{
      .states = {{"Down", Holding("Down", 0)}, {"Lift", lift}, {"Wave", wave}},
      .transitions = {{"Down", "Lift", {Condition::IsTrue("Up")}, 0.3f},
                      {"Lift", "Wave", {}, 0, 1}},
  }});
  RunFrames();
  animator->SetBool("Up", true);
  // Jumps through both transitions: the bool leads from Down to Lift, and Lift's end leads on to
  // Wave, whose last key is 6.
  animator->Settle();
  RunFrames();
  EXPECT_EQ(animator->StateName(), "Wave") << "through the state whose end leads on";
  EXPECT_FALSE(animator->IsInTransition());
  EXPECT_TRUE(IsNear(arm->LocalPosition(), {6, 0, 0}));
  Advance(0.5f);
  EXPECT_TRUE(IsNear(arm->LocalPosition(), {6, 0, 0})) << "and stays there";
}

TEST_F(Animation, BlendsAndMaskedLayersMixByWeight) {
  const AnimatorState moving{
      .name = "Move",
      .blendX = "Speed",
      .blend = {{Holding("Idle", 0), 0}, {Holding("Walk", 2), 1}, {Holding("Run", 6), 2}}};
  const auto animator =
      Animate({{.states = {moving}}, {.states = {{"Aim", Holding("Aim", 10)}}, .mask = {"Arm"}}});
  animator->SetFloat("Speed", 1.5f);
  animator->SetLayerWeight(1, 0.5f);
  RunFrames();
  // Speed 1.5 lies halfway between Walk at 1 and Run at 2: (2 + 6) / 2 = 4. The mask keeps the
  // second layer off the leg; the arm gets half of 4 and half of 10, which is 7.
  EXPECT_TRUE(IsNear(leg->LocalPosition(), {4, 0, 0}));
  EXPECT_TRUE(IsNear(arm->LocalPosition(), {7, 0, 0}));
}

/// Bends the arm after the animator has posed it, in the frames that it is asked to.
class ArmBender : public Component {
 public:
  Ref<Node> arm;
  bool bends = false;

  void OnLateFrame() override {
    // Clears the request as it reads it, so the bend lasts a single frame unless asked for again.
    if (std::exchange(bends, false)) arm->SetLocalPosition({0, 9, 0});
  }
};

TEST_F(Animation, RootMotionCarriesTheNodeItsWayAndALateHookOverridesABoneForOneFrame) {
  const ClipPtr walk = Share(Clip{.name = "Walk",
                                  .loops = true,
                                  .tracks = {{"Arm", {{0, {1, 0, 0}}}}},
                                  .rootVelocity = {0, 0, 2}});
  const auto animator = Animate({{.states = {{"Walk", walk}}}});
  // Turned by 90 degrees about Y, the node's forward points along X, so a root velocity of 2 on Z
  // shows as 2 on X after a second.
  body->SetLocalRotation(Euler(0, 90, 0));
  Advance(0.5f);
  EXPECT_TRUE(IsNear(body->Position(), kZero)) << "root motion is off by default";
  animator->applyRootMotion = true;
  Advance(1);
  EXPECT_TRUE(IsNear(body->Position(), {2, 0, 0}, 0.05f));

  const auto bender = body->Add<ArmBender>();
  bender->arm = arm;
  bender->bends = true;
  RunFrames();
  EXPECT_TRUE(IsNear(arm->LocalPosition(), {0, 9, 0})) << "as the frame is drawn";
  RunFrames();
  EXPECT_TRUE(IsNear(arm->LocalPosition(), {1, 0, 0}));
}

TEST_F(Animation, ACopyDrivesItsOwnBonesAndSwitchingOffStartsAfresh) {
  const auto animator = Animate({{.states = {{"A", Holding("A", 1)}, {"B", Holding("B", 2)}}}});
  RunFrames();
  const auto copy = Instantiate(animator);
  copy->Play("B");
  RunFrames();
  EXPECT_EQ(arm->LocalPosition().x, 1);
  EXPECT_EQ(copy->node().Find("Arm")->LocalPosition().x, 2);
  copy->node().SetActive(false);
  EXPECT_TRUE(copy->IsInState("A"));
}

TEST_F(Animation, WithAStrideAnimatorsTakeTurnsAndKeepTheirTime) {
  const auto playLift = [](Ref<Node> root) {
    root->AddChild("Arm");
    Clip lift = *Reload();
    // Events are dropped because an animator whose clip sends messages moves in each frame and
    // takes no turns.
    lift.events.clear();
    return root->Add<Animator>(Share(AnimatorGraph{{{.states = {{"Reload", Share(lift)}}}}}));
  };
  const Ref<Node> other = CreateNode("Other");
  const Ref<Node> clicking = CreateNode("Clicking");
  const Ref<Node> clickingArm = clicking->AddChild("Arm");
  const Ref<ClickCounter> clicks = clicking->Add<ClickCounter>();
  clicking->Add<Animator>(Share(AnimatorGraph{{{.states = {{"Reload", Reload()}}}}}));
  playLift(body);
  playLift(other);
  const Ref<Node> otherArm = other->FindDescendant("Arm");
  // The stride is shared by the animators, so it is set back to 1 below; only EXPECTs stand
  // between, which let the test run on to that call.
  Animator::SetStride(2);
  RunFrames(2);  // Each binds its tree in its first turn.
  for (int frame = 0; frame < 4; ++frame) {
    const Vec3 before(arm->LocalPosition().x, otherArm->LocalPosition().x,
                      clickingArm->LocalPosition().x);
    RunFrames();
    const Vec3 after(arm->LocalPosition().x, otherArm->LocalPosition().x,
                     clickingArm->LocalPosition().x);
    // Comparing the two equalities for difference asks that exactly one of the arms stood still.
    EXPECT_NE(before.x == after.x, before.y == after.y) << "one of them moves in each frame";
    EXPECT_NE(before.z, after.z) << "one whose clip sends messages moves in every frame";
  }
  Advance(0.5f);
  const float frame = 10 * Time::Delta();  // The arm's metres in a frame.
  EXPECT_NEAR(arm->LocalPosition().x, otherArm->LocalPosition().x, 1.1f * frame);
  // More than 1 s has passed with this, so the clip stands at its end.
  Advance(0.6f);
  Animator::SetStride(1);
  EXPECT_NEAR(arm->LocalPosition().x, 10, 1e-3f) << "no time is lost between the turns";
  EXPECT_EQ(clicks->clicks, 2);
}

TEST_F(Animation, CatchingUpNearASegmentGivesThePoseOfEveryFrame) {
  const auto lifting = [](std::string name, Vec3 at) {
    const Ref<Node> root = CreateNode(std::move(name));
    root->SetPosition(at);
    Clip lift = *Reload();
    lift.events.clear();
    root->Add<Animator>(Share(AnimatorGraph{{{.states = {{"Reload", Share(lift)}}}}}));
    return root->AddChild("Arm");
  };
  // The segment from -10 to 10 on X, alone or as two from the middle, as a shot's pellets fan out.
  const Vec3 ends[] = {{-10, 1, 0}, {10, 1, 0}};
  const std::function<void()> ways[] = {[] {
                                          Animator::CatchUpNear({-10, 1, 0}, {10, 1, 0}, 3);
                                        },
                                        [&] {
                                          Animator::CatchUpNear({0, 1, 0}, ends, 3);
                                        }};
  // The roots A and B lie about 2.2 from the segment, C about 3.6, and D about 4.1 from its end;
  // the reach is 3.
  for (const std::function<void()>& catchUp : ways) {
    // Two within 3 m of the segment, two beyond it; each pair takes different turns.
    const Ref<Node> arms[] = {lifting("A", {-8, 0, 2}), lifting("B", {4, 0, -2}),
                              lifting("C", {0, 0, 3.5f}), lifting("D", {14, 0, 0})};
    RunFrames();  // Each binds its tree and moves by the first frame.
    Animator::SetStride(4);
    int lagging = 0;
    // Counts from 2 because one frame has run before the loop and another runs before the first
    // comparison.
    for (int frame = 2; frame < 14; ++frame) {
      RunFrames();
      catchUp();
      const float everyFrame = 10 * frame * Time::Delta();  // The arm's metres by now.
      EXPECT_NEAR(arms[0]->LocalPosition().x, everyFrame, 1e-4f);
      EXPECT_NEAR(arms[1]->LocalPosition().x, everyFrame, 1e-4f);
      for (const int far : {2, 3}) {
        EXPECT_LE(arms[far]->LocalPosition().x, everyFrame + 1e-4f);
        lagging += arms[far]->LocalPosition().x < everyFrame - 1e-4f;
      }
    }
    Animator::SetStride(1);
    // Of 24 readings, a turn in every four frames leaves about 18 behind.
    EXPECT_GT(lagging, 12) << "those beyond the reach wait for their turns";
  }
}

TEST_F(Animation, ASmoothLoopPassesItsKeysWithoutOvershootOrSeam) {
  const Clip clip{.loops = true, .tracks = {{"Arm", {{0, kZero}, {0.25f, kUp}, {0.5f, kUp}}}}};
  const auto heightAt = [&](float time) {
    SampleClip(clip, body, time);
    return arm->LocalPosition().y;
  };
  EXPECT_FLOAT_EQ(heightAt(0.4f), 1);
  // Halfway between the last key, 1 at 0.5, and the return to 0 as the loop restarts at 1.
  EXPECT_NEAR(heightAt(0.75f), 0.5f, 1e-3f);
  EXPECT_NEAR(heightAt(0.999f), heightAt(1.001f), 1e-3f);
}

TEST_F(Animation, AClipPlayerEndsOnItsLastPose) {
  const auto player = body->Add<ClipPlayer>(std::vector{Reload()});
  // At double speed 0.25 s brings the clip to 0.5, and 0.3 s more takes it past its end.
  player->SetSpeed("Reload", 2);
  player->Play("Reload");
  Advance(0.25f);
  EXPECT_NEAR(player->ClipTime("Reload"), 0.5f, 1e-3f);
  Advance(0.3f);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_EQ(arm->LocalPosition().x, 10);
  EXPECT_EQ(counter->clicks, 2);
}

TEST_F(Animation, ATweenWaitsLoopsAndMayIgnoreTheTimeScale) {
  Time::SetScale(0);
  // Runs on scaled time, which stands still, so the leg stays at zero.
  TweenLocalPosition(leg, kUp, 1);
  TweenLocalPosition(arm, {4, 0, 0}, 1,
                     {.ease = Ease::kLinear,
                      .delay = 1,
                      .loops = 2,
                      .pingPong = true,
                      .useRealTime = true,
                      .onComplete = Bind(counter, &ClickCounter::Clicked)});
  Advance(2.25f);
  // 1 s of delay, 1 s out to 4 and a quarter of the way back gives 3. The second pass ends at 3 s,
  // so by 4.25 the arm is home.
  EXPECT_TRUE(IsNear(arm->LocalPosition(), {3, 0, 0}, 0.01f));
  Advance(2);
  EXPECT_EQ(arm->LocalPosition(), kZero);
  EXPECT_EQ(leg->LocalPosition(), kZero);
  EXPECT_EQ(counter->clicks, 1);
}

TEST(Ease, EveryEaseRunsFromZeroToOneWithoutJumps) {
  // Bounds the change from one thousandth to the next, over the eases up to kOutBounce.
  for (int ease = 0; ease <= static_cast<int>(Ease::kOutBounce); ++ease) {
    for (int step = 0; step < 1000; ++step) {
      ASSERT_NEAR(Eased(Ease(ease), step / 1000.f), Eased(Ease(ease), (step + 1) / 1000.f), 0.02f)
          << ease << " at " << step;
    }
  }
}

}  // namespace
}  // namespace engine
