/*
 * Checks the small scripts that dress a level: barrels that set each other off, timed removal,
 * lights, random props and colours, objects switched on in turn, detail models and a tool for
 * placing points. Tests build a few nodes, set the fields of their components and run a frame so
 * that these start. Those about timing then look on both sides of the expected moment, or use
 * AdvanceUntil with a limit. Flags such as Disablenow are requests that a component carries out in
 * the next frame.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/screen.h"
#include "engine/input/input_feed.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "offline/battle/dressing/explosive_barrel_script.h"
#include "offline/battle/dressing/level_tools.h"
#include "offline/battle/dressing/light_effects.h"
#include "offline/battle/dressing/lod_switches.h"
#include "offline/battle/dressing/random_dressing.h"
#include "offline/battle/dressing/theme_objects.h"
#include "offline/battle/dressing/timed_removal.h"
#include "support/frames.h"

namespace offline::battle {
namespace {

using test::Advance;
using test::RunFrames;

// `node` turns empty when the barrel has gone off and been destroyed, which is how the tests
// notice the blast.
struct Drum {
  Ref<ExplosiveBarrelScript> script;
  Ref<Node> node;
};

Drum AddDrum(Vec3 at, Ref<Node> blast = nullptr) {
  Drum drum;
  drum.node = engine::CreateNode("Drum", at);
  drum.node->SetTag("ExplosiveBarrel");
  // The box reaches 0.3 to each side, so a drum's nearest face is that much closer to a blast than
  // its position.
  drum.node->Add<engine::BoxCollider>(Vec3(0.6f, 0.9f, 0.6f));
  drum.script = drum.node->Add<ExplosiveBarrelScript>();
  drum.script->explosionPrefab = blast;
  return drum;
}

// Raising `explode` on one drum starts the chain. The second drum's near face is 9.7 away and
// within reach; the third's, at 12.9, is not.
TEST(Drums, ADrumSetsOffItsNeighbourWhichGoesOffAMomentLaterButNotOneOutOfReach) {
  const Ref<Node> blast = engine::CreateSceneTemplate("Blast");
  const Drum first = AddDrum({0, 0.5f, 0}, blast);
  const Drum near = AddDrum({10, 0.5f, 0}, blast);
  // Its nearest face lies 12.9 from the first and far beyond the reach of the second.
  const Drum far = AddDrum({-13.2f, 0.5f, 0}, blast);
  RunFrames();
  first.script->explode = true;
  // Stops in the very frame in which the first drum is gone, so the neighbour is caught after
  // being marked and before going off. A longer fixed wait could step over that moment.
  ASSERT_TRUE(test::AdvanceUntil([&] { return !first.node; }, 0.3f));
  EXPECT_TRUE(near.script->explode);
  EXPECT_TRUE(near.node);
  ASSERT_TRUE(test::AdvanceUntil([&] { return !near.node; }, 0.3f));
  ASSERT_TRUE(far.node);
  EXPECT_FALSE(far.script->explode);
}

// The copies of the wreck and the fireball are found through the component that each template
// carries. A count of 1 also shows that the templates themselves are not counted.
TEST(Drums, ABlastLeavesAWreckAndAFireballAndShovesLooseBodies) {
  const Ref<Node> wreck = engine::CreateSceneTemplate("Wreck");
  wreck->Add<BL_DeadTime>()->deadTime = 30;
  const Ref<Node> blast = engine::CreateSceneTemplate("Blast");
  blast->Add<DestroyExplosion>();
  const Drum drum = AddDrum({0, 0.5f, 0}, blast);
  drum.script->destroyedBarrelPrefab = wreck;
  const Ref<Node> crate = engine::CreateNode("Crate", {3, 0.5f, 0});
  crate->Add<engine::BoxCollider>();
  const auto body = crate->Add<engine::RigidBody>(5.0f);
  // With gravity off nothing but the blast moves the crate, and as it stands at +x from the drum,
  // the shove shows as a positive x velocity.
  body->SetUseGravity(false);
  RunFrames();
  drum.script->explode = true;
  ASSERT_TRUE(test::AdvanceUntil([&] { return !drum.node; }, 0.3f));
  EXPECT_EQ(engine::FindAll<BL_DeadTime>().Count(), 1);
  EXPECT_EQ(engine::FindAll<DestroyExplosion>().Count(), 1);
  Advance(0.1f);
  EXPECT_GT(body->Velocity().x, 0.5f);
  // Long enough for the fireball to remove itself, while the wreck, with a deadTime of 30, must
  // still be there.
  Advance(5);
  EXPECT_EQ(engine::FindAll<DestroyExplosion>().Count(), 0);
  EXPECT_EQ(engine::FindAll<BL_DeadTime>().Count(), 1);
}

// Flash goes off between 0.1 and 0.2 seconds and Spark between 0.2 and 0.35, after its Timedelay
// of 0.3. The second round must keep the same times, so each timer has to start again when its
// object is switched on.
TEST(TimedRemoval, SwitchOffsFireAgainEachTimeTheObjectComesOn) {
  const Ref<Node> flash = engine::CreateNode("Flash");
  flash->Add<DestroyAfter>();
  const Ref<Node> spark = engine::CreateNode("Spark");
  // Set within BuildWhole, so that the delay is in place before the component begins to count.
  engine::BuildWhole([&] { spark->Add<Disableit>()->Timedelay = 0.3f; });
  RunFrames();
  for (int time = 0; time < 2; ++time) {
    Advance(0.1f);
    EXPECT_TRUE(flash->IsActiveSelf());
    Advance(0.1f);
    EXPECT_FALSE(flash->IsActiveSelf());
    EXPECT_TRUE(spark->IsActiveSelf());
    Advance(0.15f);
    EXPECT_FALSE(spark->IsActiveSelf());
    flash->SetActive(true);
    spark->SetActive(true);
  }
}

// The debris lasts about 2 seconds and the decal about 10: the waits add up to 9.9 seconds, when
// the decal is still there, and then to 10.1, when it is gone.
TEST(TimedRemoval, TumblingDebrisAndAFadingDecalAreGoneOnTime) {
  const Ref<Node> debris = engine::CreateNode("Debris");
  debris->Add<Destroy>();
  const Ref<Node> decal = engine::CreateNode("Decal");
  const auto look = decal->Add<engine::MeshRenderer>();
  look->material = engine::Share(engine::Material{.color = engine::kWhite.WithAlpha(0.5f)});
  // Holds on to the material that the renderer started with, because FadeAway gives the renderer
  // another one.
  const engine::MaterialPtr shared = look->material;
  decal->Add<FadeAway>();
  RunFrames();
  const Quat before = debris->Rotation();
  Advance(1.9f);
  ASSERT_TRUE(debris);
  EXPECT_NE(debris->Rotation(), before);
  Advance(0.2f);
  EXPECT_FALSE(debris);
  // An even fade from 0.5 to 0 over ten seconds would have lost only about 0.105 by now, so the
  // decal fades faster than its lifetime alone would suggest.
  EXPECT_LT(look->material->color.a, 0.5f - 0.15f);
  EXPECT_EQ(shared->color.a, 0.5f);  // Its own copy fades, not the shared one.
  Advance(7.8f);
  ASSERT_TRUE(decal);
  Advance(0.2f);
  EXPECT_FALSE(decal);
}

// The light must ease and not jump: it is between 1.5 and 4 at first and within 0.01 of 1 at the
// end. The flame is still on after 0.15 seconds, as its shortest wait is 0.2.
TEST(Lights, AnEasedLightNearsItsTargetAndAFlickerSwitchesWithinItsWaits) {
  const Ref<Node> lamp = engine::CreateNode("Lamp");
  const auto light = lamp->Add<engine::Light>();
  light->intensity = 4;
  const auto ease = lamp->Add<LightFX>();
  ease->IntensityTarget = 1;
  ease->Speed = 3;
  const Ref<Node> fire = engine::CreateNode("Fire");
  const auto flame = fire->Add<engine::Light>();
  const auto flicker = fire->Add<LightFlickering>();
  flicker->minWaitTime = 0.2f;
  flicker->maxWaitTime = 0.3f;
  RunFrames();
  Advance(0.15f);
  EXPECT_TRUE(flame->IsEnabled());
  EXPECT_LT(light->intensity, 4);
  EXPECT_GT(light->intensity, 1.5f);
  int switches = 0;
  bool was = flame->IsEnabled();
  for (int frame = 0; frame < 120; ++frame) {
    RunFrames();
    // Adds 1 for each frame whose state differs from that of the frame before.
    switches += flame->IsEnabled() != was;
    was = flame->IsEnabled();
  }
  // The fewest switches come from waits near 0.3 and the most from waits near 0.2, so both bounds
  // must be worked out again if the waits or the number of frames change.
  EXPECT_GE(switches, 6);
  EXPECT_LE(switches, 11);
  EXPECT_NEAR(light->intensity, 1, 0.01f);
}

// 300 rounds give each prop about 100 turns, with a standard deviation of about 8. The bound of 70
// is more than three deviations below, so an even choice very rarely fails.
TEST(RandomDressing, OnePropOfThreeStaysOnAndEachIsChosenAboutAsOften) {
  std::map<std::string, int> chosen;
  for (int round = 0; round < 300; ++round) {
    const Ref<Node> holder = engine::CreateNode("Holder");
    List<Ref<Node>> children;
    for (const char* name : {"Crate", "Bale", "Logs"}) children.push_back(holder->AddChild(name));
    // Off while `props` is added and given its list, so that it chooses from the full list when it
    // comes on.
    holder->SetActive(false);
    holder->Add<props>()->glist = children;
    holder->SetActive(true);
    RunFrames();
    int on = 0;
    for (const Ref<Node>& child : children) {
      if (child->IsActiveSelf()) {
        ++on;
        ++chosen[child->Name()];
      }
    }
    ASSERT_EQ(on, 1);
    holder->Destroy();
  }
  for (const char* name : {"Crate", "Bale", "Logs"}) {
    EXPECT_GT(chosen[name], 70) << name;
  }
}

// The new colour is written into the shared material itself, so `paint` shows it here, unlike with
// the fading decal above. The null in the list must be passed over.
TEST(RandomDressing, ARandomColourReachesEveryoneWhoSharesTheMaterialAndATurnerTurns) {
  const engine::MaterialPtr paint = engine::Share(engine::Material{});
  const Ref<Node> node = engine::CreateNode("Painter");
  node->Add<RandomMaterial>()->materials = {paint, nullptr};
  const Ref<Node> sign = engine::CreateNode("Sign");
  sign->Add<Rotation>()->Axis = {0, 90, 0};
  RunFrames();
  EXPECT_NE(paint->color, engine::kWhite);
  // Only the colour is random; the paint must not turn see-through.
  EXPECT_EQ(paint->color.a, 1);
  Advance(1);
  // Axis is in degrees a second, so 90 about y gives 90 after one second, with 3 allowed for frame
  // steps.
  EXPECT_NEAR(sign->EulerAngles().y, 90, 3);
}

// One call to Enablenow switches on the first object at once and the others follow by delayed
// calls, all within 0.2 seconds. With an empty list the count stays at 0.
TEST(ThemeObjects, TheyComeOnOneByOneInOrderAndAnEmptyListDoesNothing) {
  const auto theme = engine::CreateNode("Theme")->Add<Enablethemeobjects>();
  List<Ref<Node>> objects;
  for (int i = 0; i < 3; ++i) {
    objects.push_back(engine::CreateNode("Object"));
    objects.back()->SetActive(false);
  }
  theme->Allthemeobjs = objects;
  const auto empty = engine::CreateNode("Empty")->Add<Enablethemeobjects>();
  const Ref<Node> follower = engine::CreateNode("Follower");
  follower->SetActive(false);
  const Ref<Node> leader = engine::CreateNode("Leader");
  leader->SetActive(false);
  leader->Add<Enabledependecy>()->Objecttoenable = follower;
  RunFrames();
  empty->Enablenow();
  EXPECT_EQ(empty->count, 0);
  theme->Enablenow();
  EXPECT_TRUE(objects[0]->IsActiveSelf());
  EXPECT_FALSE(objects[1]->IsActiveSelf());
  ASSERT_TRUE(test::AdvanceUntil([&] { return objects[2]->IsActiveSelf(); }, 0.2f));
  EXPECT_EQ(theme->count, 3);
  Advance(0.1f);
  // After the last object no call may be left waiting, as the list has nothing more to switch on.
  EXPECT_FALSE(theme->IsCallPending(&Enablethemeobjects::Enablenow));
  leader->SetActive(true);
  // No frame has run since the leader was switched on, so the follower must come on within that
  // same call.
  EXPECT_TRUE(follower->IsActiveSelf());
}

// The house keeps only its low model and its group is switched off. The shed has a single model,
// so it keeps that one and does not vanish from the level.
TEST(DetailSwitches, LowModelsStayAndAnObjectWithoutTwoModelsIsPassedOver) {
  const Ref<Node> level = engine::CreateNode("Level");
  const Ref<Node> house = level->AddChild("House");
  house->Add<engine::LodGroup>();
  const Ref<Node> high = house->AddChild("HouseHigh");
  const Ref<Node> low = house->AddChild("HouseLow");
  const Ref<Node> lonely = level->AddChild("Shed");
  lonely->Add<engine::LodGroup>();
  const Ref<Node> only = lonely->AddChild("ShedHigh");
  const auto handler = level->Add<Lodhandler>();
  RunFrames();
  ASSERT_EQ(handler->Alllodobjects.Count(), 2);
  handler->Disableobjects = true;
  handler->Disablelods = true;
  RunFrames();
  EXPECT_FALSE(high->IsActiveSelf());
  EXPECT_TRUE(low->IsActiveSelf());
  EXPECT_TRUE(only->IsActiveSelf());
  EXPECT_FALSE(house->Get<engine::LodGroup>()->IsEnabled());
  // The handler lowers the flag itself, so one request is carried out once.
  EXPECT_FALSE(handler->Disableobjects);
  handler->Enablelods = true;
  RunFrames();
  EXPECT_TRUE(house->Get<engine::LodGroup>()->IsEnabled());
}

// The steps build on each other: Getnow fills the list, Disablenow switches off the gathered
// groups, and the last flag hands their objects to the theme, switched off, ready for it to bring
// them on in turn.
TEST(DetailSwitches, GroupsAreGatheredAndHandedToTheThemeSwitchedOff) {
  const Ref<Node> level = engine::CreateNode("Level");
  for (int i = 0; i < 2; ++i) level->AddChild("House")->Add<engine::LodGroup>();
  const auto status = level->Add<Lodstatus>();
  status->_Enablethemeref = engine::CreateNode("Theme")->Add<Enablethemeobjects>();
  RunFrames();
  status->Getnow = true;
  RunFrames();
  ASSERT_EQ(status->Alllodobjs.Count(), 2);
  status->Disablenow = true;
  RunFrames();
  EXPECT_FALSE(status->Alllodobjs[0]->IsEnabled());
  status->Assignallobjectstoenabletheme = true;
  RunFrames();
  ASSERT_EQ(status->_Enablethemeref->Allthemeobjs.Count(), 2);
  EXPECT_FALSE(status->_Enablethemeref->Allthemeobjs[1]->IsActiveSelf());
}

TEST(LevelTools, TakingBackAPointWithNoneLeftDoesNothing) {
  const Ref<Node> ground = engine::CreateNode("Ground", {0, -0.5f, 0});
  ground->Add<engine::BoxCollider>(Vec3(50, 1, 50));
  // Looks straight down from a height of 10, so a ray through the middle of the screen meets the
  // ground, whose top face is at y = 0.
  const Ref<Node> eye = engine::CreateNode("Eye", {0, 10, 0}, engine::Euler(90, 0, 0));
  const auto tool = engine::CreateNode("Tool")->Add<Createpoints>();
  tool->Cam = eye->Add<engine::Camera>();
  tool->AIpointSitprefab = engine::CreateSceneTemplate("Sit");
  tool->AIpointscontainer = engine::CreateNode("Points");
  RunFrames();
  engine::InputFeed::SetKey(engine::Key::kY, true);
  engine::InputFeed::SetKey(engine::Key::kT, true);
  RunFrames();
  // Both keys go up again, so that Y further down counts as a new press.
  engine::InputFeed::SetKey(engine::Key::kY, false);
  engine::InputFeed::SetKey(engine::Key::kT, false);
  RunFrames();
  EXPECT_TRUE(tool->Shortnodelist.empty());
  // The click places a point under the mouse, so the mouse has to be at the middle of the screen
  // first.
  engine::InputFeed::MoveMouse(engine::Screen::Size() / 2.0f, {});
  engine::InputFeed::SetKey(engine::Key::kMouseLeft, true);
  RunFrames();
  engine::InputFeed::SetKey(engine::Key::kMouseLeft, false);
  RunFrames();
  ASSERT_EQ(tool->Shortnodelist.Count(), 1);
  // The point is set 1 above the ground that the ray meets.
  EXPECT_NEAR(tool->Shortnodelist[0]->Position().y, 1, 0.01f);
  EXPECT_EQ(tool->Shortnodelist[0]->Parent(), tool->AIpointscontainer);
  // Now that there is one point in the list, Y takes it back.
  engine::InputFeed::SetKey(engine::Key::kY, true);
  RunFrames();
  EXPECT_TRUE(tool->Shortnodelist.empty());
}

}  // namespace
}  // namespace offline::battle
