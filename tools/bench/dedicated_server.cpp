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
      case 3: {
        const float seconds = between(0.2f, 1);
        player.Press(random() % 2 ? Key::kA : Key::kD, seconds);
        break;
      }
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

/// The last processor that this process may use is the server's; the clients share the others,
/// or that one too when it is the only one.
struct Processors {
  int server = -1;
  cpu_set_t clients;
};

Processors ShareProcessors(const cpu_set_t& allowed) {
  Processors shared;
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
    shared.server = CPU_ISSET(cpu, &allowed) ? cpu : shared.server;
  shared.clients = allowed;
  if (CPU_COUNT(&allowed) > 1) CPU_CLR(shared.server, &shared.clients);
  return shared;
}

/// Forks the clients, each of which plays once the pipe's other end writes its `g`.
std::vector<pid_t> StartClients(int port, const cpu_set_t& processors, const int pipes[2]) {
  std::vector<pid_t> clients;
  for (int i = 0; i < kClients; ++i) {
    const pid_t client = fork();
    if (client == 0) {
      close(pipes[1]);
      sched_setaffinity(0, sizeof(processors), &processors);
      Guarded("a client", [&] { Play(port, pipes[0], 100 + i); });
      std::fflush(nullptr);
      _exit(FaultCount() == 0 ? 0 : 1);
    }
    clients.push_back(client);
  }
  return clients;
}

/// The clients that ended badly, or whose end could not be had.
int CountFailed(const std::vector<pid_t>& clients) {
  int failed = 0;
  for (const pid_t client : clients) {
    int status = 0;
    failed += waitpid(client, &status, 0) != client || status != 0;
  }
  return failed;
}

/// From the lobby to the battle with every bot in it; the number that the map's spawner made.
int StartBattle(playtest::Driver& server, int go) {
  server.Until(
      "the lobby", [] { return Network::IsServerActive(); }, 30);
  const std::string letters(kClients, 'g');
  if (write(go, letters.data(), letters.size()) != std::ssize(letters))
    throw std::runtime_error("no go");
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
  return spawned;
}

/// The server's frames over the measured time, and what else ran on the machine meanwhile.
struct Measurement {
  playtest::Stats stats;
  int players = 0;  ///< As it began.
  int bots = 0;
  int connected = 0;  ///< Clients, at its end.
  double loadBefore = 0;
  double loadAfter = 0;
  long preempted = 0;  ///< Times that the server was made to give way.
};

Measurement MeasureBattle(playtest::Driver& server) {
  server.Wait(kSettleSeconds);
  server.TakeStats();
  Measurement measured;
  double load[3] = {};
  getloadavg(load, 3);
  measured.loadBefore = load[0];
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  const long preemptedBefore = usage.ru_nivcsw;
  measured.players = static_cast<int>(server.Objects("HumanCharacter").size());
  measured.bots = CountBots();
  server.Wait(kMeasuredSeconds);
  measured.stats = server.TakeStats();
  getloadavg(load, 3);
  measured.loadAfter = load[0];
  getrusage(RUSAGE_THREAD, &usage);
  measured.preempted = usage.ru_nivcsw - preemptedBefore;
  for (const ConnectionPtr& connection : Network::Connections()) {
    measured.connected += !connection->IsLocal() && connection->IsConnected();
  }
  return measured;
}

void ReportBattle(const Measurement& measured, int serverCpu, int spawned, int failed) {
  fmt::print(
      "  the dedicated server on processor {}, {} s: {} players and {} bots ({} from the map's "
      "spawner) as it began, {} of {} clients connected at its end, {} frames\n",
      serverCpu, kMeasuredSeconds, measured.players, measured.bots, spawned, measured.connected,
      kClients, measured.stats.frames);
  bench::Report("its frame, mean", measured.stats.wall.mean);
  bench::Report("its frame, 99th percentile", measured.stats.wall.p99, kBudgetP99);
  bench::Report("its frame, longest", measured.stats.wall.max);
  bench::Report("its processor time a frame, mean", measured.stats.cpu.mean);
  bench::Report("its processor time a frame, 99th percentile", measured.stats.cpu.p99, kBudgetP99);
  // Where the frame took far longer than its processor time, other programs had the processor.
  fmt::print(
      "  the machine's load average over a minute: {:.1f} as it began, {:.1f} at its end; the "
      "server was made to give way {} times\n",
      measured.loadBefore, measured.loadAfter, measured.preempted);
  if (failed > 0) fmt::print("  {} clients failed\n", failed);
}

void MeasureDedicatedServer() {
  const int port = bench::UnusedPort();
  cpu_set_t allowed;
  sched_getaffinity(0, sizeof(allowed), &allowed);
  const Processors processors = ShareProcessors(allowed);
  int pipes[2];
  if (pipe(pipes) != 0) throw std::runtime_error("no pipe");
  const std::vector<pid_t> clients = StartClients(port, processors.clients, pipes);
  close(pipes[0]);
  TakeOneCore(processors.server, allowed);

  const TemporaryFolder data;
  WriteSettings(
      data, port,
      fmt::format(R"(, "server": {{"MinimumPlayer": {}, "BotNumber": {}}})", kClients, kBots));
  playtest::Driver server(content::ServerApplication(), {.data = data.Path(), .speed = 1});
  const int spawned = StartBattle(server, pipes[1]);
  const Measurement measured = MeasureBattle(server);
  close(pipes[1]);
  server.Quit();
  ReportBattle(measured, processors.server, spawned, CountFailed(clients));
}

const bench::Benchmark kDedicatedServer("dedicated-server", MeasureDedicatedServer);

}  // namespace
