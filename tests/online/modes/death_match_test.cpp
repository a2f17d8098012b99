/*
 * Covers the choice of team after a death: where the buttons are, when they show, and where the
 * fallen player comes back. The fixture sets up two team spawners, a player manager published
 * through Corvo::playerManager and the sandbox rules; tests then add a DeathMatchMod, kill a
 * character and tap. Taps go through the input feed, so they follow the same path as a finger on
 * the screen.
 */
#include <gtest/gtest.h>

#include "engine/core/screen.h"
#include "engine/input/input_feed.h"
#include "engine/ui/widget_query.h"
#include "online/character/yard.h"
#include "online/framework/players/player_manager.h"
#include "online/framework/players/player_spawner.h"
#include "online/framework/players/players_manager.h"
#include "online/modes/death_match_mod.h"
#include "online/modes/sandbox_game_play.h"

namespace online {
namespace {

using namespace engine;

constexpr Vec3 kTeamASpawn{-20, 0, 0};
constexpr Vec3 kTeamBSpawn{20, 0, 0};

/// A free-roaming map with two team spawners, a player manager and this device's fighter.
class DeathMatch : public Yard {
 protected:
  // The player manager is published before the rules are spawned, so that they find it in place.
  DeathMatch() {
    RegisterTemplate("Rules", [](Ref<Node> root) {
      root->Add<NetIdentity>();
      root->Add<PlayersManager>();
      root->Add<SandboxGamePlay>();
    });
    Network::RegisterSpawnable("Rules");
    const Ref<Node> managers = CreateNode("Managers");
    managers->KeepAlive();
    players = managers->Add<PlayerManager>();
    Corvo::playerManager = players;
    // Each faces the other.
    CreateNode("TeamASpawner", kTeamASpawn, Euler(0, 90, 0))->Add<PlayerSpawner>();
    CreateNode("TeamBSpawner", kTeamBSpawn, Euler(0, 270, 0))->Add<PlayerSpawner>();
    // Cleared before the rules start, so that a later true can be put down to them.
    game->IsBattleStart = false;
    Network::Spawn(Instantiate(LoadTemplate("Rules"), kZero, Quat()));
    test::RunFrames(2);
  }
  // The pointer is shared by all tests in the program, so it is cleared here and does not lead the
  // next one to this fixture's manager.
  ~DeathMatch() override { Corvo::playerManager = nullptr; }

  static Ref<DeathMatchMod> AddTeamChoice() {
    const Ref<DeathMatchMod> choice = CreateNode("TeamChoice")->Add<DeathMatchMod>();
    test::RunFrames();
    return choice;
  }

  /// The immediate-mode buttons that a finger could press now.
  static std::vector<Rect> GuiButtons() {
    std::vector<Rect> buttons;
    for (const PressableWidget& widget : PressableWidgets()) {
      // Immediate-mode buttons belong to no node, which tells them from the widgets of the scene.
      if (!widget.node) buttons.push_back(widget.screenRect);
    }
    return buttons;
  }

  /// A press at the middle of a team's button, which the GUI measures from the top.
  static void TapTeam(std::uint8_t team) {
    const Vec2 centre = DeathMatchMod::TeamButton(team).Centre();
    // Touches are measured from the bottom of the screen. With a height of 601, a button centred
    // 300 from the top is pressed at 301.
    const Vec2 at(centre.x, static_cast<float>(Screen::height) - centre.y);
    InputFeed::FingerDown(0, at);
    InputFeed::FingerUp(0, at);
    test::RunFrames(3);
  }

  static void Kill(const Ref<HumanCharacter>& character) {
    character->ApplyDamage(255, kUp, -1, 0);
    test::RunFrames(3);
  }

  Ref<PlayerManager> players;
};

TEST(DeathMatchLayout, TheTwoButtonsStandSideBySideInTheMiddleOfTheScreen) {
  struct Case {
    int width, height;
    Rect first, second;
  };
  // A pair is 300 + 100 + 300 = 700 wide, so at 1280 it starts at 640 - 350 = 290. At 1001 the
  // half is cut to 500, which gives 150. At 640 the pair does not fit and shrinks to 560, starting
  // at 320 - 280 = 40.
  const Case cases[] = {
      {1280, 720, {290, 160, 300, 400}, {690, 160, 300, 400}},
      {1001, 601, {150, 100, 300, 400}, {550, 100, 300, 400}},  // Integer halves.
      {640, 680, {40, 180, 240, 320}, {360, 180, 240, 320}},    // Too narrow: four fifths.
  };
  for (const Case& each : cases) {
    Screen::width = each.width;
    Screen::height = each.height;
    const Rect first = DeathMatchMod::TeamButton(DeathMatchMod::kFirstTeam);
    const Rect second = DeathMatchMod::TeamButton(DeathMatchMod::kSecondTeam);
    EXPECT_EQ(first.Min(), each.first.Min()) << each.width;
    EXPECT_EQ(first.Max(), each.first.Max()) << each.width;
    EXPECT_EQ(second.Min(), each.second.Min()) << each.width;
    EXPECT_EQ(second.Max(), each.second.Max()) << each.width;
  }
  // The screen size is shared state, so it is put back for the tests that run afterwards.
  Screen::width = 1280;
  Screen::height = 720;
}

TEST_F(DeathMatch, AFallenPlayerChoosesATeamAndComesBackAtThatTeamsSpawnPoint) {
  // Switched on first, so that the team choice can be seen to switch it off.
  players->AutoRespawn = true;
  const Ref<DeathMatchMod> choice = AddTeamChoice();
  EXPECT_FALSE(players->AutoRespawn);
  EXPECT_FALSE(players->SavePlayer);
  EXPECT_FALSE(players->AskForRespawn);

  const Ref<HumanCharacter> me = Spawn("me", 1);
  me->IsMine = true;
  test::RunFrames(2);
  ASSERT_EQ(players->PlayingCharacter, Ref<CharacterSystem>(me));
  EXPECT_TRUE(GuiButtons().empty()) << "nothing to choose while alive";
  TapTeam(DeathMatchMod::kSecondTeam);
  EXPECT_EQ(me->Team, 0) << "a press where a button would be does nothing";

  Kill(me);
  ASSERT_EQ(GuiButtons().size(), 2u);
  TapTeam(DeathMatchMod::kSecondTeam);
  EXPECT_TRUE(me->IsAlive);
  EXPECT_EQ(me->Team, DeathMatchMod::kSecondTeam);
  EXPECT_LT(Distance(me->node().Position(), kTeamBSpawn), 1.0f);
  // The second team's spawner is turned 270 degrees and so looks along negative x, towards the
  // other one.
  EXPECT_LT(me->node().Forward().x, -0.99f) << "facing the way its spawn point faces";
  EXPECT_TRUE(GuiButtons().empty());

  Kill(me);
  // Long enough for an automatic respawn to show itself if one were still active.
  test::Advance(4);
  EXPECT_FALSE(me->IsAlive) << "no respawn comes by itself";
  TapTeam(DeathMatchMod::kFirstTeam);
  EXPECT_TRUE(me->IsAlive);
  EXPECT_EQ(me->Team, DeathMatchMod::kFirstTeam);
  EXPECT_LT(Distance(me->node().Position(), kTeamASpawn), 1.0f);
  EXPECT_GT(me->node().Forward().x, 0.99f);

  choice->node().Destroy();
  test::RunFrames();
  EXPECT_TRUE(players->SavePlayer) << "the next map has the player manager as it was";
  EXPECT_TRUE(players->AskForRespawn);
}

TEST_F(DeathMatch, ARespawnTakesOnlyATeamThatTheMapOffers) {
  const Ref<HumanCharacter> other = Spawn("other", 2);
  // Kills the character, asks for the team and returns the one it really has after coming back.
  // Calls build on each other: the refused 9 gives 2 because the call before it left team 2.
  const auto respawnAs = [&](std::uint8_t team) {
    Kill(other);
    other->CmdRespawn(team, -1);
    test::RunFrames(2);
    EXPECT_TRUE(other->IsAlive);
    return *other->Team;
  };
  EXPECT_EQ(respawnAs(2), 0) << "a map without a choice of teams keeps the team";
  AddTeamChoice();
  EXPECT_EQ(respawnAs(2), 2);
  EXPECT_EQ(respawnAs(9), 2) << "a team that the map does not offer";
  EXPECT_EQ(respawnAs(1), 1);
}

TEST_F(DeathMatch, TheSandboxRulesLetCharactersBeHurtFromTheFirstMoment) {
  EXPECT_TRUE(game->IsBattleStart);
  EXPECT_TRUE(game->IsPlaying);
  const Ref<HumanCharacter> other = Spawn("other", 2);
  other->ApplyDamage(30, kUp, -1, 0);
  test::RunFrames();
  // 100 health less 30; before the battle starts the same blow would not have counted.
  EXPECT_EQ(other->HP, 70);
}

}  // namespace
}  // namespace online
