#include <gtest/gtest.h>

#include <csignal>
#include <fstream>

#include "engine/net/peers.h"
#include "engine/platform/files.h"
#include "online/modes/fighter.h"

namespace online {
namespace {

/// A player of the real game in a process of its own, with a data folder of its own, who also
/// waits for texts and counts.
class Player : public Fighter {
 public:
  /// A fresh profile, whose first character is made at once under a drawn name.
  explicit Player(const std::string& settings) : Fighter(settings, 1) {}

  bool Shows(const std::string& text, float seconds) {
    Game().Send("until text \"" + text + "\" " + std::to_string(seconds));
    return Game().ReadLine().find("\"ok\":true") != std::string::npos;
  }
  /// Seconds of this player's game until `className` counts `count` objects, or -1 after
  /// `seconds`.
  double SecondsUntilCount(const std::string& className, int count, double seconds) {
    for (double waited = 0; waited <= seconds; waited += 0.25) {
      if (Count(className) == count) return waited;
      Do("wait 0.25");
    }
    return -1;
  }
  void Kill() { Game().Signal(SIGKILL); }
};

/// Both say ready and start, and are then on the map.
void StartTogether(Player& host, Player& joiner) {
  joiner.Do("tap GetReady");
  ASSERT_TRUE(host.Shows("准备", 5));
  host.Do("wait 0.5");
  host.Do("tap StartMatch");
  host.Do("until scene HarrowFields 20");
  joiner.Do("until scene HarrowFields 20");
  // The match's rules object, which the server spawns, stands on both, and so do both players'
  // characters, which each connection asks for a second after the map has loaded. Each side's
  // map may take a while longer to load than the other's.
  EXPECT_GE(host.SecondsUntilCount("PlayersManager", 1, 15), 0);
  EXPECT_GE(joiner.SecondsUntilCount("PlayersManager", 1, 15), 0);
  EXPECT_GE(host.SecondsUntilCount("HumanCharacter", 2, 15), 0);
  EXPECT_GE(joiner.SecondsUntilCount("HumanCharacter", 2, 15), 0);
}

TEST(FrontEnd, AJoinerByAddressMeetsTheHostInTheLobbyAndOnTheMapAndNoticesItsEnd) {
  const std::string settings = Fighter::NetworkSettings(engine::FreePort(), engine::FreePort());
  Player host(settings);
  Player joiner(settings);
  joiner.Do("tap OpenConnection");
  joiner.Do("tap ConnectIP");
  ASSERT_TRUE(joiner.Shows("Connecting to server", 1));
  ASSERT_TRUE(joiner.Shows("Unable to connect", 8)) << "nobody hosts yet";
  joiner.Do("tap Ok");

  host.Do("tap HostGame");
  ASSERT_TRUE(host.Shows("Lobby", 5));
  joiner.Do("tap OpenConnection");
  joiner.Do("tap ConnectIP");
  ASSERT_TRUE(joiner.Shows(host.name, 10));
  ASSERT_TRUE(host.Shows(joiner.name, 10));
  ASSERT_TRUE(joiner.Shows(joiner.name, 5)) << "the joiner's own row, named by the server";
  EXPECT_EQ(host.Count("PlayerLobby"), 2);
  EXPECT_EQ(joiner.Count("PlayerLobby"), 2);
  StartTogether(host, joiner);

  host.Kill();
  const double start = engine::WallSeconds();
  ASSERT_TRUE(joiner.Shows("Lost the connection to the host", 10));
  EXPECT_LT(engine::WallSeconds() - start, 10);
  joiner.Do("until scene mainmenu 5");
  joiner.Do("tap Ok");
  EXPECT_TRUE(joiner.Shows("Join or host online", 5)) << "back home";
  EXPECT_EQ(joiner.Count("GameManager"), 1) << "the front end's managers, loaded once";
}

TEST(FrontEnd, APrivateMatchIsFoundThroughTheRelayAndAKilledJoinerLeavesTheLobby) {
  const int relayPort = engine::FreePort();
  const std::string settings = Fighter::NetworkSettings(engine::FreePort(), relayPort);
  engine::TemporaryFolder relayData;
  std::filesystem::create_directories(relayData.Path() / "harrowmarch");
  std::ofstream(relayData.Path() / "harrowmarch" / "settings.json") << settings;
  test::ChildProcess relay("harrowmarch-relay", {}, {"XDG_DATA_HOME=" + relayData.Path().string()});

  Player host(settings);
  Player joiner(settings);
  host.Do("tap OpenConnection");
  host.Do("tap PaasswordText");
  host.Do("type opensesame");
  EXPECT_FALSE(host.Shows("opensesame", 0.1f)) << "a password is shown masked";
  host.Do("tap HostGameOnline");
  ASSERT_TRUE(host.Shows("Lobby", 8));

  joiner.Do("tap FindInternetGame");
  joiner.Do("until widget JoinRoom 12");
  EXPECT_TRUE(joiner.Shows("is Private", 1));
  joiner.Do("tap JoinRoom");
  joiner.Do("until widget Password 5");
  joiner.Do("tap Password");
  joiner.Do("type wrong");
  joiner.Do("tap Ok");
  ASSERT_TRUE(joiner.Shows("Unable to connect", 8));
  joiner.Do("tap Ok");
  joiner.Do("tap Refresh");
  joiner.Do("until widget JoinRoom 12");
  joiner.Do("tap JoinRoom");
  joiner.Do("until widget Password 5");
  joiner.Do("tap Password");
  joiner.Do("type opensesame");
  EXPECT_FALSE(joiner.Shows("opensesame", 0.1f));
  joiner.Do("tap Ok");
  ASSERT_TRUE(joiner.Shows(host.name, 10));
  ASSERT_TRUE(host.Shows(joiner.name, 10));

  joiner.Kill();
  const double noticed = host.SecondsUntilCount("PlayerLobby", 1, 10);
  EXPECT_GE(noticed, 0) << "the host still lists a killed joiner";
}

}  // namespace
}  // namespace online
