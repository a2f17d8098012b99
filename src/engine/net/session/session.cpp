/*
 * Ties this process's part in a match to the frame loop: work registered in the constructor polls,
 * flushes, keeps alive and stops whichever ends exist. A host is a server plus a client without a
 * transport, so both ways of starting set `client`, and that is what they and `Stop` test.
 */
#include "engine/net/session/session.h"

#include "engine/core/immortal.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene_loader.h"

namespace engine {

Session::Session() {
  FrameLoop::AddWork(Stage::kNetwork, [this] { Poll(); });
  FrameLoop::AddWork(Stage::kFrameEnd, [this] { Flush(); });
  FrameLoop::AddWork(Stage::kWhileBusy, [this] {
    if (const auto busy = server) busy->KeepAlive();
    if (const auto busy = client) busy->KeepAlive();
  });
  FrameLoop::AddWork(Stage::kShutdown, [this] { Stop(); });
  SceneLoaded().Add([this] { OnSceneLoaded(); });
}

Session& Session::Instance() { return Immortal<Session>(); }

bool Session::StartHost(NetManager& host, std::shared_ptr<Transport> transport) {
  if (client) return false;
  manager = host;
  // The hook told below may call `Stop`, which empties `server`; `started` still holds the object
  // for `Open`.
  const auto started = server = std::make_shared<Server>(*this, std::move(transport));
  client = std::make_shared<Client>(*this, nullptr);
  Tell(&NetManager::OnStartHost);
  started->Open();
  return true;
}

bool Session::StartClient(NetManager& joiner, std::shared_ptr<Transport> transport) {
  if (client) return false;
  manager = joiner;
  client = std::make_shared<Client>(*this, std::move(transport));
  return true;
}

void Session::Stop() {
  if (!client) return;
  const std::shared_ptr<Server> stoppedServer = std::exchange(server, nullptr);
  if (stoppedServer) stoppedServer->Close();
  std::exchange(client, nullptr)->Close();
  objects.DestroyAll();
  if (manager && HasScene(manager->lobbyScene)) {
    // A load under way counts too, as the current name does not tell where it will end.
    // `OnSceneLoaded` reads the flag once.
    isReturningToLobby_ = CurrentSceneName() != manager->lobbyScene || IsSceneLoading();
    if (isReturningToLobby_) LoadScene(manager->lobbyScene);
  }
  if (stoppedServer) Tell(&NetManager::OnStopHost);
  Tell(&NetManager::OnStopClient);
}

void Session::Poll() {
  if (!manager) Stop();
  if (const auto polled = server) polled->Poll();
  // Read only after the server's poll has returned, so a stop made during that poll leaves nothing
  // here to run.
  if (const auto polled = client) polled->Poll();
}

void Session::Flush() {
  if (const auto flushed = server) flushed->Flush();
  if (const auto flushed = client) flushed->Flush();
}

void Session::OnSceneLoaded() {
  if (const auto told = server) told->OnSceneLoaded();
  if (const auto told = client) told->OnSceneLoaded();
  if (std::exchange(isReturningToLobby_, false)) Tell(&NetManager::OnClientSceneChanged);
}

}  // namespace engine
