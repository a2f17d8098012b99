/*
 * Checks the menu side of connecting: port and view choices, the password prompt and the line-up
 * of players to spawn. The fixture puts the managers into the `Corvo` globals, through which the
 * tests and the code they call share their state.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "online/framework/core/corvo.h"
#include "online/framework/core/game_manager.h"
#include "online/framework/lobby/player_lobby.h"
#include "online/framework/network/connection_info.h"
#include "online/framework/network/game_network.h"
#include "online/framework/network/popup.h"
#include "support/frames.h"

namespace online {
namespace {

using engine::Ref;

class Connection : public testing::Test {
 protected:
  // The two popups refer to each other, so both are created first and then linked, all inside one
  // `BuildWhole`.
  Connection() {
    engine::BuildWhole([&] {
      const Ref<engine::Node> root = engine::CreateNode("Managers");
      Corvo::gameManager = root->Add<GameManager>();
      Corvo::gameNetwork = root->Add<GameNetwork>();
      const Ref<engine::Node> ask = root->AddChild("PopupPassword");
      password = ask->Add<PopUpPassword>();
      popup = root->Add<Popup>();
      popup->PopupPasswordObject = password;
      password->popup = popup;
    });
    test::RunFrames();
  }

  Ref<PopUpPassword> password;
  Ref<Popup> popup;
};

TEST_F(Connection, OnlyAWholePortIsTakenAndTheFirstViewIsBoth) {
  ConnectionInfo info;
  struct Case {
    const char* typed;
    int port;
  };
  // The order matters, as a refused entry leaves the port from the case before: "90x" and 70000,
  // which is above the highest port 65535, keep 9000. Spaces around a number are dropped.
  for (const Case& each : {Case{"9000", 9000}, Case{"90x", 9000}, Case{"", 9000},
                           Case{"70000", 9000}, Case{" 7001 ", 7001}}) {
    info.SetPort(each.typed);
    EXPECT_EQ(Corvo::gameNetwork->networkPort, each.port) << '"' << each.typed << '"';
  }
  // Entry 3 gives the same view as entry 2.
  for (const auto& [entry, view] : {std::pair{0, GameView::Both}, std::pair{1, GameView::FPS},
                                    std::pair{2, GameView::TPS}, std::pair{3, GameView::TPS}}) {
    info.OnViewSelected(entry);
    EXPECT_EQ(Corvo::gameManager->GameViewType, view) << entry;
  }
}

TEST_F(Connection, APrivateMatchAsksFirstAndCancellingForgetsIt) {
  Corvo::gameNetwork->MatchSelect({.networkId = 3, .name = "Ann's", .isPrivate = true});
  Corvo::gameNetwork->JoinGame();
  EXPECT_TRUE(password->node().IsActiveSelf());
  EXPECT_FALSE(engine::Network::IsClientActive());
  // Closing the prompt also drops the selected match, so a cancelled choice can't be joined later.
  password->Close();
  EXPECT_FALSE(password->node().IsActiveSelf());
  EXPECT_FALSE(Corvo::gameNetwork->MatchSelected);
}

TEST_F(Connection, TheStartingLineUpLeavesOutPlayersWithoutAnId) {
  engine::List<Ref<PlayerLobby>> players;
  for (const char* id : {"U1", "", "U3"}) {
    const Ref<PlayerLobby> player = engine::CreateNode("Row")->Add<PlayerLobby>();
    player->PlayerID = std::string(id);
    player->playerName = std::string("Player ") + id;
    players.push_back(player);
  }
  // The player without an id is skipped and the rest move up, so "U3" goes from index 2 to 1.
  // Positions in `playerWaitingSpawn` therefore don't match those in the lobby's list.
  Corvo::gameNetwork->AssignPlayersToSpawn(players);
  ASSERT_EQ(Corvo::gameNetwork->playerWaitingSpawn.size(), 2u);
  EXPECT_EQ(Corvo::gameNetwork->playerWaitingSpawn[1].UserID, "U3");
  EXPECT_EQ(Corvo::gameNetwork->playerWaitingSpawn[1].CharacterKey, "");
}

}  // namespace
}  // namespace online
