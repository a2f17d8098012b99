/*
 * Checks walking, weapon selection, mouse look, the help text and breakable targets on the same
 * rig. Walker, Holder and Look are aliases of one fixture, so they differ only in the suite name
 * and each test gets a newly built player. Input goes through the engine's input feed, and frames
 * are then run so that the components act on it.
 */
#include "arms_rig.h"
#include "offline/arms/controls_info.h"
#include "offline/arms/destructible_object.h"

namespace offline::arms::test {
namespace {

using engine::Key;
using Walker = ArmsRig;
using Holder = ArmsRig;
using Look = ArmsRig;

/// Metres along +z walked in a second with W, and with Shift as well if `running`.
float WalkASecond(const Ref<Node>& body, bool running) {
  const float start = body->Position().z;
  engine::InputFeed::SetKey(Key::kW, true);
  if (running) engine::InputFeed::SetKey(Key::kLeftShift, true);
  Advance(1);
  // Lets go of the caller's keys too: aiming with the right mouse button ends with the walk.
  engine::InputFeed::ReleaseAll();
  RunFrames();
  return body->Position().z - start;
}

// At the rig's speeds a second of walking covers about 4 m and running about 4 + 3 = 7. Aiming
// cancels the extra 3, and crouching gives 2 m, half the walk, even with Shift down.
TEST_F(Walker, RunningAddsToWalkingButNotWhileCrouchingOrAiming) {
  RunFrames();
  const float walked = WalkASecond(body, false);
  const float ran = WalkASecond(body, true);
  EXPECT_GT(walked, 3);
  EXPECT_NEAR(ran - walked, 3, 0.4f);

  Hold(Key::kMouseRight);
  EXPECT_NEAR(WalkASecond(body, true), walked, 0.3f);

  Press(Key::kC);
  EXPECT_NEAR(WalkASecond(body, true), walked / 2, 0.3f);
}

TEST_F(Walker, HoldingSpaceJumpsAgainAtEachLandingAtTwiceTheJumpSpeed) {
  walker->jumpSpeed = 3;
  // The player starts 0.05 above the ground and must settle before the standing height is
  // measured.
  Advance(0.3f);
  const float ground = body->Position().y;
  Hold(Key::kSpace);
  // Take-off is at 2 * 3 = 6, less one frame of gravity at 20. Such a jump lasts about 2 * 6 / 20
  // = 0.6 seconds, so the loop below has time for several.
  EXPECT_NEAR(walker->moveDirection.y, 6 - 20 * ::test::kFrameLength, 0.05f);
  int landings = 0;
  bool wasUp = false;
  for (int frame = 0; frame < 150; ++frame) {
    RunFrames();
    // The margin of 0.2 keeps small movements at ground level from counting as flight.
    const bool up = body->Position().y > ground + 0.2f;
    if (wasUp && !up) ++landings;
    wasUp = up;
  }
  EXPECT_GE(landings, 2);
}

// C is a toggle. The local height of CameraHeight goes from 0 when standing to cameraMaxPosY when
// crouched, and back on the second press.
TEST_F(Walker, CrouchingLowersTheCameraAndStandingRaisesItAgain) {
  walker->cameraMaxPosY = -0.8f;
  RunFrames();
  Press(Key::kC);
  Advance(0.5f);
  EXPECT_NEAR(walker->cam->LocalPosition().y, -0.8f, 1e-3f);
  Press(Key::kC);
  Advance(0.5f);
  EXPECT_NEAR(walker->cam->LocalPosition().y, 0, 1e-3f);
}

TEST_F(Walker, AStepSoundsOnlyOnGroundTaggedForIt) {
  const auto step = [](std::string name) {
    // The generator writes no samples; the test needs only a named clip that can play.
    return std::make_shared<const engine::Sound>(std::move(name), 0.2f, [](auto&) {});
  };
  walker->grassSurface = {step("Grass")};
  walker->concreteSurface = {step("Concrete")};
  Advance(0.3f);
  walker->Footsteps();
  ASSERT_TRUE(walker->randomSound->clip);
  EXPECT_EQ(walker->randomSound->clip->Name(), "Grass");
  EXPECT_TRUE(walker->randomSound->IsPlaying());

  // Without this the first step could still be playing and hide the result for untagged ground.
  walker->randomSound->Stop();
  engine::FindNode("Ground")->SetTag("Untagged");
  walker->Footsteps();
  EXPECT_FALSE(walker->randomSound->IsPlaying());
}

// A notch up goes to the slot before and a notch down to the one after. From 0 the turns lead to
// 2, 1, 2 and 0, which crosses the end of the list once each way.
TEST_F(Holder, TheFirstFrameTakesTheHandsAndTheWheelWrapsBothWays) {
  RunFrames();
  EXPECT_EQ(selection->selectedWeapon, 0);
  EXPECT_TRUE(hands->node().IsActive());
  EXPECT_FALSE(rifle->node().IsActive());
  struct Turn {
    float notches;
    int slot;
  };
  for (const Turn turn : {Turn{1, 2}, Turn{1, 1}, Turn{-1, 2}, Turn{-1, 0}}) {
    engine::InputFeed::Scroll(turn.notches);
    RunFrames();
    EXPECT_EQ(selection->selectedWeapon, turn.slot) << turn.notches;
  }
  EXPECT_TRUE(hands->node().IsActive());
}

// With fire held, 1 and the wheel leave slot 2 in place, but keypad 0 still brings out the hands.
// After the release the keypad numbers work like the top row.
TEST_F(Holder, HeldFireBlocksTheWheelAndNumbersButNotTheHands) {
  RunFrames();
  Press(Key::k7);  // No such slot.
  EXPECT_EQ(selection->selectedWeapon, 0);
  Press(Key::k2);
  EXPECT_EQ(selection->selectedWeapon, 2);
  Hold(Key::kMouseLeft);
  Press(Key::k1);
  engine::InputFeed::Scroll(-1);
  RunFrames();
  EXPECT_EQ(selection->selectedWeapon, 2);
  Press(Key::kKeypad0);
  EXPECT_EQ(selection->selectedWeapon, 0);
  EXPECT_TRUE(hands->node().IsActive());
  EXPECT_FALSE(shotgun->node().IsActive());
  Release(Key::kMouseLeft);
  Press(Key::kKeypad2);
  EXPECT_EQ(selection->selectedWeapon, 2);
}

// xAxisClamp grows as the view turns down, so straight up is -90 and straight down 90. The
// vertical moves go far past both ends, so the limit sets the result. The sideways 300 turns the
// body, not the camera.
TEST_F(Look, PitchStopsStraightUpAndStraightDown) {
  look->mouseSensitivity = 10;
  RunFrames();
  engine::InputFeed::MoveMouse({}, {0, 2000});  // Far up.
  RunFrames();
  EXPECT_EQ(look->xAxisClamp, -90);
  EXPECT_NEAR(look->node().Forward().y, 1, 1e-3f);
  engine::InputFeed::MoveMouse({}, {300, -4000});
  RunFrames();
  EXPECT_EQ(look->xAxisClamp, 90);
  EXPECT_NEAR(look->node().Forward().y, -1, 1e-3f);
  EXPECT_NEAR(body->EulerAngles().y, 300, 0.5f);
}

TEST_F(Look, AnExplosionNearbyShakesTheCameraForAWhile) {
  look->shakePower = 0.2f;
  look->shakeDuration = 0.3f;
  look->initialDuration = 0.3f;
  RunFrames();
  const Ref<Node> blast = engine::CreateNode("Blast", {3, 0, 3});
  blast->SetTag("Explosion");
  RunFrames();
  EXPECT_TRUE(look->canShake);
  EXPECT_GT(engine::Length(look->node().LocalPosition()), 0);
  // Removed first, so that no explosion is left in the scene while the shake of 0.3 seconds runs
  // out.
  blast->Destroy();
  Advance(0.5f);
  EXPECT_FALSE(look->canShake);
  // Exactly zero, or each shake would leave the eye a little out of place.
  EXPECT_EQ(look->node().LocalPosition(), Vec3());
}

// Text02 is destroyed, so its reference turns empty, while Text01 is only switched off and comes
// back with the second Tab.
TEST_F(ArmsRig, TheFirstTabHidesTheHelpAndRemovesTheHintForGood) {
  const auto info = engine::CreateNode("Help")->Add<ControlsInfo>();
  info->Text01 = engine::CreateNode("Text01");
  info->Text02 = engine::CreateNode("Text02");
  RunFrames();
  Press(Key::kTab);
  RunFrames();
  EXPECT_FALSE(info->Text01->IsActive());
  EXPECT_FALSE(info->Text02);
  Press(Key::kTab);
  EXPECT_TRUE(info->Text01->IsActive());
  EXPECT_FALSE(info->ShowHide);
}

TEST_F(ArmsRig, ATargetBreaksOnTheHitThatTakesItsLastHealthLeavingOneBrokenCopy) {
  const Ref<Node> broken = engine::Template("Broken", [](Ref<Node>) {});
  // Straight ahead of the eye: the box spans 1.2 to 2.2 in height and the eye is at about 1.65.
  const Ref<Node> target = engine::CreateNode("Target", {0, 1.7f, 6});
  target->Add<engine::BoxCollider>(Vec3(1, 1, 0.2f));
  const auto destructible = target->Add<DestructibleObject>();
  destructible->destroyedObject = broken;
  rifle->damage = 40;
  TakeRifle();
  // At 40 a hit the target still stands after 80 and breaks at 120, on the third hit.
  for (int hit = 1; hit <= 3; ++hit) {
    rifle->HitATarget();
    RunFrames();
    EXPECT_EQ(static_cast<bool>(target), hit < 3) << hit;
  }
  rifle->HitATarget();  // Nothing is left to break.
  RunFrames();
  const List<Ref<Node>> roots = engine::RootNodes();
  EXPECT_EQ(std::ranges::count(roots, "Broken", &Node::Name), 1);
}

}  // namespace
}  // namespace offline::arms::test
