/*
 * Runs a dedicated server inside the test and checks how it hosts, starts a match and comes back
 * after its host stops. The fixture builds the managers, loads the front scene and lets three
 * frames pass, by which time the server is already hosting. The tests then call the server or stop
 * the network, and read the result from the network state, the scene name and counted log lines.
 */
#include <gtest/gtest.h>

#include "engine/net/peers.h"
#include "online/framework/core/corvo.h"
#include "online/framework/core/game_manager.h"
#include "online/framework/core/level_manager.h"
#include "online/framework/lobby/player_lobby.h"
#include "online/framework/network/game_network.h"
#include "online/framework/server/dedicated_manager.h"
#include "support/log_capture.h"

namespace online {
namespace {

using namespace engine;

/// The server's managers over a lobby of no pages and an empty map.
class Dedicated : public testing::Test {
 protected:
  Dedicated() {
    RegisterTemplate("Row", [](Ref<Node> root) {
      root->Add<NetIdentity>();
      root->Add<PlayerLobby>();
    });
    SetSceneList({{"Front", [] {}}, {"Map", [] {}}});
    BuildWhole([&] {
      const Ref<Node> root = CreateNode("Managers");
      root->Add<GameManager>();
      network = root->Add<GameNetwork>();
      network->lobbyScene = "Front";
      network->lobbyPlayerTemplate = "Row";
      network->networkPort = FreePort();
      root->Add<LevelManager>()->LevelPresets.push_back({.LevelName = "Map", .SceneName = "Map"});
      server = root->Add<DedicatedManager>();
      server->Online = false;
      root->Add<CorvoManager>();
    });
    LoadScene("Front");
    test::RunFrames(3);
  }
  // Network is reached through static calls, so a host left running could still be there for the
  // next test.
  ~Dedicated() override { network->Stop(); }

  Ref<GameNetwork> network;
  Ref<DedicatedManager> server;
};

TEST_F(Dedicated, HostsAtOnceAndAForcedStartCountsDownOnceAndOnlyInTheLobby) {
  ASSERT_TRUE(Network::IsServerActive());
  EXPECT_TRUE(network->IsDedicatedServer);
  EXPECT_EQ(network->matchName, "Corvo BG dedicated server");
  ASSERT_TRUE(server->CurrentPlayerLobby) << "the server's own lobby player";
  EXPECT_EQ(*server->CurrentPlayerLobby->playerName, "Server");

  test::LogCapture log;
  server->ForceStartServer();
  test::RunFrames();
  // This call falls into the countdown that the first one began a frame earlier. Both are logged,
  // but the countdown may reach zero only once.
  server->ForceStartServer();
  ASSERT_TRUE(test::AdvanceUntil([] { return CurrentSceneName() == "Map"; }, 5));
  EXPECT_EQ(log.Count("Force start match"), 2);
  EXPECT_EQ(log.Count("Starting match..0"), 1) << "one countdown";

  server->ForceStartServer();
  test::Advance(2);
  EXPECT_EQ(log.Count("Starting match..0"), 1) << "none on the map";
  EXPECT_EQ(CurrentSceneName(), "Map");
}

TEST_F(Dedicated, AMapNumberPastTheLastHostsTheFirstMapAndSaysSo) {
  network->Stop();
  test::RunFrames();
  server->AutoRestart = false;
  // LevelPresets holds one map, so 0 is the only index that exists and 4 falls back to it.
  server->SceneStartIndex = 4;
  test::LogCapture log;
  server->StartDedicated();
  test::RunFrames();
  EXPECT_EQ(log.Count("server.SceneStartIndex"), 1);
  EXPECT_EQ(server->SceneStartIndex, 0);
  EXPECT_TRUE(Network::IsServerActive());
  EXPECT_EQ(log.Count("Starting new lobby"), 1);
}

TEST_F(Dedicated, AHostThatStopsHostsAgainAfterTheRestartTime) {
  server->RestartTime = 1;
  network->Stop();
  test::RunFrames();
  EXPECT_TRUE(server->isServerRestarting);
  EXPECT_FALSE(Network::IsServerActive());
  // With a restart time of 1 second, half a second is too early and one and a half is past it.
  test::Advance(0.5f);
  EXPECT_FALSE(Network::IsServerActive());
  test::Advance(1);
  EXPECT_TRUE(Network::IsServerActive());
  EXPECT_FALSE(server->isServerRestarting);

  server->AutoRestart = false;
  test::LogCapture log;
  network->Stop();
  // Two whole restart times of 1 second fit into 2.5 seconds, which matches the two lines expected
  // below.
  test::Advance(2.5f);
  EXPECT_FALSE(Network::IsServerActive());
  EXPECT_EQ(log.Count("No restart"), 2);
}

TEST_F(Dedicated, ALobbyThatCannotBeOpenedIsTriedAgain) {
  server->RestartTime = 1;
  network->Stop();
  test::RunFrames();
  // Can listen only after Stop has given the port up, and then holds it to the end of the test, so
  // hosting fails each time.
  const std::unique_ptr<Transport> taken = Listen(network->networkPort, 1);
  ASSERT_TRUE(taken);
  test::LogCapture log;
  test::Advance(3.5f);
  EXPECT_FALSE(Network::IsServerActive());
  EXPECT_GE(log.Count("Could not start the lobby"), 1);
  EXPECT_GE(log.Count("Restart hosting.."), 2) << "it keeps trying";
  EXPECT_EQ(log.Count("Starting new lobby"), 0) << "and tells of no lobby it did not start";
}

}  // namespace
}  // namespace online
