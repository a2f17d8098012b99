#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <fstream>

#include "bench/benchmark.h"
#include "bench/placed_bots.h"
#include "content/application.h"
#include "engine/core/fault.h"
#include "engine/net/network.h"
#include "engine/net/transport.h"
#include "engine/platform/files.h"
#include "engine/scene/scene.h"
#include "online/framework/core/corvo.h"
#include "online/framework/rules/network_gameplay_manager.h"
#include "playtest/driver.h"

namespace {

using namespace engine;

constexpr int kFighters = 40;
constexpr int kPlayers = 2;  ///< The host and the measured joiner.
constexpr int kBots = kFighters - kPlayers;
constexpr int kLobbyBots = 20;  ///< The most that the lobby takes; the bench places the rest.
constexpr float kSettleSeconds = 5;
constexpr float kMeasuredSeconds = 20;
constexpr double kBudgetBytesPerSecond = 30000;
constexpr std::string_view kMap = "RedMesa";
constexpr int kMapItem = 1;         ///< Its place in the front end's list of maps.
constexpr float kInThePlane = 200;  ///< Metres; the mesas stand far lower.

/// A data folder whose settings name the match's port, with the desert bought already.
std::filesystem::path Folder(const TemporaryFolder& folder, int port) {
  std::ofstream(folder.Path() / "settings.json")
      << R"({"network": {"port": )" << port << R"(, "relay_port": )" << port + 1 << "}}";
  std::ofstream(folder.Path() / "preferences.json") << R"({"LevelState": "1100"})";
  return folder.Path();
}

/// From the start screen to the online home page, with a character.
void EnterHome(playtest::Driver& player) {
  player.UntilWidget("EnterHomePage", 30);
  player.Tap("EnterHomePage");
  player.Tap("ChangeCharacter");
  player.UntilWidget("HostGame", 10);
}

/// The joiner, in a process of its own: it counts what reaches it once every bot is there.
void Join(int port) {
  const TemporaryFolder data;
  playtest::Driver joiner(content::GameApplication(),
                          {.data = Folder(data, port), .scene = "mainmenu", .seed = 2, .speed = 1});
  EnterHome(joiner);
  joiner.Tap("OpenConnection");
  joiner.Tap("ConnectIP");
  joiner.UntilWidget("GetReady", 20);
  joiner.Tap("GetReady");
  joiner.UntilScene(kMap, 60);
  joiner.Until(
      "every bot", [&] { return joiner.Objects("AICharacterShooterNav").size() >= kBots; }, 90);
  // Among the bots, where the most of them are near, rather than high above them all.
  joiner.Press(Key::kF, 0.1f);
  joiner.Wait(2);
  joiner.Press(Key::kF, 0.1f);
  float lastHeight = kInThePlane;
  joiner.Until(
      "the landing",
      [&] {
        const float height = joiner.Camera().position.y;
        return height < kInThePlane && std::abs(std::exchange(lastHeight, height) - height) < 0.01f;
      },
      120);
  joiner.Wait(kSettleSeconds);
  const std::uint64_t before = TotalBytesReceived();
  const double start = WallSeconds();
  joiner.Wait(kMeasuredSeconds);
  const double perSecond = (TotalBytesReceived() - before) / (WallSeconds() - start);
  const std::size_t seen =
      joiner.Objects("AICharacterShooterNav").size() + joiner.Objects("HumanCharacter").size();
  fmt::print("  {:<60} {:9.0f} B/s  ({} {:.0f} B/s)\n",
             fmt::format("a joiner on the ground among {} fighters ({} at the end) receives",
                         kFighters, seen),
             perSecond, perSecond <= kBudgetBytesPerSecond ? "within" : "OVER",
             kBudgetBytesPerSecond);
}

/// The host plays on until the joiner has measured.
void MeasureClientTraffic() {
  const int port = bench::UnusedPort();
  const pid_t joiner = fork();
  if (joiner == 0) {
    Guarded("joiner", [&] { Join(port); });
    std::fflush(nullptr);
    _exit(FaultCount() == 0 ? 0 : 1);
  }
  const TemporaryFolder data;
  playtest::Driver host(content::GameApplication(),
                        {.data = Folder(data, port), .scene = "mainmenu", .seed = 1, .speed = 1});
  EnterHome(host);
  host.Tap("SelectMap");
  host.Tap("LevelItem", kMapItem);
  host.Tap("Button(Select)");
  host.UntilWidget("HostGame", 5);
  host.Tap("HostGame");
  host.UntilText("Lobby", 10);
  host.UntilText("准备", 60);  // The joiner is ready.
  host.Tap("BotNumber");
  host.Press(Key::kBackspace);
  host.Press(Key::kBackspace);
  host.Type(std::to_string(kLobbyBots));
  host.Press(Key::kReturn);
  host.Wait(0.5f);
  host.Tap("StartMatch");
  host.UntilScene(kMap, 30);
  host.Until(
      "the battle",
      [] {
        return online::Corvo::NetworkGameplay && online::Corvo::NetworkGameplay->IsBattleStart;
      },
      90);
  bench::PlaceBots(kBots - kLobbyBots);
  int status = 0;
  while (waitpid(joiner, &status, WNOHANG) == 0) host.Wait(0.5f);
  if (status != 0) fmt::print("  the joiner failed\n");
}

const bench::Benchmark kClientTraffic("client-traffic", MeasureClientTraffic);

}  // namespace
