/*
 * Kills the hosting player with one hit to the head and follows it through the fall, the
 * spectator's view and the respawn. The same character is kept throughout: it dies, its Body is
 * hidden while a separate ragdoll lies in its place, and it is later revived. The order matters,
 * as the pose is compared before any game time passes and the ragdoll's removal is checked last.
 */
#include <string>

#include "engine/net/peers.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "online/framework/character/player_character.h"
#include "online/framework/control/player_view.h"
#include "online/framework/control/spectre_camera.h"
#include "online/framework/damage/hit_mark.h"
#include "online/framework/damage/ragdoll_replace.h"
#include "online/framework/players/player_spawner.h"
#include "playing/playthrough.h"
#include "support/frames.h"

namespace online {
namespace {

using namespace engine;

class YardDeath : public test::Playthrough {
 protected:
  // Saves a picture only if YARD_SHOTS is set: with it as "out", fallen.png goes to
  // out/fallen.png.
  void Shoot(playtest::Driver& game, const std::string& name) {
    if (const char* folder = std::getenv("YARD_SHOTS")) game.Shot(std::string(folder) + "/" + name);
  }
};

TEST_F(YardDeath, AKilledPlayerFallsAsARagdollIsWatchedAndComesBack) {
  // The yard hosts; a port of its own keeps it clear of tests that run beside it.
  WriteSettings(R"({"network": {"port": )" + std::to_string(FreePort()) + "}}");
  playtest::Driver& game = Launch({.scene = "OnlineYard"});
  game.Until(
      "a character", [] { return FindFirst<HumanCharacter>() != nullptr; }, 5);
  const Ref<HumanCharacter> player = FindFirst<HumanCharacter>();
  game.Wait(0.5f);
  // Backing away first means that standing at a spawn point later is not just a matter of never
  // having moved.
  game.KeyDown(Key::kS);
  game.Wait(1.5f);
  game.KeyUp(Key::kS);
  game.KeyDown(Key::kV);
  game.KeyUp(Key::kV);
  game.Wait(1);
  ASSERT_TRUE(player->IsMine);
  const Ref<Node> head = player->node().FindDescendant("NeckHead");
  const Vec3 headAtDeath = head->Position();
  // Doubled, 60 becomes 120, more than the full 100, so HP stops at 0; undoubled, the player would
  // live with 40. No time runs before the checks below, so the ragdoll has not begun to fall.
  head->Send("OnHit", DamagePackage{.Direction = kForward, .Damage = 60, .ID = 9});
  EXPECT_EQ(player->HP, 0) << "the head takes twice the damage";
  EXPECT_FALSE(player->IsAlive);
  const Ref<RagdollReplace> body = FindFirst<RagdollReplace>();
  ASSERT_TRUE(body);
  EXPECT_TRUE(test::IsNear(body->node().FindDescendant("NeckHead")->Position(), headAtDeath, 0.01f))
      << "the body takes the pose of the moment";
  EXPECT_FALSE(player->node().Find("Body")->IsActiveSelf());
  game.Wait(1);
  EXPECT_EQ(Camera::World(), FindNode("SpectreCamera")->Get<Camera>()) << "the dead look on";
  Shoot(game, "fallen.png");
  EXPECT_LT(body->node().FindDescendant("NeckHead")->Position().y, 0.6f) << "it fell";

  game.Until(
      "the respawn", [&] { return player->IsAlive; }, 6);
  // Lets the game run on after IsAlive turns true, before the body, place and camera are looked
  // at.
  game.RunFrames();
  EXPECT_EQ(player->HP, 100);
  EXPECT_TRUE(player->node().Find("Body")->IsActiveSelf());
  const Vec3 back = Flat(player->node().Position());
  const auto isASpawn = [&](const Ref<PlayerSpawner>& spawn) {
    return Distance(Flat(spawn->node().Position()), back) < 0.2f;
  };
  EXPECT_TRUE(std::ranges::any_of(FindAll<PlayerSpawner>(), isASpawn)) << "back at a spawn point";
  EXPECT_EQ(Camera::World(), player->node().Get<PlayerView>()->FPSCamera->MainCamera);
  game.Wait(4);
  EXPECT_FALSE(FindFirst<RagdollReplace>()) << "the body has settled";
  EXPECT_EQ(game.TakeStats().faults, 0);
}

}  // namespace
}  // namespace online
