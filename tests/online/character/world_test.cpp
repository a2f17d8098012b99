/*
 * Tests run doors, placing keys, the day cycle, tweens, the debug log and animals against live
 * nodes. `World` and `Hunting` build on `Yard`, whose constructor loads the ground and starts a
 * solo host, so what they add is registered and spawned on a running server. `DoorsOverTheNetwork`
 * instead starts a real host and lets a second process join it. Tests set fields on components,
 * let time pass with `test::Advance` or `RunFrames`, then read the fields back, so the amounts of
 * time in them are chosen against the durations they check.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/input/input_feed.h"
#include "engine/net/peers.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/debug_draw.h"
#include "engine/render/environment.h"
#include "online/character/yard.h"
#include "online/framework/character/animal_character.h"
#include "online/framework/log/debuger.h"
#include "online/framework/players/players_manager.h"
#include "online/framework/rules/network_gameplay_manager.h"
#include "online/framework/score/score_manager.h"
#include "online/framework/weapons/fps_ray_active.h"
#include "online/framework/world/day_night_cycle.h"
#include "online/framework/world/debug_renderer.h"
#include "online/framework/world/debug_view.h"
#include "online/framework/world/door_frame.h"
#include "online/framework/world/placing_area.h"
#include "online/framework/world/tweens.h"
#include "online/framework/world/walk_in_door.h"

namespace online {
namespace {

using namespace engine;

class World : public Yard {
 protected:
  World() {
    // The opener holds a direct reference to the door on the same node, so a message sent to that
    // node can work the door without the sender naming a key.
    RegisterTemplate("KeyDoor", [](Ref<Node> root) {
      root->Add<NetIdentity>();
      const Ref<DoorFrame> door = root->Add<DoorFrame>();
      door->DoorKey = "barn";
      root->Add<DoorOpener>()->Door = door;
    });
    Network::RegisterSpawnable("KeyDoor");
  }
};

// Moves must lie half a second apart, counted from the last move that took effect. The refused
// "shed" starts no wait, since "barn" works right after it. The call at 0.3 s is ignored and
// starts none either: the pickup at about 0.6 s would otherwise come only 0.3 s after it and fail.
TEST_F(World, AKeyDoorMovesOnlyForItsKeyAndAtMostTwiceASecond) {
  const Ref<Node> node = Instantiate(LoadTemplate("KeyDoor"), kZero, Quat());
  Network::Spawn(node);
  test::RunFrames();
  const Ref<DoorFrame> door = node->Get<DoorFrame>();
  door->AccessDoor("shed");
  EXPECT_FALSE(door->IsOpen);
  door->AccessDoor("barn");
  EXPECT_TRUE(door->IsOpen);
  test::Advance(0.3f);
  door->AccessDoor("barn");
  EXPECT_TRUE(door->IsOpen) << "too soon after the last move";
  test::Advance(0.3f);
  // "Pickup" is reached by its name in a string, so the compiler will not notice if the handler is
  // renamed.
  node->Send("Pickup", Ref<Node>(Spawn("me", 1)->node()));
  EXPECT_FALSE(door->IsOpen) << "the handle works the door with the door's own key";
}

// The trigger reaches from z = 4 to z = 6, so the walker with its radius of 0.3 is clear of it at
// z = 0 and well inside at z = 5.
TEST_F(World, AWalkInDoorOpensOnceAndOnlyForAPlayer) {
  const Ref<Node> frame = CreateNode("Door", {0, 1, 5});
  frame->Add<BoxCollider>(Vec3(2, 2, 2))->SetTrigger(true);
  const Ref<SingleDoor> door = frame->Add<SingleDoor>();
  door->door = frame->AddChild("Leaf");
  const Ref<Node> walker = CreateNode("Walker", {0, 1, 0});
  walker->Add<SphereCollider>(0.3f);
  walker->Add<RigidBody>()->SetKinematic(true);

  walker->SetPosition({0, 1, 5});
  test::Advance(1.2f);
  EXPECT_NEAR(ToEuler(door->door->LocalRotation()).y, 0, 0.1f) << "an untagged body";
  // The walker has to leave before it is tagged and sent back: the door is expected to react to an
  // entry, and the 0.1 s below lets the physics see the walker outside first.
  walker->SetPosition({0, 1, 0});
  walker->SetTag("Player");
  test::Advance(0.1f);
  walker->SetPosition({0, 1, 5});
  test::Advance(1.2f);
  EXPECT_NEAR(ToEuler(door->door->LocalRotation()).y, 90, 0.1f);
  // Opening uses up `canOpen`, which is what keeps the door from opening a second time.
  EXPECT_FALSE(door->canOpen);
}

/// A court with one key door, as a scene of a host and a joiner, each in a process of its own.
class DoorsOverTheNetwork : public testing::Test {
 protected:
  static constexpr float kSwing = 0.8f;  ///< Seconds that the door takes to open or shut.

  // All of this runs before the test body starts the other process, so host and joiner share the
  // same templates, scene and port.
  DoorsOverTheNetwork() {
    RegisterTemplate("Fighter", BuildFighter);
    RegisterTemplate("Corpse", [](Ref<Node> root) { root->AddChild("Chest"); });
    Network::RegisterSpawnable("Fighter");
    SetSceneList({{"Court", [] {
                     CreateNode("Ground", {0, -0.5f, 0})->Add<BoxCollider>(Vec3(50, 1, 50));
                     const Ref<Node> frame = CreateNode("KeyDoor", {0, 0, 6});
                     frame->Add<NetIdentity>();
                     frame->AddChild("Hinge");
                     frame->Add<Animator>(Graph());
                     frame->Add<AudioSource>(
                         std::make_shared<Sound>("Creak", 2, [](std::vector<float>& samples) {
                           for (float& each : samples) each = 0.1f;
                         }));
                     frame->Add<DoorFrame>();
                   }}});
    // Both manager nodes are kept alive before `LoadScene`, since they were made outside the court
    // and must outlast the change of scene.
    network->node().KeepAlive();
    // The port is picked once, ahead of the split into two processes; if each side picked its own,
    // the joiner would not find the host.
    network->networkPort = FreePort();
    game->node().KeepAlive();
    Corvo::gameManager = game;
    LoadScene("Court");
    test::RunFrames();
  }

  // The `IsOpen` flag alone drives the graph, one clip for each direction. With a fade of 0 the
  // clips never blend, so the hinge's angle comes from a single clip at any time.
  static AnimatorGraphPtr Graph() {
    const auto swing = [](std::string name, float from, float to) {
      return Share(
          Clip{.name = std::move(name),
               .length = kSwing,
               .tracks = {{.node = "Hinge",
                           .rotation = {{0, Euler(0, from, 0)}, {kSwing, Euler(0, to, 0)}}}}});
    };
    AnimatorLayer layer{.name = "Door"};
    layer.states = {{.name = "Shut", .clip = swing("Shut", -90, 0)},
                    {.name = "Open", .clip = swing("Open", 0, -90)}};
    layer.transitions = {
        {.from = "Shut", .to = "Open", .when = {Condition::IsTrue("IsOpen")}, .fade = 0},
        {.from = "Open", .to = "Shut", .when = {Condition::IsFalse("IsOpen")}, .fade = 0}};
    return Share(AnimatorGraph{.layers = {layer}});
  }

  // Returns the first door found, or null while there is none switched on, as on a joiner still
  // waiting for the server. `Swung` and `Creaks` use the result unchecked, so call them only once
  // a door has been seen.
  static Ref<DoorFrame> Door() {
    for (const Ref<DoorFrame>& each : FindAll<DoorFrame>()) return each;
    return nullptr;
  }
  // The angle comes back in the range of `ToEuler`, where the open clip's -90 degrees reads as
  // 270.
  static float Swung() { return ToEuler(Door()->node().Find("Hinge")->LocalRotation()).y; }
  static bool Creaks() { return Door()->node().Get<AudioSource>()->IsPlaying(); }
  // Runs frames with rests of 2 ms instead of just sleeping, so this process goes on handling the
  // network while the other one does its part.
  static void RunFor(float seconds) {
    for (const float end = Time::Now() + seconds; Time::Now() < end; usleep(2000)) {
      test::RunFrames();
    }
  }

  // These initializers run before the constructor's body, which already uses both nodes.
  Ref<CharacterPerConnection> network = CreateNode("Network")->Add<CharacterPerConnection>();
  Ref<GameManager> game = CreateNode("Game")->Add<GameManager>();
};

// The host opens the door about 0.1 s after it starts, the joiner connects after 0.5 s, and the
// host shuts the door a second after it sees both characters. That second must stay longer than
// the joiner's 0.2 s of listening, or the door would shut while the joiner still expects it open.
TEST_F(DoorsOverTheNetwork, AJoinerFindsADoorOpenInSilenceAndHearsItShutLikeTheHost) {
  OtherProcess joiner([&] {
    game->UserID = "player-1";
    usleep(500'000);  // The host opens the door meanwhile.
    ASSERT_TRUE(network->StartClient());
    // Until the server's state has come, the scene's networked objects wait switched off.
    ASSERT_TRUE(Eventually([] { return Door() && Door()->IsClient(); }));
    bool creaked = false;
    // The 0.2 s is kept well below `kSwing`: a swing begun on arrival would be only a quarter
    // through its 0.8 s, so the 270 degrees expected below can't come from one.
    for (const float end = Time::Now() + 0.2f; Time::Now() < end; usleep(2000)) {
      test::RunFrames();
      creaked = creaked || Creaks();
    }
    EXPECT_TRUE(Door()->IsOpen);
    EXPECT_FALSE(creaked) << "the door was open before the joiner came";
    EXPECT_NEAR(Swung(), 270, 1) << "and stands open, without swinging there";
    ASSERT_TRUE(Eventually([] { return !Door()->IsOpen; }));
    EXPECT_TRUE(Creaks()) << "the host shut it";
    RunFor(kSwing + 0.2f);
    EXPECT_NEAR(Swung(), 0, 1);
  });
  game->UserID = "player-0";
  ASSERT_TRUE(network->StartHost());
  ASSERT_TRUE(Eventually([] { return Door() && Door()->IsServer(); }));
  RunFor(0.1f);
  Door()->AccessDoor("");
  EXPECT_TRUE(Creaks());
  // The second character is the joiner's, so the door is not shut before the joiner has a player
  // on the server.
  ASSERT_TRUE(Eventually([] { return FindAll<HumanCharacter>().Count() == 2; }));
  RunFor(1);
  Door()->AccessDoor("");
  EXPECT_TRUE(Creaks());
  // Expectations that fail in the joiner are recorded in its own process, so its result has to be
  // brought back here to fail this test.
  EXPECT_TRUE(joiner.Succeeds());
}

// `area` becomes the `KeyPair` of the placing area and `keys` is what gets offered to it. One
// shared entry is enough: {"A", "B"} fits {"B"}, while {"C"} and {"A", "B"} share none.
struct KeyCase {
  List<std::string> keys;
  List<std::string> area;
  bool fits;
};

TEST(PlacingArea, KeysMatchWhenAnyIsSharedOrBothAreEmpty) {
  const KeyCase cases[] = {
      {{"A", "B"}, {"B"}, true},
      {{"A", "B"}, {""}, false},
      {{}, {}, true},
      {{"C"}, {"A", "B"}, false},
  };
  for (const KeyCase& each : cases) {
    PlacingArea area;
    area.KeyPair = each.area;
    EXPECT_EQ(area.KeyPairChecker(each.keys), each.fits);
  }
}

// `Timer` is the share of the day gone by: one second brings it to 0.5, so this day lasts about
// two seconds. Halfway along a bitmap of one white and one black pixel the colours blend to 0.5,
// which is what the fog and the sun must show.
TEST_F(World, ADayWithoutFadingRunsItsLengthThenStartsAgainAndPaintsTheSky) {
  const Ref<Node> node = CreateNode("Sky");
  const Ref<Light> sun = CreateNode("Sun")->Add<Light>(Light::Kind::kSun);
  const Ref<DayNightCycle> cycle = node->Add<DayNightCycle>();
  cycle->FadeOnTime = false;
  cycle->LightRotation = true;
  cycle->DirectionLight = sun;
  cycle->SkyColors = Bitmap(2, 1);
  cycle->SkyColors.At(0, 0) = Color32(kWhite);
  cycle->SkyColors.At(1, 0) = Color32(kBlack);
  cycle->LightColor = cycle->AmbientColor = cycle->SkyColors;
  test::Advance(1);
  EXPECT_NEAR(cycle->Timer, 0.5f, 0.02f);
  EXPECT_NEAR(SceneEnvironment().fogColor.r, 0.5f, 0.03f);
  EXPECT_NEAR(sun->color.g, 0.5f, 0.03f);
  EXPECT_NEAR(sun->node().Forward().z, -1, 0.02f) << "half a turn of the sun";
  // Stops at the frame in which `Timer` passes 1. The next frame starts the day again at exactly 0
  // with the first pixel's pure white; a fixed wait would overshoot both exact values.
  EXPECT_TRUE(test::AdvanceUntil([&] { return cycle->Timer > 1; }, 1.1f));
  test::RunFrames();
  EXPECT_EQ(cycle->Timer, 0);
  EXPECT_EQ(SceneEnvironment().ambientSky, kWhite);
}

TEST_F(World, ADayThatFadesStepsTowardEachMark) {
  const Ref<DayNightCycle> cycle = CreateNode("Sky")->Add<DayNightCycle>();
  cycle->TimePerDay = 2;
  cycle->MaxFade = 4;  // A step each half second.
  // With 2 s in 4 steps, one step has come by 0.55 s. `fade` jumps to the mark 1/4 at once, while
  // `Timer` is still on its way there from 0.
  test::Advance(0.55f);
  EXPECT_NEAR(cycle->fade, 0.25f, 1e-4f);
  EXPECT_GT(cycle->Timer, 0);
  EXPECT_LT(cycle->Timer, 0.25f);
  cycle->Freeze = true;
  const float frozen = cycle->Timer;
  test::Advance(1);
  EXPECT_EQ(cycle->Timer, frozen);
}

TEST_F(World, TweensMoveFromTheirStartAfterTheDelayAndScaleComesBack) {
  const Ref<Node> node = CreateNode("Mover");
  // The node stays switched off while the tweens are filled in, so they start with these values
  // and not with their defaults.
  node->SetActive(false);
  const Ref<MoveTo> move = node->Add<MoveTo>();
  move->from = {0, 0, 0};
  move->to = {0, 4, 0};
  move->delay = 0.5f;
  move->duration = 1;
  const Ref<ScaleTo> scale = node->Add<ScaleTo>();
  scale->from = Vec3(1);
  scale->to = Vec3(2);
  scale->duration = 0.5f;
  scale->repeatCount = 2;
  node->SetActive(true);
  // The move waits 0.5 s and takes 1 s, so it is still at its start at 0.4 s and has arrived at
  // 1.6 s. The scale is read at 2.6 s, long after two runs of half a second.
  test::Advance(0.4f);
  EXPECT_TRUE(test::IsNear(node->Position(), kZero));
  test::Advance(1.2f);
  EXPECT_TRUE(test::IsNear(node->Position(), {0, 4, 0}));
  test::Advance(1);
  EXPECT_TRUE(test::IsNear(node->LocalScale(), Vec3(1), 0.01f));
}

TEST_F(World, TheOnScreenLogKeepsTheNewestLinesThatFit) {
  const Ref<DebugRenderer> renderer = CreateNode("Log")->Add<DebugRenderer>();
  test::RunFrames();
  for (int i = 0; i < 40; ++i) LogWarning("line {}", i);
  EXPECT_EQ(renderer->myLogQueue.size(), 720u / 25);
  EXPECT_NE(renderer->myLog.find("\n [Warning] : "), std::string::npos);
  EXPECT_NE(renderer->myLog.find("line 39"), std::string::npos);
  EXPECT_EQ(renderer->myLog.find("line 11\n"), std::string::npos);
  renderer->SetEnabled(false);
  LogWarning("unseen");
  EXPECT_EQ(renderer->myLog.find("unseen"), std::string::npos);
}

TEST_F(World, TheDebugKeyShowsTheLogAndTheMarkersUntilItIsPressedAgain) {
  const Ref<Node> log = CreateNode("Log");
  const Ref<DebugRenderer> renderer = log->Add<DebugRenderer>();
  const Ref<DebugView> view = CreateNode("Debug")->Add<DebugView>();
  view->log = log;
  // The key is down for one frame and up for the next, so every call is a fresh press and switches
  // the view once.
  const auto press = [&] {
    InputFeed::SetKey(view->key, true);
    test::RunFrames();
    InputFeed::SetKey(view->key, false);
    test::RunFrames();
  };
  view->Show(false);
  LogWarning("before");
  EXPECT_FALSE(IsDebugDrawEnabled());
  press();
  EXPECT_TRUE(IsDebugDrawEnabled());
  EXPECT_TRUE(log->IsActive());
  Debuger::Log("the game's own");
  EXPECT_NE(renderer->myLog.find("the game's own"), std::string::npos);
  LogWarning("shown");
  EXPECT_EQ(renderer->myLog.find("before"), std::string::npos);
  EXPECT_NE(renderer->myLog.find("shown"), std::string::npos);
  press();
  EXPECT_FALSE(IsDebugDrawEnabled());
  EXPECT_FALSE(log->IsActive());
  EXPECT_FALSE(Debuger::EnableLog) << "the game's log as it was";
  // Switches the view on again, so that destroying it has something to undo. Both switches are
  // global and would otherwise carry over into later tests.
  press();
  view->node().Destroy();
  test::RunFrames();
  EXPECT_FALSE(IsDebugDrawEnabled()) << "the markers go with the scene";
  EXPECT_FALSE(Debuger::EnableLog);
}

/// An animal among registered players, in a match that keeps score.
class Hunting : public Yard {
 protected:
  // The rules are spawned and player 1 registered before any animal appears, as a kill can only be
  // credited to a player the registry knows.
  Hunting() {
    RegisterTemplate("Boar", [](Ref<Node> root) {
      root->Add<CharacterController>(0.4f, 1);
      root->Add<CharacterMotor>();
      root->Add<NetIdentity>();
      const Ref<AnimalCharacter> animal = root->Add<AnimalCharacter>();
      animal->animator = root->Add<Animator>();
      // A dead animal stays in the scene, so tests can still read `IsAlive` from it.
      animal->DestroyOnDead = false;
      animal->DamageLength = 2;
      root->Add<FPSRayActive>();
    });
    Network::RegisterSpawnable("Boar");
    RegisterTemplate("Rules", [](Ref<Node> root) {
      root->Add<NetIdentity>();
      root->Add<PlayersManager>();
      root->Add<ScoreManager>();
      root->Add<NetworkGameplayManager>();
    });
    Network::RegisterSpawnable("Rules");
    const Ref<Node> rules = Instantiate(LoadTemplate("Rules"));
    registry = rules->Get<PlayersManager>();
    Network::Spawn(rules);
    game->IsBattleStart = true;
    registry->AddPlayer(1);
    test::RunFrames();
  }
  // Runs before the base destructor stops the host, so the global is cleared while the rules it
  // refers to are still there.
  ~Hunting() override { Corvo::NetworkGameplay = nullptr; }

  static Ref<AnimalCharacter> Boar() {
    const Ref<Node> node = Instantiate(LoadTemplate("Boar"), {0, 0, 5}, Quat());
    Network::Spawn(node);
    test::RunFrames(2);
    return node->Get<AnimalCharacter>();
  }

  Ref<PlayersManager> registry;
};

// The third argument of `ApplyDamage` names the attacker: 1 is the registered player, -1 nobody.
// The score must still be 1 after the second death, which shows that it was not credited to the
// last hunter.
TEST_F(Hunting, AHuntersKillScoresAndAWildDeathDoesNot) {
  const auto first = Boar();
  first->ApplyDamage(200, kForward, 1, 0);
  test::RunFrames(2);
  EXPECT_FALSE(first->IsAlive);
  EXPECT_EQ(registry->GetPlayerData(1).Score, 1);

  const auto second = Boar();
  second->ApplyDamage(200, kForward, -1, 0);
  test::RunFrames(2);
  EXPECT_FALSE(second->IsAlive);
  EXPECT_EQ(registry->GetPlayerData(1).Score, 1);
}

// Both fighters stand one metre from the boar at z = 5, within its `DamageLength` of 2, so only
// the direction it faces, +z, tells them apart. Losing exactly `Damage` also shows that one bite
// hits once.
TEST_F(Hunting, ABiteHurtsWhatStandsBeforeTheAnimalAndNothingBehindIt) {
  const auto boar = Boar();
  const auto ahead = Spawn("them", 4, {0, 0, 6});
  const auto behind = Spawn("others", 5, {0, 0, 4});
  boar->node().SendUpwards("DoAttack");
  test::RunFrames(2);
  EXPECT_EQ(ahead->HP, 100 - boar->Damage);
  EXPECT_EQ(behind->HP, 100);
}

TEST_F(Hunting, AnAttackingAnimalStandsStillForHalfASecond) {
  const auto boar = Boar();
  boar->PlayAttackAnimation(true, 0);
  EXPECT_EQ(boar->spdMovAtkMult, 0);
  test::Advance(0.4f);
  EXPECT_EQ(boar->spdMovAtkMult, 0);
  test::Advance(0.2f);
  EXPECT_EQ(boar->spdMovAtkMult, 1);
}

}  // namespace
}  // namespace online
