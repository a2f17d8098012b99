/*
 * Feeds look, move, zoom and view commands to a locally owned character and checks its motor, yaw
 * and pitch, and cameras; two further tests run stand-alone cameras with no character. Most
 * commands only set a target that later frames ease towards, so tests run frames before reading
 * cameras or angles. The game's view type limits which view the player may have, and the view in
 * turn decides which camera and body parts are active. Someone else's character goes through the
 * same setup but must end up without input or camera.
 */
#include "engine/input/input_feed.h"
#include "online/character/yard.h"
#include "online/framework/control/camera_default.h"
#include "online/framework/control/ladder.h"
#include "online/framework/control/mouse_lock.h"

namespace online {
namespace {

using namespace engine;
using test::IsNear;

// The members are initialised in order, so the player must stay declared before the controller and
// view taken from its node. The constructor body runs after them and locks the mouse.
class Control : public Yard {
 protected:
  Control() { MouseLock::MouseLocked(true); }

  Ref<HumanCharacter> player = Spawn("me", 1);
  Ref<FPSController> control = player->node().Get<FPSController>();
  Ref<PlayerView> view = player->node().Get<PlayerView>();
};

TEST_F(Control, TheRunToggleSprintsAheadUntilTheStickIsLetGo) {
  ASSERT_TRUE(player->IsMine);
  control->verticalAxis = 1;
  // Half a push of the stick already gives the full sprint of 5 ahead once the run toggle is on.
  control->MoveCommand(Vec3(0, 0, 0.5f), false);
  EXPECT_TRUE(control->run);
  EXPECT_TRUE(player->Sprint);
  EXPECT_TRUE(IsNear(player->Motor->inputMoveDirection, {0, 0, 5}));
  // Letting go must clear the toggle itself, or the next small push would start another sprint.
  control->MoveCommand(kZero, false);
  EXPECT_FALSE(control->run);
  EXPECT_EQ(control->verticalAxis, 0);
  EXPECT_FALSE(player->Sprint);
}

TEST_F(Control, SmallLookMotionsStartSlowerThanLargeOnes) {
  control->Aim({0.5f, 0});
  const float slow = control->sensitivityXMult;
  control->Aim({3, 0});
  const float fast = control->sensitivityXMult;
  EXPECT_LT(slow, fast);
  // The multiplier climbs from 0.1 towards 1 with the size of the motion. At a frame of 1/60 s a
  // motion of 0.5 gives 80 x 0.5 / 60 = 0.67, and so about 0.7.
  EXPECT_NEAR(slow, Lerp(0.1f, 1, 80 * 0.5f * Time::Delta()), 1e-4f);
}

TEST_F(Control, TheLookTurnsTheBodyAndPitchesTheRigWithinTheBodyStatesLimits) {
  control->Aim({1, 0});
  test::RunFrames();
  // The look is smoothed, so the input is set back to zero and a few frames are run for the body
  // to catch up.
  control->Aim(Vec2(0));
  test::RunFrames(5);
  EXPECT_GT(player->node().EulerAngles().y, 1);
  // The smoothed yaw and its target are set together just short of a whole turn. If only one of
  // them wrapped, the body would spin all the way back.
  control->rotationXtemp = control->rotationX = 359.9f;
  control->Aim({0.2f, 0});
  test::RunFrames();
  EXPECT_LT(std::abs(control->rotationX), 1) << "past a whole turn both yaws start again at 0";

  // Far more than the limit, so the pitch must stop at 90, with the camera looking straight up.
  control->Aim({0, 50});
  test::RunFrames(3);
  control->Aim(Vec2(0));
  test::RunFrames();
  EXPECT_FLOAT_EQ(control->rotationY, 90);
  EXPECT_TRUE(IsNear(view->FPSCamera->node().Forward(), kUp, 1e-3f));
}

TEST_F(Control, ACharacterPlacedTurnedLooksTheWayItsBodyFaces) {
  const Ref<Node> turned = Instantiate(LoadTemplate("Fighter"), {4, 0, 0}, Euler(0, 90, 0));
  test::RunFrames(2);
  EXPECT_TRUE(IsNear(turned->Forward(), kRight, 1e-3f));
  EXPECT_TRUE(IsNear(turned->GetInChildren<FPSCamera>()->node().Forward(), kRight, 1e-3f))
      << "the rig is not turned twice";
  // The controller takes over the body's starting yaw rather than beginning at 0.
  EXPECT_FLOAT_EQ(turned->Get<FPSController>()->rotationX, 90);
}

// Magnification goes with the tangent of half the field of view, not with the angle. If the main
// camera went from 60 to 30 degrees, an item camera at 50 would need about 24.4, not 25.
TEST_F(Control, TheZoomMagnifiesTheHeldItemAsMuchAsTheWorld) {
  const Ref<FPSCamera> rig = view->FPSCamera;
  rig->ItemCamera = rig->MainCamera->node().AddChild("ItemCamera")->Add<Camera>();
  rig->ItemCamera->fieldOfView = 50;
  const float mainOwn = rig->MainCamera->fieldOfView;
  control->Zoom(mainOwn / 2);
  test::RunFrames(30);
  const auto halfTangent = [](float degrees) { return std::tan(Radians(degrees) / 2); };
  EXPECT_NEAR(rig->MainCamera->fieldOfView, mainOwn / 2, 0.1f);
  EXPECT_NEAR(halfTangent(rig->ItemCamera->fieldOfView) / halfTangent(50),
              halfTangent(mainOwn / 2) / halfTangent(mainOwn), 1e-3f);
  // Asking for the same zoom a second time switches it off, and the item camera returns to its own
  // angle.
  control->Zoom(mainOwn / 2);
  test::RunFrames(30);
  EXPECT_NEAR(rig->ItemCamera->fieldOfView, 50, 0.1f);
}

TEST_F(Control, TheGamesViewTypeDecidesWhetherAViewCanBeSwitched) {
  game->GameViewType = GameView::TPS;
  test::RunFrames();
  EXPECT_EQ(view->View, PlayerViewType::ThirdView);
  // Only the third-person view is allowed here, so the switch has to change nothing.
  control->SwithView();
  test::RunFrames();
  EXPECT_EQ(view->View, PlayerViewType::ThirdView);
  EXPECT_TRUE(view->FPSCamera->IsThirdView);
  EXPECT_TRUE(view->PlayerObjects[0]->IsActiveSelf());

  game->GameViewType = GameView::Both;
  control->SwithView();
  test::RunFrames();
  EXPECT_EQ(view->View, PlayerViewType::FirstVeiw);
  EXPECT_FALSE(view->PlayerObjects[0]->IsActiveSelf()) << "one's own body is in the way";
  control->SwithView();
  test::RunFrames();
  EXPECT_EQ(view->View, PlayerViewType::ThirdView);
}

TEST_F(Control, TheThirdPersonCameraStopsInFrontOfAWall) {
  game->GameViewType = GameView::TPS;
  // The wall fills z from -1.3 to -1.1, between the character and the camera's usual place 2 m
  // behind it. The camera has to stop in front of the face at -1.1.
  CreateNode("Wall", {0, 1.5f, -1.2f})->Add<BoxCollider>(Vec3(4, 4, 0.2f));
  test::Advance(1);
  const Vec3 camera = view->FPSCamera->MainCamera->node().Position();
  EXPECT_GT(camera.z, -1.1f);
  EXPECT_LT(camera.z, -0.8f);

  FindNode("Wall")->Destroy();
  test::Advance(1);
  // With the wall gone the camera eases back to its full offset.
  EXPECT_TRUE(IsNear(view->FPSCamera->MainCamera->node().LocalPosition(), {1, 0, -2}, 0.01f));
}

TEST_F(Control, CrouchingLowersTheCameraAndOthersCharactersNeverTakeInput) {
  control->Sit();
  test::RunFrames(2);
  EXPECT_EQ(player->MovementIndex, 1);
  EXPECT_TRUE(IsNear(view->FPSCamera->node().LocalPosition(), {0, 1, 0}));

  // A character owned by another connection: its camera rig is off, but its body stays visible to
  // the local player.
  const auto other = Spawn("them", 2, {3, 0, 0});
  const auto theirs = other->node().Get<FPSController>();
  EXPECT_FALSE(theirs->TakesInput());
  EXPECT_FALSE(other->node().Find("FPSCamera")->IsActiveSelf());
  EXPECT_TRUE(other->node().Find("Chest")->IsActiveSelf());
}

TEST_F(Control, ALadderLiftsOnlyWhileTheStickPushesAhead) {
  const Ref<Node> ladder = CreateNode("Ladder", {0, 1, 0});
  // The trigger reaches 2 m to each side, so the character is inside it from the start and
  // throughout the climb.
  ladder->Add<BoxCollider>(Vec3(4, 4, 4))->SetTrigger(true);
  ladder->Add<Ladder>();
  test::Advance(0.5f);
  const float standing = player->node().Position().y;
  control->MoveCommand(kZero, false);
  test::Advance(0.5f);
  EXPECT_NEAR(player->node().Position().y, standing, 0.01f);
  // The push is given again every frame, since the climb is meant to last only as long as the
  // stick is held.
  for (int frame = 0; frame < 30; ++frame) {
    control->MoveCommand({0, 0, 1}, false);
    test::RunFrames();
  }
  const float climbed = player->node().Position().y;
  EXPECT_GT(climbed, standing + 0.2f);
  for (int frame = 0; frame < 10; ++frame) {
    control->MoveCommand({0, 0, -1}, false);
    test::RunFrames();
  }
  EXPECT_LT(player->node().Position().y, climbed - 0.05f) << "pulling back climbs down";
}

TEST_F(Control, TheFreeViewMakesItsCameraWhenFirstNeededAndTheLookCirclesIt) {
  RegisterTemplate("Orbit", [](Ref<Node> root) {
    root->Add<Camera>();
    root->Add<OrbitCamera>();
  });
  view->FreeCamera = LoadTemplate("Orbit");
  view->View = PlayerViewType::FreeView;
  test::RunFrames();
  ASSERT_TRUE(view->freeCamera) << "without waiting to be told that the character is authorised";
  EXPECT_FALSE(view->FPSCamera->node().IsActiveSelf());
  EXPECT_FLOAT_EQ(view->freeCamera->distance, view->OrbitDistance);
  const float yaw = view->freeCamera->x;
  control->Aim({1, 0});
  EXPECT_GT(view->freeCamera->x, yaw);
  test::RunFrames();
  EXPECT_NEAR(Distance(view->freeCamera->node().Position(), player->node().Position()), 10, 0.01f);
  // Authorisation arriving after the camera exists must reuse it, not make another.
  view->OnPlayerAuthorized();
  EXPECT_EQ(FindAll<OrbitCamera>().Count(), 1) << "made once";
}

TEST(StandAloneCameras, TheOrbitCameraIgnoresTheMouseWithTheButtonUpAndSmallWheelTurns) {
  const Ref<Node> target = CreateNode("Target");
  const Ref<CameraDefault> orbit = CreateNode("Camera")->Add<CameraDefault>();
  orbit->TargetLookAt = target;
  test::RunFrames();
  // The mouse moves with no button held and the wheel turns by a tiny amount; neither may reach
  // the camera.
  InputFeed::MoveMouse({100, 100}, {50, 0});
  InputFeed::Scroll(0.05f);
  test::RunFrames();
  EXPECT_EQ(orbit->mouseX, 0);
  EXPECT_FLOAT_EQ(orbit->Distance, 5);
  // The same motion as before, now with the button down, so the button is the only difference.
  InputFeed::SetKey(Key::kMouseLeft, true);
  InputFeed::MoveMouse({150, 100}, {50, 0});
  test::RunFrames();
  EXPECT_GT(orbit->mouseX, 0);
}

TEST(StandAloneCameras, AStunAddsPitchThatFadesByATwentiethEachFrame) {
  const Ref<MouseLooking> look = CreateNode("Head")->Add<MouseLooking>();
  look->delayMouse = 1;
  test::RunFrames();
  look->Stun(10);
  test::RunFrames();
  // The stun fades before it is applied: 10 x 0.95 = 9.5. It tips the view upwards, which reads as
  // 360 - 9.5. The next frame leaves 9.5 x 0.95 = 9.025.
  EXPECT_NEAR(look->node().LocalEulerAngles().x, 360 - 9.5f, 1e-3f);
  test::RunFrames();
  EXPECT_NEAR(look->stunY, 9.025f, 1e-4f);
}

}  // namespace
}  // namespace online
