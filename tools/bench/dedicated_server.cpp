#include <fmt/core.h>
#include <poll.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <random>

#include "bench/benchmark.h"
#include "bench/placed_bots.h"
#include "content/application.h"
#include "engine/core/fault.h"
#include "engine/net/network.h"
#include "engine/platform/files.h"
#include "engine/scene/scene.h"
#include "online/framework/core/corvo.h"
#include "online/framework/rules/network_gameplay_manager.h"
#include "playtest/driver.h"

namespace {

using namespace engine;

constexpr int kClients = 16;
constexpr int kBots = 84;
constexpr std::string_view kMap = "HarrowFields";
constexpr float kSettleSeconds = 10;  ///< From the start of the battle.
constexpr float kMeasuredSeconds = 90;
constexpr double kBudgetP99 = 8;

void WriteSettings(const TemporaryFolder& folder, int port, std::string_view server = "") {
  std::ofstream(folder.Path() / "settings.json")
      << R"({"network": {"port": )" << port << R"(, "relay_port": )" << port + 1 << "}" << server
      << "}";
}

int CountBots() {
  int bots = 0;
  for (const Ref<Node>& bot : FindAllWithClassName("AICharacterShooterNav")) bots += bot ? 1 : 0;
  return bots;
}

/// Whether the other end of the pipe has been closed.
bool IsClosed(int pipe) {
  pollfd watched{.fd = pipe, .events = 0};
  return poll(&watched, 1, 0) > 0 && (watched.revents & POLLHUP) != 0;
}

/// A player of the real game who joins by address once told to, and then plays as a careless bot
/// would: jumps from the plane, runs about, turns and fires, until the pipe is closed.
void Play(int port, int pipe, unsigned seed) {
  const TemporaryFolder data;
  WriteSettings(data, port);
  playtest::Driver player(content::GameApplication(),
                          {.data = data.Path(), .scene = "mainmenu", .seed = seed, .speed = 1});
  player.UntilWidget("EnterHomePage", 60);
  player.Tap("EnterHomePage");
  player.Tap("ChangeCharacter");
  player.UntilWidget("HostGame", 20);
  char go = 0;
  if (read(pipe, &go, 1) != 1) return;
  player.Tap("OpenConnection");
  player.Tap("ConnectIP");
  player.UntilWidget("GetReady", 60);
  player.Tap("GetReady");
  player.UntilScene(kMap, 180);
  std::mt19937 random(seed);
  const auto between = [&](float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random);
  };
  while (!IsClosed(pipe) && !player.HasQuit()) {
    switch (random() % 5) {
      case 0:  // Out of the plane, or the canopy open.
        player.Press(Key::kF, 0.1f);
        break;
      case 1:
        player.KeyDown(Key::kW);
        for (int step = 0; step < 20; ++step) player.MoveMouse({between(-8, 8), between(-2, 2)});
        player.KeyUp(Key::kW);
        break;
      case 2:
        player.Press(Key::kMouseLeft, between(0.1f, 0.6f));
        break;
      case 3:
        player.Press(random() % 2 ? Key::kA : Key::kD, between(0.2f, 1));
        break;
      default:
        player.Wait(between(0.2f, 1));
    }
  }
}

/// Leaves only `cpu` to this process, and every other one that it had to `others`.
void TakeOneCore(int cpu, cpu_set_t& others) {
  cpu_set_t mine;
  CPU_ZERO(&mine);
  CPU_SET(cpu, &mine);
  sched_setaffinity(0, sizeof(mine), &mine);
  CPU_CLR(cpu, &others);
}

void MeasureDedicatedServer() {
  const int port = bench::UnusedPort();
  cpu_set_t allowed;
  sched_getaffinity(0, sizeof(allowed), &allowed);
  int serverCpu = -1;
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
    serverCpu = CPU_ISSET(cpu, &allowed) ? cpu : serverCpu;
  cpu_set_t clientCpus = allowed;
  if (CPU_COUNT(&allowed) > 1) CPU_CLR(serverCpu, &clientCpus);

  int pipes[2];
  if (pipe(pipes) != 0) throw std::runtime_error("no pipe");
  std::vector<pid_t> clients;
  for (int i = 0; i < kClients; ++i) {
    const pid_t client = fork();
    if (client == 0) {
      close(pipes[1]);
      sched_setaffinity(0, sizeof(clientCpus), &clientCpus);
      Guarded("a client", [&] { Play(port, pipes[0], 100 + i); });
      std::fflush(nullptr);
      _exit(FaultCount() == 0 ? 0 : 1);
    }
    clients.push_back(client);
  }
  close(pipes[0]);
  TakeOneCore(serverCpu, allowed);

  const TemporaryFolder data;
  WriteSettings(
      data, port,
      fmt::format(R"(, "server": {{"MinimumPlayer": {}, "BotNumber": {}}})", kClients, kBots));
  playtest::Driver server(content::ServerApplication(), {.data = data.Path(), .speed = 1});
  server.Until(
      "the lobby", [] { return Network::IsServerActive(); }, 30);
  const std::string go(kClients, 'g');
  if (write(pipes[1], go.data(), go.size()) != std::ssize(go)) throw std::runtime_error("no go");
  server.Until(
      "the map", [&] { return server.Scene() == kMap; }, 240);
  server.Until(
      "the battle",
      [] {
        return online::Corvo::NetworkGameplay && online::Corvo::NetworkGameplay->IsBattleStart;
      },
      120);
  server.RunFrames();  // The spawner's bots are made as the battle begins.
  const int spawned = CountBots();
  bench::PlaceBots(kBots - spawned);
  server.Wait(kSettleSeconds);
  server.TakeStats();
  double load[3] = {};
  getloadavg(load, 3);
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  const long preemptedBefore = usage.ru_nivcsw;
  const int players = static_cast<int>(server.Objects("HumanCharacter").size());
  const int bots = CountBots();
  server.Wait(kMeasuredSeconds);
  const playtest::Stats stats = server.TakeStats();
  double loadAfter[3] = {};
  getloadavg(loadAfter, 3);
  getrusage(RUSAGE_THREAD, &usage);
  const long preempted = usage.ru_nivcsw - preemptedBefore;
  int connected = 0;
  for (const ConnectionPtr& connection : Network::Connections()) {
    connected += !connection->IsLocal() && connection->IsConnected();
  }

  close(pipes[1]);
  server.Quit();
  int failed = 0;
  for (const pid_t client : clients) {
    int status = 0;
    failed += waitpid(client, &status, 0) != client || status != 0;
  }
  fmt::print(
      "  the dedicated server on processor {}, {} s: {} players and {} bots ({} from the map's "
      "spawner) as it began, {} of {} clients connected at its end, {} frames\n",
      serverCpu, kMeasuredSeconds, players, bots, spawned, connected, kClients, stats.frames);
  bench::Report("its frame, mean", stats.wall.mean);
  bench::Report("its frame, 99th percentile", stats.wall.p99, kBudgetP99);
  bench::Report("its frame, longest", stats.wall.max);
  bench::Report("its processor time a frame, mean", stats.cpu.mean);
  bench::Report("its processor time a frame, 99th percentile", stats.cpu.p99, kBudgetP99);
  // Where the frame took far longer than its processor time, other programs had the processor.
  fmt::print(
      "  the machine's load average over a minute: {:.1f} as it began, {:.1f} at its end; the "
      "server was made to give way {} times\n",
      load[0], loadAfter[0], preempted);
  if (failed > 0) fmt::print("  {} clients failed\n", failed);
}

const bench::Benchmark kDedicatedServer("dedicated-server", MeasureDedicatedServer);

}  // namespace
