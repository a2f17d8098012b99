#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/net/lobby.h"
#include "engine/net/relay/relay_server.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene_loader.h"
#include "support/frames.h"

namespace engine {

/// Runs frames, no faster than the other processes can answer, until the condition holds.
[[nodiscard]] inline bool Eventually(const std::function<bool()>& condition, double seconds = 20) {
  for (const double end = WallSeconds() + seconds; !condition(); usleep(1000)) {
    if (WallSeconds() > end) return false;
    test::RunFrames();
  }
  return true;
}

/// Holds a TCP socket of that number until this process ends. The game speaks UDP only, so the
/// claim keeps every other test process that asks for a port off this one, and nothing else.
inline bool ClaimPort(int port) {
  const int claim = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_ANY);
  if (claim >= 0 && bind(claim, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
      listen(claim, 1) == 0) {
    return true;
  }
  if (claim >= 0) close(claim);
  return false;
}

/// A port that nobody listens on and that no other test process is given while this one runs:
/// a free port alone could be taken by a test started next to this one before it is used.
inline int FreePort() {
  constexpr int kFirst = 10000;
  constexpr int kLast = 30000;  // Below the ports the system hands out to connecting sockets.
  static int port = kFirst + getpid() % 1000 * 20;
  for (;;) {
    port = port >= kLast ? kFirst : port + 1;
    if (ClaimPort(port) && Listen(port, 1)) return port;
  }
}

/// Another peer, in a process of its own. Make it before this one has opened any socket.
class OtherProcess {
 public:
  explicit OtherProcess(const std::function<void()>& play) : pid_(fork()) {
    if (pid_ != 0) return;
    play();
    FrameLoop::Shutdown();
    std::fflush(nullptr);
    _exit(testing::Test::HasFailure() || FaultCount() > 0);
  }
  ~OtherProcess() { Kill(); }

  /// Keeps this process's frames running while it waits.
  bool Succeeds() {
    int status = -1;
    if (Eventually([&] { return waitpid(pid_, &status, WNOHANG) == pid_; }, 40)) pid_ = 0;
    return status == 0;
  }

  void Kill() {
    if (pid_ == 0) return;
    kill(pid_, SIGKILL);
    waitpid(std::exchange(pid_, 0), nullptr, 0);
  }

 private:
  pid_t pid_;
};

inline List<std::string> journal;

class Walker : public NetBehaviour {
 public:
  Synced<int> health = 100;
  Synced<Ref<Node>> pet;

  void Declare(NetSchema& schema) const override {
    schema.Variable(&Walker::health, &Walker::OnHealth);
    schema.Variable(&Walker::pet);
    schema.Command("CmdHurt", &Walker::CmdHurt);
    schema.Rpc("RpcCry", &Walker::RpcCry);
    schema.TargetRpc("TargetWhisper", &Walker::TargetWhisper);
    schema.ServerCommand("CmdRevive", &Walker::CmdRevive);
  }

  void CmdHurt(int damage, const std::string& cry) {
    health = health - damage;
    Raise(&Walker::RpcCry, cry);
    RaiseOn(RemoteSender(), &Walker::TargetWhisper);
  }
  /// Only the server may: even the owner's own peer is refused.
  void CmdRevive(int to) { health = to; }
  void RpcCry(const std::string& cry) { Note(cry + " at " + std::to_string(health)); }
  void TargetWhisper() { Note("whisper"); }
  void OnHealth(int value) {
    Note("hook");
    health = value;
  }

  void OnStartClient() override { Note("client at " + std::to_string(health)); }
  void OnStartLocalPlayer() override { Note("local"); }
  void OnStart() override { Note("start"); }

 private:
  void Note(const std::string& what) { journal.push_back(node().Name() + " " + what); }
};

class TestManager : public LobbyManager {
 public:
  std::string error;
  int lastSignal = 0;
  int disconnects = 0;

  void OnServerAddPlayer(const ConnectionPtr& connection) override {
    if (CurrentSceneName() == lobbyScene) return LobbyManager::OnServerAddPlayer(connection);
    const Ref<Node> player = Instantiate(LoadTemplate("Walker"));
    player->Get<Walker>()->health = 90;
    Network::SetPlayer(connection, player);
  }
  void OnServerDisconnect(const ConnectionPtr&) override { ++disconnects; }
  void OnClientError(const std::string& reason) override { error = reason; }
  void OnClientSignal(int signal) override { lastSignal = signal; }
};

/// A lobby scene, and a map with a statue and a server-only spawner.
class Peers : public testing::Test {
 protected:
  Peers() {
    const auto addWalker = [](Ref<Node> root) {
      root->Add<Walker>();
      return root->Add<NetIdentity>();
    };
    RegisterTemplate("Walker", addWalker);
    RegisterTemplate("Seat", [](Ref<Node> root) {
      root->Add<NetIdentity>();
      root->Add<LobbyPlayer>();
    });
    Network::RegisterSpawnable("Walker");
    Network::RegisterSpawnable("Seat");
    const auto buildMap = [=] {
      addWalker(CreateNode("Statue"));
      addWalker(CreateNode("Spawner"))->serverOnly = true;
    };
    SetSceneList({{"Lobby", [] {}}, {"Map", buildMap}});
    manager->node().KeepAlive();
    manager->lobbyScene = "Lobby";
    manager->playScene = "Map";
    manager->lobbyPlayerTemplate = "Seat";
    manager->networkPort = FreePort();
    LoadScene("Lobby");
    test::RunFrames();
  }

  template <class T>
  static Ref<T> Own() {
    for (const Ref<T>& each : FindAll<T>()) {
      if (each->IsLocalPlayer()) return each;
    }
    return nullptr;
  }

  /// Says ready once the lobby has that many players, and waits for the own player on the map.
  [[nodiscard]] static bool EntersMap(int players) {
    if (!Eventually(
            [&] { return Own<LobbyPlayer>() && FindAll<LobbyPlayer>().Count() == players; })) {
      return false;
    }
    Own<LobbyPlayer>()->SendReadyToBeginMessage();
    return Eventually([&] { return Own<Walker>() != nullptr; });
  }

  Ref<TestManager> manager = CreateNode("Manager")->Add<TestManager>();
};

}  // namespace engine
