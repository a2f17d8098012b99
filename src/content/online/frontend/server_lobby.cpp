#include "content/art/theme/theme.h"
#include "content/online/frontend/online_scenes.h"
#include "engine/scene/scene.h"
#include "online/framework/network/game_network.h"
#include "online/framework/server/dedicated_manager.h"
#include "online/framework/server/network_tracer.h"
#include "online/framework/server/server_log.h"

namespace content {
namespace {

void BuildServerLobby() {
  const engine::Ref<engine::Node> root = BuildManagerRoot();
  if (!root) return;  // The managers of the last match came back with the lobby.
  // The server's own lobby player takes a place in the lobby but no seat in the plane: the
  // players still have one place each.
  const auto network = root->Get<::online::GameNetwork>();
  ++network->maxConnections;
  ++network->maxPlayers;
  ++network->matchSize;
  const auto server = root->Add<::online::DedicatedManager>();
  // With nothing else running it still serves the players of its network.
  server->Online = false;
  root->Add<::online::ServerLog>();
  root->Add<::online::NetworkTracer>();
  // For whoever watches the server: the lobby's match begins without waiting for the players.
  ui::Button(root, "ForceStartServer", "Start now", ui::Icon::kPlay, server,
             &::online::DedicatedManager::ForceStartServer)
      .At(ui::kTopRight, {24, 24});
}

}  // namespace

engine::SceneDefinition ServerLobbyScene() {
  return {std::string(kFrontEndScene), BuildServerLobby};
}

}  // namespace content
