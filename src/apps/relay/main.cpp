/*
 * Runs the relay as a process of its own: it takes a port from the settings, listens there and
 * serves until told to end.
 */
#include "engine/app/real_time.h"
#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/net/relay/relay_protocol.h"
#include "engine/net/relay/relay_server.h"
#include "engine/platform/folders.h"
#include "engine/platform/settings.h"

int main() {
  engine::OpenDataFolder(engine::DefaultDataFolder());
  const int port =
      engine::Settings::GetInt("network.relay_port", engine::kDefaultRelayPort, 1, 65535);
  auto transport = engine::Listen(port, engine::RelayServer::kMostPeers);
  // Without a port there is nothing to serve, so the process ends with a failing status.
  if (!transport) {
    engine::LogError("Could not listen on port {}", port);
    return 1;
  }
  engine::CatchEndSignals();
  engine::RelayServer relay(std::move(transport));
  engine::Log("The relay listens on port {}", port);
  while (!engine::WasToldToEnd()) engine::Guarded("the relay", [&relay] { relay.Serve(50); });
}
