/*
 * Plays the OnlineYard scene with simulated keys, mouse and touches, and checks how the player's
 * node, the camera and the HUD answer. Input is sent only after LaunchYard has started the game
 * and Enter has seen a character. Game time or frames run between an input and its check, since
 * the answer shows only as the game advances. Steps within a test build on each other, each
 * starting from the heading, stance or page that the last one left.
 */
#include <string>

#include "engine/net/peers.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "online/framework/character/player_character.h"
#include "online/framework/control/player_view.h"
#include "online/framework/core/corvo.h"
#include "online/framework/hud/player_hud_canvas.h"
#include "playing/playthrough.h"

namespace online {
namespace {

using namespace engine;

/// The yard's player, by keys and mouse or by touch: each walks, looks, jumps and crouches.
class YardControls : public test::Playthrough {
 protected:
  /// The yard hosts; a port of its own keeps it clear of tests that run beside it.
  playtest::Driver& LaunchYard(bool touch) {
    // The settings are written before Launch, and the tests expect Corvo::IsMobile to match the
    // touch value given here.
    WriteSettings(R"({"touch": )" + std::string(touch ? "true" : "false") +
                  R"(, "network": {"port": )" + std::to_string(FreePort()) + "}}");
    return Launch({.scene = "OnlineYard"});
  }
  // Waits for the first character to exist, then half a second more before handing it out, so that
  // a test measures from a player that has had time to settle.
  Ref<HumanCharacter> Enter(playtest::Driver& game) {
    game.Until(
        "a character", [] { return FindFirst<HumanCharacter>() != nullptr; }, 5);
    game.Wait(0.5f);
    return FindFirst<HumanCharacter>();
  }
};

TEST_F(YardControls, TheKeysAndMouseWalkLookJumpCrouchAndSwitchTheView) {
  playtest::Driver& game = LaunchYard(false);
  const Ref<HumanCharacter> player = Enter(game);
  EXPECT_FALSE(Corvo::IsMobile);
  const Vec3 start = player->node().Position();
  // The mouse has not moved yet, so forward is still +z; after the turn below, z alone would no
  // longer measure the run.
  game.KeyDown(Key::kW);
  game.Wait(1);
  game.KeyUp(Key::kW);
  EXPECT_NEAR(player->node().Position().z - start.z, 4, 0.6f) << "a run of four metres a second";
  // 400 across turns the player about 60 degrees, or 0.15 a unit.
  game.MoveMouse({400, 0});
  game.Wait(0.5f);
  EXPECT_NEAR(player->node().EulerAngles().y, 60, 5);

  game.Press(Key::kSpace);
  game.Wait(0.25f);
  EXPECT_GT(player->node().Position().y, start.y + 0.5f);
  // Lets the jump end first, so that the eye height below is that of a crouch on the ground.
  game.Wait(1.5f);
  game.Press(Key::kC);
  game.Wait(0.5f);
  EXPECT_EQ(player->MovementIndex, 1);
  EXPECT_LT(Camera::World()->node().Position().y, start.y + 1.2f) << "the eyes come down";
  game.Press(Key::kV);
  game.Wait(0.5f);
  EXPECT_EQ(player->node().Get<PlayerView>()->View, PlayerViewType::ThirdView);
  // The crouched eyes were less than 1.2 above the start, so a distance over 1.5 shows that the
  // camera has left the head.
  EXPECT_GT(Distance(Camera::World()->node().Position(), player->node().Position()), 1.5f);
  EXPECT_EQ(game.TakeStats().faults, 0);
}

TEST_F(YardControls, TheSightHidesWhileAPageIsOpen) {
  playtest::Driver& game = LaunchYard(false);
  Enter(game);
  const Ref<Node> sight = FindNode("Crosshair");
  ASSERT_TRUE(sight);
  EXPECT_TRUE(sight->IsActive());
  ASSERT_TRUE(Corvo::Hud && Corvo::Hud->Info);
  const Ref<Node> info(Corvo::Hud->Info->node());
  // The same key opens and closes its page, so each round ends with the sight back for the next.
  for (const auto& [key, page] : {std::pair{Key::kTab, "inventory"}, std::pair{Key::kE, "craft"},
                                  std::pair{Key::kI, "free items"}}) {
    game.Press(key);
    game.Wait(0.3f);
    EXPECT_FALSE(sight->IsActive()) << "over the " << page;
    // What the player looks at, a box it has just opened say, is told beside the sight alone.
    Corvo::Hud->ShowInfo("Open the box", {7, 0.4f, 0});
    game.RunFrames();
    EXPECT_FALSE(info->IsActive()) << "over the " << page;
    game.Press(key);
    game.Wait(0.3f);
    EXPECT_TRUE(sight->IsActive()) << "once the " << page << " is closed";
  }
}

TEST_F(YardControls, TheTouchControlsWalkLookJumpAndCrouch) {
  playtest::Driver& game = LaunchYard(true);
  const Ref<HumanCharacter> player = Enter(game);
  EXPECT_TRUE(Corvo::IsMobile);
  const Vec3 start = player->node().Position();
  game.TouchDown(1, {144, 144});
  game.TouchMove(1, {144, 232});
  game.Wait(1);
  game.TouchUp(1, {144, 232});
  EXPECT_GT(player->node().Position().z - start.z, 3);

  // A drag of 40 turns as far as 400 of the mouse does: 1.5 degrees a unit.
  game.TouchDown(2, {640, 400});
  game.TouchMove(2, {680, 400});
  game.Wait(0.5f);
  game.TouchUp(2, {680, 400});
  EXPECT_NEAR(player->node().EulerAngles().y, 60, 5);

  game.Tap("Jump");
  game.Wait(0.1f);
  EXPECT_GT(player->node().Position().y, start.y + 0.3f);
  game.Wait(1.5f);
  game.Tap("Sit");
  game.Wait(0.5f);
  EXPECT_EQ(player->MovementIndex, 1);
  game.Tap("Sit");
  game.Tap("Sit");
  game.Wait(0.5f);

  // No finger is on the stick now, and the player has turned, so the run is measured as a distance
  // in whatever direction.
  game.Tap("RunBtnToggle");
  const Vec3 before = player->node().Position();
  game.Wait(1);
  EXPECT_GT(Distance(player->node().Position(), before), 3) << "the run toggle runs on its own";
  game.TouchDown(1, {144, 144});
  game.TouchMove(1, {144, 200});
  game.Wait(0.2f);
  game.TouchUp(1, {144, 200});
  // Half a second to come to rest before the position is taken that the next half second is held
  // against.
  game.Wait(0.5f);
  const Vec3 stopped = player->node().Position();
  game.Wait(0.5f);
  EXPECT_LT(Distance(player->node().Position(), stopped), 0.05f) << "letting go of the stick stops";
  EXPECT_FALSE(FindNode("YardHud")->FindDescendant("RunBtnToggle")->Get<Toggle>()->IsOn());
  EXPECT_EQ(game.TakeStats().faults, 0);
}

}  // namespace
}  // namespace online
