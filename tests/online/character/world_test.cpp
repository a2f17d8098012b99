#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/input/input_feed.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/debug_draw.h"
#include "engine/render/environment.h"
#include "online/character/yard.h"
#include "online/framework/character/animal_character.h"
#include "online/framework/log/debuger.h"
#include "online/framework/players/players_manager.h"
#include "online/framework/score/score_manager.h"
#include "online/framework/weapons/fps_ray_active.h"
#include "online/framework/world/day_night_cycle.h"
#include "online/framework/world/debug_renderer.h"
#include "online/framework/world/debug_view.h"
#include "online/framework/world/door_frame.h"
#include "online/framework/world/placing_area.h"
#include "online/framework/world/tweens.h"
#include "online/framework/world/walk_in_door.h"
#include "online/modes/network_gameplay_manager.h"

namespace online {
namespace {

using namespace engine;

class World : public Yard {
 protected:
  World() {
    RegisterTemplate("KeyDoor", [](Ref<Node> root) {
      root->Add<NetIdentity>();
      const Ref<DoorFrame> door = root->Add<DoorFrame>();
      door->DoorKey = "barn";
      root->Add<DoorOpener>()->Door = door;
    });
    Network::RegisterSpawnable("KeyDoor");
  }
};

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
  node->Send("Pickup", Ref<Node>(Spawn("me", 1)->node()));
  EXPECT_FALSE(door->IsOpen) << "the handle works the door with the door's own key";
}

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
  walker->SetPosition({0, 1, 0});
  walker->SetTag("Player");
  test::Advance(0.1f);
  walker->SetPosition({0, 1, 5});
  test::Advance(1.2f);
  EXPECT_NEAR(ToEuler(door->door->LocalRotation()).y, 90, 0.1f);
  EXPECT_FALSE(door->canOpen);
}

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
  EXPECT_TRUE(test::AdvanceUntil([&] { return cycle->Timer > 1; }, 1.1f));
  test::RunFrames();
  EXPECT_EQ(cycle->Timer, 0);
  EXPECT_EQ(SceneEnvironment().ambientSky, kWhite);
}

TEST_F(World, ADayThatFadesStepsTowardEachMark) {
  const Ref<DayNightCycle> cycle = CreateNode("Sky")->Add<DayNightCycle>();
  cycle->TimePerDay = 2;
  cycle->MaxFade = 4;  // A step each half second.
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
  press();
  view->node().Destroy();
  test::RunFrames();
  EXPECT_FALSE(IsDebugDrawEnabled()) << "the markers go with the scene";
  EXPECT_FALSE(Debuger::EnableLog);
}

/// An animal among registered players, in a match that keeps score.
class Hunting : public Yard {
 protected:
  Hunting() {
    RegisterTemplate("Boar", [](Ref<Node> root) {
      root->Add<CharacterController>(0.4f, 1);
      root->Add<CharacterMotor>();
      root->Add<NetIdentity>();
      const Ref<AnimalCharacter> animal = root->Add<AnimalCharacter>();
      animal->animator = root->Add<Animator>();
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
  ~Hunting() override { Corvo::NetworkGameplay = nullptr; }

  static Ref<AnimalCharacter> Boar() {
    const Ref<Node> node = Instantiate(LoadTemplate("Boar"), {0, 0, 5}, Quat());
    Network::Spawn(node);
    test::RunFrames(2);
    return node->Get<AnimalCharacter>();
  }

  Ref<PlayersManager> registry;
};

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
