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
  explicit Server(int port) {
    const std::filesystem::path folder = home_.Path() / "harrowmarch";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "settings.json")
        << R"({"network": {"port": )" << port
        << R"(}, "server": {"MinimumPlayer": 2, "BotNumber": 0}})";
    process_.emplace("harrowmarch-server", std::vector<std::string>{},
                     std::vector<std::string>{"XDG_DATA_HOME=" + home_.Path().string()});
  }

  /// Reads the log up to the first line that holds `text`.
  void WaitFor(std::string_view text) {
    while (true) {
      const std::string line = process_->ReadLine();
      seen += line + "\n";
      if (line.find(text) != std::string::npos) return;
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
  explicit Joiner(int port) {
    std::ofstream(folder_.Path() / "settings.json") << R"({"network": {"port": )" << port << "}}";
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
  const int port = engine::FreePort();
  Server server(port);
  server.WaitFor("Starting new lobby on Local network");

  Joiner first(port);
  Joiner second(port);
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
  Joiner third(port);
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

}  // namespace
}  // namespace online
