#include "content/online/frontend/online_scenes.h"
#include "engine/scene/scene.h"
#include "online/framework/server/dedicated_manager.h"
#include "online/framework/server/network_tracer.h"
#include "online/framework/server/server_log.h"

namespace content {
namespace {

void BuildServerLobby() {
  const engine::Ref<engine::Node> root = BuildManagerRoot();
  if (!root) return;  // The managers of the last match came back with the lobby.
  const auto server = root->Add<::online::DedicatedManager>();
  // With nothing else running it still serves the players of its network.
  server->Online = false;
  root->Add<::online::ServerLog>();
  root->Add<::online::NetworkTracer>();
}

}  // namespace

engine::SceneDefinition ServerLobbyScene() {
  return {std::string(kFrontEndScene), BuildServerLobby};
}

}  // namespace content
