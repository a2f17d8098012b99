/*
 * Drives the physics scene through its public calls and checks where bodies end up and which
 * contact messages they send. A test builds colliders and bodies, runs time on with Steps, which
 * counts physics steps of 0.02 s, or with Advance, which takes seconds, and then compares poses,
 * velocities and the tallies of a Witness. The expected numbers come from the step size, so
 * another step length would shift several of them. Objects made earlier in a test stay in the
 * scene, so loops switch off or space out what earlier rounds left.
 */
#include "engine/physics/character_controller.h"
#include "engine/physics/physics_scene.h"
#include "engine/scene/scene_loader.h"

namespace test {
namespace {

/// Asks where things are while they stand at their in-between poses.
class LateLooker : public Component {
  // The result is dropped on purpose: what matters is that a query runs between steps and leaves
  // the simulation undisturbed.
  void OnLateFrame() override { Raycast(kUp, kDown); }
};

// Terrain, a box and a mesh take turns as the ground. The block's centre is 1 below kFarAway and
// it is 2 high, so its top lies level with the terrain.
TEST(Bodies, EveryShapeComesToRestOnEveryGround) {
  const MeshPtr cube = CubeMesh();
  const List<Ref<Collider>> grounds = {
      FlatLand(), Block(kFarAway + kDown, {99, 2, 99}),
      CreateNode("Mesh")->Add<MeshCollider>(MeshOf(Block(kFarAway + kDown, {99, 2, 99})))};
  CreateNode("Looker")->Add<LateLooker>();
  for (const Ref<Collider>& ground : grounds) {
    // With more than one ground on, a body could rest on the wrong one and still pass.
    for (const Ref<Collider>& each : grounds) each->SetEnabled(each == ground);
    const Vec3 above = kFarAway + kUp * 3.0f;
    const List<Ref<RigidBody>> bodies = {Body<BoxCollider>(above),
                                         Body<SphereCollider>(above + Vec3(8, 0, 8)),
                                         Body<CapsuleCollider>(above + Vec3(-8, 0, -8)),
                                         Body<MeshCollider>(above + Vec3(8, 0, -8), cube)};
    // The tilt makes the shapes topple before they settle, so the capsule must end on its side and
    // the boxes on a face, with their centres at 0.5.
    for (const auto& body : bodies) body->node().SetEulerAngles({60, 10, 20});
    Advance(10);
    for (const auto& body : bodies) {
      SCOPED_TRACE(ground->node().Name() + std::to_string(bodies.IndexOf(body)));
      EXPECT_NEAR(body->node().Position().y, 0.5f, 0.01f);
      EXPECT_TRUE(body->IsSleeping());
      // Clears the landing place for the bodies of the next ground.
      body->node().SetActive(false);
    }
  }
}

TEST(Bodies, AStackStandsUntilItsSupportGoes) {
  const auto floor = Floor();
  Ref<RigidBody> top;
  // Each box sits 0.05 further along x than the one below, so the fourth belongs at x = 0.15 and y
  // = 3.5. After the loop, top holds that last box.
  for (int i = 0; i < 4; ++i) top = Body<BoxCollider>({0.05f * i, 0.5f + i, 0});
  Advance(3);
  EXPECT_TRUE(IsNear(top->node().Position(), {0.15f, 3.5f, 0}, 0.03f));
  EXPECT_TRUE(top->IsSleeping());
  // The stack is asleep by now, so losing the floor has to wake it. In one second it falls about
  // 4.9, which takes the top box from 3.5 to below zero.
  floor->node().Destroy();
  Advance(1);
  EXPECT_LT(top->node().Position().y, 0);
}

TEST(Bodies, ForcesDragAndFrozenAxesActAsStatedAlsoBeforeCreation) {
  const Ref<Node> node = CreateNode("Pooled");
  node->SetActive(false);
  const auto body = node->Add<RigidBody>(2);
  body->SetUseGravity(false);
  // The impulse is given while the node is inactive and must be kept until the body becomes
  // active.
  body->AddForce({4, 0, 0}, ForceMode::kImpulse);
  node->SetActive(true);
  body->AddForce({0, 100, 0});
  body->AddForce({0, 0, 3}, ForceMode::kVelocityChange);
  Steps(2);
  // With mass 2 the impulse gives 4 / 2 = 2 along x, the force 100 / 2 * 0.02 = 1 along y, and the
  // velocity change 3 along z whatever the mass. A force lasts one step: if it also acted in the
  // second, y would be 2.
  EXPECT_TRUE(IsNear(body->Velocity(), {2, 1, 3}));

  body->SetDrag(5);
  body->SetFrozen(kFreezePositionY | kFreezeRotationX);
  body->AddTorque({1, 1, 0}, ForceMode::kVelocityChange);
  Steps();
  // Drag takes 5 * 0.02 = 0.1 of the speed in a step, so 2 becomes 1.8 and 3 becomes 2.7. The
  // frozen axis loses the speed it already had, and of the torque only the y part gets through.
  EXPECT_TRUE(IsNear(body->Velocity(), {1.8f, 0, 2.7f}));
  EXPECT_TRUE(IsNear(body->AngularVelocity(), kUp, 0.01f));
}

TEST(Bodies, InBetweenPosesDoNotSlowAFall) {
  CreateNode("Looker")->Add<LateLooker>();
  const auto body = Body<SphereCollider>(kZero);
  // The frames add up to slightly over a second, so that rounding can't leave the fiftieth step
  // undone.
  for (int i = 0; i < 144; ++i) FrameLoop::RunFrame(1.0001f / 144);
  // Speed is updated before position, so step k moves the body by 9.81 * 0.02 * 0.02 * k. Over 50
  // steps that sums to about 5.0, not the 4.9 of the continuous formula.
  EXPECT_NEAR(body->node().Position().y, -9.81f * 0.02f * 0.02f * 50 * 51 / 2, 1e-3f);
}

TEST(Bodies, ABodyRidesItsParent) {
  for (const bool isParentSimulated : {false, true}) {
    const auto carrier = CreateNode("Helicopter")->Add<RigidBody>();
    const auto rider = carrier->node().AddChild("Diver", kDown)->Add<RigidBody>();
    carrier->SetKinematic(!isParentSimulated);
    // The simulated carrier still uses gravity, which would pull it off its straight course.
    SetGravity(kZero);
    rider->SetUseGravity(false);
    carrier->SetVelocity({10, 0, 0});
    for (int i = 0; i < 100; ++i) {
      // A kinematic carrier is moved by hand, 0.2 a step, which equals 10 a second. Both cases
      // therefore cover 20 in 100 steps, and the rider, given no velocity of its own, must keep
      // its place 1 below.
      if (!isParentSimulated) carrier->node().Move({0.2f, 0, 0});
      Steps();
    }
    EXPECT_TRUE(IsNear(rider->node().Position(), {20, -1, 0}, 0.01f));
  }
}

TEST(Bodies, ARiderWhoseLegsReachThroughTheFloorDoesNotLiftItsRide) {
  Floor();
  const auto car = Body<BoxCollider>({0, 0.5f, 0}, Vec3(2, 0.6f, 4));
  car->SetMass(1000);
  // The car has to settle from 0.5 to its resting height of 0.3 before its place is noted.
  Advance(2);
  ASSERT_TRUE(car->IsSleeping());
  const Vec3 parked = car->node().Position();
  // A character sits in it with its capsule off, its limbs hanging below the floor into the
  // ground, as a standing pose does before the sitting one is taken.
  const Ref<Node> rider = car->node().AddChild("Rider", {0.5f, 0, 0});
  rider->Add<CharacterController>()->SetEnabled(false);
  const Ref<Node> legs = rider->AddChild("Legs", {0, -0.4f, 0});
  legs->Add<CapsuleCollider>(0.15f, 0.9f);
  // The legs reach from about -0.55 to 0.35 in height, well into the ground. Shifting them by 0.01
  // in turn keeps them moving, so the contact is tested anew rather than left at rest.
  for (int i = 0; i < 60; ++i, Steps()) legs->SetLocalPosition({0, -0.4f + 0.01f * (i % 2), 0});
  EXPECT_TRUE(IsNear(car->node().Position(), parked, 0.01f)) << car->node().Position().y;
  // The rider's limbs still meet rays, as shots look for them.
  const Ref<Collider> limb = legs->Get<Collider>();
  // The car's side at x = 1 lies in front of the limb at x = 0.5, so a ray that stops at its first
  // hit would not show the limb.
  EXPECT_TRUE(std::ranges::any_of(RaycastAll({3, 0.1f, 0}, {-1, 0, 0}, 5),
                                  [&](const RayHit& hit) { return hit.collider == limb; }));
}

TEST(Bodies, ACharactersLimbsUnderACarNeitherLiftNorShoveIt) {
  Floor();
  const auto car = Body<BoxCollider>({0, 0.5f, 0}, Vec3(2, 0.6f, 4));
  car->SetMass(1000);
  Advance(2);
  const Vec3 parked = car->node().Position();
  // A beast stands at the car's nose, its capsule clear of it, and thrusts its head under the
  // bumper and up into the body as it bites.
  const Ref<Node> beast = CreateNode("Beast", {0, 0, 2.9f});
  beast->Add<CharacterController>(0.45f, 1.1f, Vec3(0, 0.55f, 0));
  const Ref<Node> head = beast->AddChild("Head");
  head->Add<BoxCollider>(Vec3(0.4f, 0.4f, 0.6f));
  // The car's nose is at z = 2 and the head spans 1.7 to 2.3, so it overlaps the car by 0.3 while
  // it rises from 0.3 to almost 0.6.
  for (int i = 0; i < 60; ++i, Steps()) head->SetLocalPosition({0, 0.3f + 0.005f * i, -0.9f});
  EXPECT_TRUE(IsNear(car->node().Position(), parked, 0.01f))
      << car->node().Position().y << " " << car->node().Position().z;
}

TEST(Bodies, AKinematicBodyWakesAndPushesASleeper) {
  Floor();
  const auto crate = Body<BoxCollider>({0, 0.5f, 0});
  const auto pusher = Body<BoxCollider>({-2, 0.5f, 0});
  pusher->SetKinematic(true);
  Advance(2);
  ASSERT_TRUE(crate->IsSleeping());
  // The pusher goes from -2 to 2 in steps of 0.04. Two half widths of 0.5 then put the crate's
  // centre at 3, and the crate has to wake at the touch to get there.
  for (int i = 0; i < 100; ++i, Steps()) pusher->node().Move({0.04f, 0, 0});
  EXPECT_NEAR(crate->node().Position().x, 3, 0.1f);
}

TEST(Bodies, LayersAndIgnoredPairsLetBodiesThroughUntilTheSceneEnds) {
  const auto floor = Floor();
  const auto ignoring = Body<SphereCollider>({0, 0.5f, 0});
  const auto layered = Body<SphereCollider>({3, 0.5f, 0});
  const auto plain = Body<SphereCollider>({6, 0.5f, 0});
  Advance(2);
  // The spheres are asleep on the floor, so a changed pair or layer must wake them or they would
  // stay hanging. The plain one shows that the floor still holds others.
  IgnoreCollision(floor, ignoring->node().Get<Collider>());
  SetLayersCollide(9, kDefaultLayer, false);
  layered->node().SetLayer(9);
  Advance(1);
  EXPECT_LT(ignoring->node().Position().y, -2);
  EXPECT_LT(layered->node().Position().y, -2);
  EXPECT_GT(plain->node().Position().y, 0.49f);

  SetGravity(kZero);
  // Loading a scene must bring back the layer table and gravity, so that settings made in one
  // scene don't leak into the next.
  SetSceneList({{"Next", [] {}}});
  LoadScene(0);
  Steps(2);
  EXPECT_TRUE(LayersCollide(kDefaultLayer, 9));
  EXPECT_LT(Gravity().y, 0);
}

TEST(Bodies, AThrownGrenadeBouncesByItsSurfaceAndRollsToAStop) {
  FlatLand();
  const auto grenade = Body<SphereCollider>(kFarAway + kUp * 2.0f, 0.06f);
  grenade->node().Get<Collider>()->SetSurface(0.6f, 0.5f);
  grenade->SetVelocity({12, 0, 5});
  ASSERT_TRUE(AdvanceUntil([&] { return grenade->Velocity().y > 0; }, 1));
  // The sphere falls 1.94 and lands at about 6.2. The second surface value, 0.5, gives back half
  // of that, hence 3.1.
  EXPECT_NEAR(grenade->Velocity().y, 3.1f, 0.3f);
  EXPECT_TRUE(AdvanceUntil([&] { return grenade->IsSleeping(); }, 15));
  EXPECT_NEAR(grenade->node().Position().y, 0.06f, 0.005f);
}

TEST(Bodies, AFastSlideIsNotCaughtByTheSeamsOfTheGround) {
  FlatLand()->SetSurface(0, 0);
  const auto sledge = Body<BoxCollider>(kFarAway + kUp * 0.5f);
  sledge->node().Get<Collider>()->SetSurface(0, 0);
  sledge->SetVelocity({30, 0, 10});
  Steps(100);
  // Without friction nothing may slow or lift the box: 100 steps are 2 s, so 30 and 10 a second
  // come to 60 and 20.
  EXPECT_TRUE(IsNear(sledge->node().Position(), kFarAway + Vec3(60, 0.5f, 20), 0.1f));
}

TEST(Contacts, ADiverLandsOnTerrainAndBothNodesHearOfItOnce) {
  const auto land = FlatLand();
  const auto diver = CreateNode("Diver", kFarAway + kUp * 20.3f)->Add<RigidBody>();
  const auto trunk = diver->node().AddChild("Trunk")->Add<CapsuleCollider>(0.3f, 1.8f);
  const List<Ref<Witness>> witnesses = {diver->node().Add<Witness>(), trunk->node().Add<Witness>(),
                                        land->node().Add<Witness>()};
  // A disabled component is still told of contacts, so this witness must count the landing too.
  witnesses[0]->SetEnabled(false);
  // Kept upright, the capsule of height 1.8 comes to rest with its centre at 0.9.
  diver->SetFrozen(kFreezeRotation);
  diver->SetVelocity({0, -70, 0});
  Advance(1);
  EXPECT_TRUE(IsNear(diver->node().Position(), kFarAway + kUp * 0.9f, 0.02f));
  for (const auto& witness : witnesses) ASSERT_EQ(witness->collisions.Count(), 1);
  const Collision& landing = witnesses[0]->collisions[0];
  EXPECT_EQ(landing.collider, land);
  EXPECT_EQ(landing.ownCollider, trunk);
  EXPECT_TRUE(IsNear(landing.point, kFarAway, 0.02f));
  EXPECT_TRUE(IsNear(landing.normal, kUp));
  // A fall of 19.4 raises the speed of 70 to about 72.7. The sign is positive because the velocity
  // is that of the ground as seen from the diver.
  EXPECT_NEAR(landing.relativeVelocity.y, 73, 1);
  EXPECT_EQ(witnesses[2]->collisions[0].bodyNode, diver->node());

  diver->SetVelocity({0, 5, 0});
  Steps(3);
  EXPECT_EQ(witnesses[0]->partings, 1);
}

TEST(Contacts, AFastBulletReportsAThinWallOnce) {
  const Vec3 size(9, 9, 0.01f);
  const List<Ref<Collider>> walls = {
      Block(kZero, size), CreateNode("Mesh")->Add<MeshCollider>(MeshOf(Block(kZero, size)))};
  enum Triggering { kNeither, kWall, kBullet };
  for (const Ref<Collider>& wall : walls) {
    for (const Triggering triggering : {kNeither, kWall, kBullet}) {
      // In one step these speeds cover 0.24, 6.66 and 18. The last jumps from z = -10 clean past a
      // wall 0.01 thick, so testing only the poses at the ends of steps would miss it.
      for (const float speed : {12.0f, 333.0f, 900.0f}) {
        SCOPED_TRACE(testing::Message() << wall->node().Name() << triggering << " at " << speed);
        for (const Ref<Collider>& each : walls) each->SetEnabled(each == wall);
        const auto bullet = Body<CapsuleCollider>({0.3f, 0, -10}, 0.02f, 0.1f, kZero, Axis::kZ);
        const auto witness = bullet->node().Add<Witness>();
        wall->SetTrigger(triggering == kWall);
        bullet->node().Get<Collider>()->SetTrigger(triggering == kBullet);
        bullet->SetUseGravity(false);
        bullet->SetVelocity({0, 0, speed});
        Advance(1.5f);
        const bool isSolid = triggering == kNeither;
        // The flag counts as 1 or 0: a solid wall gives one collision and no trigger messages, a
        // trigger on either side gives one entry and one exit, even when both fall in the same
        // step.
        EXPECT_EQ(witness->collisions.Count(), isSolid);
        EXPECT_EQ(witness->entries.Count(), !isSolid);
        EXPECT_EQ(witness->exits, !isSolid);
        EXPECT_EQ(bullet->node().Position().z < 0, isSolid);
        bullet->node().SetActive(false);
      }
    }
  }
}

TEST(Contacts, ABulletCatchesAFleeingHitBox) {
  const auto target = Body<SphereCollider>({0, 0, 20}, 0.2f);
  target->SetKinematic(true);
  const auto witness = target->node().Add<Witness>();
  Body<SphereCollider>(kZero, 0.02f)->SetVelocity({0, 0, 300});
  // The bullet covers 6 a step and the target 0.15, so they meet in the fourth step, between z =
  // 18 and 24. Gravity has dropped the bullet by no more than 0.04 then, within the joined radii
  // of 0.22.
  for (int i = 0; i < 6; ++i, Steps()) target->node().Move({0, 0, 0.15f});
  EXPECT_EQ(witness->collisions.Count(), 1);
}

TEST(Contacts, ABulletThatSwitchesItselfOffMeetsOnlyTheNearerThing) {
  class Spent : public Component {
    void OnTriggerEnter(Ref<Collider>) override { node().SetActive(false); }
  };
  // The farther box is made first, so reporting in order of creation instead of distance would
  // fail.
  const auto farther = Block({0, 0, 4}, kOne)->node().Add<Witness>();
  const auto nearer = Block({0, 0, 2}, kOne)->node().Add<Witness>();
  const auto bullet = Body<SphereCollider>(kZero, 0.02f);
  bullet->node().Get<Collider>()->SetTrigger(true);
  bullet->node().Add<Spent>();
  bullet->SetVelocity({0, 0, 400});
  // The first step covers 8 and crosses both boxes. Switching off inside the first message must
  // therefore cancel the one still due in that step.
  Steps(2);
  EXPECT_EQ(nearer->entries.Count(), 1);
  EXPECT_EQ(farther->entries.Count(), 0);
}

TEST(Contacts, TriggersNeedABodyAndSendNoExitForASwitchOff) {
  const auto zone = Block(kZero, Vec3(4));
  zone->SetTrigger(true);
  const auto witness = zone->node().Add<Witness>();
  const auto visitor = Block(kZero, kOne);
  Steps(2);
  EXPECT_EQ(witness->entries.Count(), 0);

  visitor->node().Add<RigidBody>()->SetKinematic(true);
  visitor->SetTrigger(true);
  Steps(4);
  EXPECT_EQ(witness->entries, List<Ref<Collider>>{visitor});
  // The entry takes the first of the four steps and stays follow from the next one on, which
  // leaves three.
  EXPECT_EQ(witness->stays, 3);

  // Switching off ends the overlap silently, and switching on again counts as a new entry. Only
  // moving apart sends an exit.
  visitor->SetEnabled(false);
  Steps();
  visitor->SetEnabled(true);
  Steps();
  EXPECT_EQ(witness->entries.Count(), 2);
  EXPECT_EQ(witness->exits, 0);
  zone->node().Move({9, 0, 0});
  Steps(2);
  EXPECT_EQ(witness->exits, 1);
}

TEST(Contacts, TriggersNoticeOnlyWhatIsOnALayerThatMeetsTheirs) {
  constexpr int kApart = 9;
  SetLayersCollide(kApart, kDefaultLayer, false);
  const auto zone = Block({0, 0, 3}, Vec3(2));
  zone->SetTrigger(true);
  const auto witness = zone->node().Add<Witness>();
  const auto apart = Body<SphereCollider>({-3, 0, 0}, 0.5f);
  const auto meeting = Body<SphereCollider>({3, 0, 0}, 0.5f);
  for (const Ref<RigidBody>& body : {apart, meeting}) body->SetKinematic(true);
  apart->node().SetLayer(kApart);
  // This step lets the layer change take hold while both bodies are still outside the zone.
  Steps();
  for (const Ref<RigidBody>& body : {apart, meeting}) {
    body->node().SetPosition({0, 0, 3});
    Steps();
  }
  const Ref<Collider> meets = meeting->node().Get<Collider>();
  EXPECT_EQ(witness->entries, List<Ref<Collider>>{meets});
  // On the other's layer the zone loses the one and finds the other, still inside it.
  zone->node().SetLayer(kApart);
  Steps();
  EXPECT_EQ(witness->entries, (List<Ref<Collider>>{meets, apart->node().Get<Collider>()}));
  EXPECT_EQ(witness->exits, 1);
}

TEST(Contacts, ATriggerIsSetOffWhenItOrWhatEntersItBelongsToABody) {
  const struct {
    bool zoneMoves;
    bool visitorMoves;
    bool zoneMovesLater;
    int entries;
  } cases[] = {{false, false, false, 0},
               {true, false, false, 1},
               {false, true, false, 1},
               {true, true, false, 1},
               {false, false, true, 1}};
  float x = 0;
  for (const auto& each : cases) {
    SCOPED_TRACE(x);
    // Lanes lie 10 apart and a zone is 2 wide, so the things left from earlier cases can't set off
    // this one.
    const auto zone = Block({x, 0, 3}, Vec3(2));
    zone->SetTrigger(true);
    const auto witness = zone->node().Add<Witness>();
    const auto visitor = Block({x, 0, 0}, Vec3(0.5f));
    if (each.zoneMoves) zone->node().Add<RigidBody>()->SetKinematic(true);
    if (each.visitorMoves) visitor->node().Add<RigidBody>()->SetKinematic(true);
    Steps();
    // By now the zone has been through a step without a body, so adding one has to change how it
    // is already treated.
    if (each.zoneMovesLater) zone->node().Add<RigidBody>()->SetKinematic(true);
    Steps();
    visitor->node().SetPosition({x, 0, 3});
    Steps(2);
    EXPECT_EQ(witness->entries.Count(), each.entries);
    x += 10;
  }
}

}  // namespace
}  // namespace test
