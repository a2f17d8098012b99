#include <gtest/gtest.h>

#include <csignal>
#include <fstream>

#include "engine/net/peers.h"
#include "engine/platform/files.h"
#include "playing/child_process.h"

namespace online {
namespace {

using test::ChildProcess;
using test::PlaytestProcess;

constexpr std::string_view kMap = "HarrowFields";

/// The dedicated server as it is shipped, on a port of its own, with its log on a pipe.
class Server {
 public:
  /// `network` and `server` are the inside of those objects of the settings.
  explicit Server(const std::string& network, const std::string& server = "") {
    const std::filesystem::path folder = home_.Path() / "harrowmarch";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "settings.json")
        << R"({"network": {)" << network << R"(}, "server": {"MinimumPlayer": 2, "BotNumber": 0)"
        << server << "}}";
    process_.emplace("harrowmarch-server", std::vector<std::string>{},
                     std::vector<std::string>{"XDG_DATA_HOME=" + home_.Path().string()});
  }

  /// Reads the log up to the first line that holds `text`, and returns that line.
  std::string WaitFor(std::string_view text) {
    while (true) {
      const std::string line = process_->ReadLine();
      seen += line + "\n";
      if (line.find(text) != std::string::npos) return line;
    }
  }

  int Stop() {
    process_->Signal(SIGTERM);
    return process_->Finish();
  }

  std::string seen;

 private:
  engine::TemporaryFolder home_;
  std::optional<ChildProcess> process_;
};

/// A player at the front end of the real game, who joins the server by address.
class Joiner {
 public:
  explicit Joiner(const std::string& network) {
    std::ofstream(folder_.Path() / "settings.json") << R"({"network": {)" << network << "}}";
    game_.emplace(std::vector<std::string>{"--scene", "mainmenu", "--data", folder_.Path().string(),
                                           "--speed", "1"});
    Do("until widget EnterHomePage 20");
    Do("tap EnterHomePage");
    Do("tap ChangeCharacter");
    Do("until widget HostGame 5");
  }

  void JoinAndGetReady() {
    Do("tap OpenConnection");
    Do("tap ConnectIP");
    GetReady();
  }

  /// Through the room list, where the match is the only one.
  void FindJoinAndGetReady(const std::string& name, const std::string& password) {
    Do("tap FindInternetGame");
    Do("until widget JoinRoom 12");
    std::vector<std::string> rooms;
    const engine::Json shown = Do("texts");  // The loop below reads inside it.
    for (const engine::Json& text : shown["texts"].Items()) {
      if (text["name"].AsString() == "RoomName") rooms.emplace_back(*text["text"].AsString());
    }
    ASSERT_EQ(rooms.size(), 1u);
    EXPECT_NE(rooms[0].find(name), std::string::npos) << rooms[0];
    EXPECT_NE(rooms[0].find("is Private"), std::string::npos) << rooms[0];
    Do("tap JoinRoom");
    Do("until widget Password 5");
    Do("tap Password");
    Do("type " + password);
    Do("tap Ok");
    GetReady();
  }

  void GetReady() {
    Do("until text Server 10");
    Do("tap GetReady");
  }

  engine::Json Do(const std::string& command) { return game_->Do(command); }

  /// Waits in steps of game time until the troop plane flies, as it does once the battle begins.
  bool WaitForThePlane(float seconds) {
    for (float waited = 0; waited < seconds; waited += 0.5f) {
      if (!Do("objects Airplane")["objects"].Items().empty()) return true;
      Do("wait 0.5");
    }
    return false;
  }

  int Faults() { return static_cast<int>(Do("stats")["faults"].AsNumber().value_or(-1)); }

  void Kill() { game_.reset(); }

 private:
  engine::TemporaryFolder folder_;
  std::optional<PlaytestProcess> game_;
};

TEST(DedicatedServer, HostsStartsEndsAndHostsAgainOutlivingAKilledClient) {
  const std::string network = R"("port": )" + std::to_string(engine::FreePort());
  Server server(network);
  server.WaitFor("Starting new lobby on Local network");

  Joiner first(network);
  Joiner second(network);
  first.JoinAndGetReady();
  second.JoinAndGetReady();
  server.WaitFor("Starting match..0");
  first.Do("until scene " + std::string(kMap) + " 30");
  second.Do("until scene " + std::string(kMap) + " 30");
  ASSERT_TRUE(first.WaitForThePlane(40));

  second.Kill();  // Mid-match, with no goodbye: its connection has to time out.
  server.WaitFor("Match is over");
  server.WaitFor("Stopped Host.");
  server.WaitFor("Restart hosting..");
  first.Do("until scene mainmenu 20");
  EXPECT_EQ(first.Faults(), 0);

  // The second match, with the survivor, told that the host has gone, and a newcomer.
  first.Do("until widget Ok 20");
  first.Do("tap Ok");
  first.Do("until widget OpenConnection 20");
  Joiner third(network);
  first.JoinAndGetReady();
  third.JoinAndGetReady();
  server.WaitFor("Starting match..0");
  third.Do("until scene " + std::string(kMap) + " 30");
  EXPECT_EQ(third.Faults(), 0);
  first.Kill();
  third.Kill();
  server.WaitFor("everybody has left");
  server.WaitFor("Restart hosting..");

  EXPECT_EQ(server.Stop(), 0) << server.seen;
}

TEST(DedicatedServer, HostsThroughTheRelayAndOpensANewRoomForEachMatch) {
  const std::string network = R"("port": )" + std::to_string(engine::FreePort()) +
                              R"(, "relay_port": )" + std::to_string(engine::FreePort());
  engine::TemporaryFolder relayHome;
  std::filesystem::create_directories(relayHome.Path() / "harrowmarch");
  std::ofstream(relayHome.Path() / "harrowmarch" / "settings.json")
      << R"({"network": {)" << network << "}}";
  ChildProcess relay("harrowmarch-relay", {}, {"XDG_DATA_HOME=" + relayHome.Path().string()});
  Server server(
      network, R"(, "Online": true, "ServerName": "Night fields", "ServerPassword": "opensesame")");
  server.WaitFor("Starting new lobby on the relay service");

  Joiner first(network);
  Joiner second(network);
  first.FindJoinAndGetReady("Night fields", "opensesame");
  second.FindJoinAndGetReady("Night fields", "opensesame");
  server.WaitFor("Starting match..0");
  first.Do("until scene " + std::string(kMap) + " 30");
  second.Do("until scene " + std::string(kMap) + " 30");
  ASSERT_TRUE(first.WaitForThePlane(40));

  // The second leaves as a player does, and the first is the last one standing.
  second.Do("key Escape down");
  second.Do("key Escape up");
  second.Do("tap Disconnect");
  EXPECT_EQ(server.WaitFor("Match is over"), "Match is over") << server.seen;
  server.WaitFor("Stopped Host.");
  server.WaitFor("Restart hosting..");
  first.Do("until scene mainmenu 20");
  first.Do("until widget Ok 20");
  first.Do("tap Ok");

  // The old room has gone from the list and the new one takes players.
  first.Do("until widget FindInternetGame 20");
  first.FindJoinAndGetReady("Night fields", "opensesame");
  second.Do("until widget FindInternetGame 20");
  second.FindJoinAndGetReady("Night fields", "opensesame");
  server.WaitFor("Starting match..0");
  first.Do("until scene " + std::string(kMap) + " 30");
  EXPECT_EQ(first.Faults(), 0);
  EXPECT_EQ(second.Faults(), 0);
  EXPECT_EQ(server.Stop(), 0) << server.seen;
}

}  // namespace
}  // namespace online
