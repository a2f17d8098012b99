/*
 * Follows a match from the player's side: Poll applies the server's messages to the session's
 * objects and Flush carries queued ones back. A remote client queues its hello once connected, is
 * welcomed with a scene, reports it loaded and then receives spawns, which later messages refer to
 * by net id. A host's client swaps packets with the session's server in memory, and leaves making
 * objects and loading scenes to it. Malformed packets end the session, and handlers may close the
 * client midway, hence the isClosed_ checks.
 */
#include "engine/net/session/client.h"

#include "engine/core/log.h"
#include "engine/net/session/session.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"

namespace engine {
namespace {

constexpr double kWelcomeTimeout = 9;

}  // namespace

// isHost_ tests the member because the parameter has been moved from by then, which needs
// transport_ to stay declared ahead of isHost_.
Client::Client(Session& session, std::shared_ptr<Transport> transport)
    : session_(session), transport_(std::move(transport)), isHost_(!transport_) {}

// Flush goes first because it needs the transport. If a handler leads here during Poll, isClosed_
// ends that loop before the emptied transport_ is used again.
void Client::Close() {
  if (transport_) Flush();
  isClosed_ = true;
  transport_.reset();
}

void Client::Poll() {
  if (isHost_) {
    for (const std::string& packet : session_.server->TakeLocalPackets()) Receive(packet);
    return Flush();
  }
  while (!isClosed_) {
    const std::optional<TransportEvent> event = transport_->Poll();
    if (!event) break;
    if (event->kind == TransportEvent::Kind::kConnected) {
      toServer_.Queue(WireWriter(ToServer::kHello, kProtocolVersion, session_.manager->gameKey,
                                 session_.catalogue.Fingerprint()));
    }
    if (event->kind == TransportEvent::Kind::kReceived) Receive(event->data);
    if (event->kind == TransportEvent::Kind::kDisconnected) Lose(isWelcome_ ? "" : "No answer");
  }
  if (!isWelcome_ && WallSeconds() - startedAt_ > kWelcomeTimeout) Lose("No answer");
}

void Client::Flush() {
  // The queue is emptied before sending, because ReceiveLocal runs server code at once and that
  // may queue more here; it goes with the next Flush.
  for (const std::string& packet : std::exchange(toServer_.packets_, {})) {
    if (transport_) transport_->Send(kOnlyPeer, packet);
    if (isHost_ && !isClosed_) session_.server->ReceiveLocal(packet);
  }
  if (transport_) transport_->Flush();
}

void Client::SendCommand(NetBehaviour& behaviour, std::size_t call, const WireWriter& arguments) {
  const NetIdentity& identity = behaviour.Identity();
  WireWriter message(ToServer::kCommand, identity.netId_, identity.behaviours_.IndexOf(behaviour),
                     call);
  message.Append(arguments.Bytes());
  toServer_.Queue(message);
}

// isClosed_ is tested anew at each step, since the manager's own handlers may close the client. An
// empty error skips OnClientError.
void Client::Lose(const std::string& error) {
  if (!isClosed_ && !error.empty()) session_.Tell(&NetManager::OnClientError, error);
  if (!isClosed_) session_.Tell(&NetManager::OnClientDisconnect);
  if (!isClosed_) session_.Stop();
}

void Client::Receive(std::string_view packet) {
  try {
    ForEachMessage(packet, [this](WireReader& message) {
      if (!isClosed_) Handle(message);
      return !isClosed_;
    });
  } catch (const MalformedMessage& error) {
    LogWarning("Left the host, which sent {}", error.reason);
    Lose("The host cannot be understood");
  }
}

void Client::Handle(WireReader& message) {
  switch (message.Read<ToClient>()) {
    case ToClient::kRefusal:
      return Lose(message.Read<std::string>());
    case ToClient::kWelcome:
      if (std::exchange(isWelcome_, true)) throw MalformedMessage{"a second welcome"};
      OnScene(message, false);
      return session_.Tell(&NetManager::OnClientConnect);
    case ToClient::kScene:
      return OnScene(message, true);
    case ToClient::kSpawn:
      return OnSpawn(message);
    case ToClient::kRole:
      if (const auto identity = session_.objects.Find(message.Read<int>())) {
        TakeRole(*identity, message.Read<Role>());
      }
      return;
    case ToClient::kState:
      return OnState(message);
    case ToClient::kCall:
      return OnCall(message);
    case ToClient::kDestroy: {
      const int netId = message.Read<int>();
      if (const auto identity = session_.objects.Find(netId)) identity->node().Destroy();
      return session_.objects.Forget(netId);
    }
    case ToClient::kSignal:
      return session_.Tell(&NetManager::OnClientSignal, message.Read<int>());
  }
  throw MalformedMessage{"a message of no known kind"};
}

// A host's scene is loaded by the server, so its client only notes whether that is still going on:
// if not, it reports at once, otherwise OnSceneLoaded does.
void Client::OnScene(WireReader& message, bool isChange) {
  sceneNumber_ = message.Read<int>();
  const auto scene = message.Read<std::string>();
  if (isHost_) {
    isLoading_ = IsSceneLoading();
    if (!isLoading_) ReportLoaded();
    if (!isLoading_ && isChange) session_.Tell(&NetManager::OnClientSceneChanged);
    return;
  }
  // A welcome to the scene already open needs no load, whereas a kScene reloads even a scene of
  // the same name.
  if (!isChange && scene == CurrentSceneName()) return ReportLoaded();
  if (!HasScene(scene)) throw MalformedMessage{"an unknown scene"};
  session_.objects.DestroyAll();
  isLoading_ = true;
  LoadSceneInSlices(scene);
}

void Client::OnSceneLoaded() {
  if (!std::exchange(isLoading_, false)) return;
  ReportLoaded();
  session_.Tell(&NetManager::OnClientSceneChanged);
}

// The server ignores a number that is not its current one: a report of 3 does nothing once it is
// at 4. A remote client also switches its scene objects off until Create wakes those the server
// spawns; a host's are the live ones and stay as they are.
void Client::ReportLoaded() {
  toServer_.Queue(WireWriter(ToServer::kLoaded, sceneNumber_));
  if (isHost_) return;
  dangling_.clear();
  sceneObjects_ = SpawnedObjects::NumberSceneObjects();
  for (const Ref<NetIdentity>& identity : sceneObjects_) identity->node().SetActive(false);
}

// On a host the server has registered the object already, so Find supplies it, or nothing if it
// has gone since. A remote client must not know the id yet, and sets state and role before
// OnStartClient so that hooks see them.
void Client::OnSpawn(WireReader& message) {
  const int netId = message.Read<int>();
  const auto role = message.Read<Role>();
  Ref<NetIdentity> identity = session_.objects.Find(netId);
  if (!isHost_) {
    if (netId <= 0 || identity) throw MalformedMessage{"an object's id twice"};
    identity = Create(message);
    if (!identity) return;
    session_.objects.Add(*identity, netId, false);
    ReadFullState(*identity, message);
    ResolveReferencesTo(netId);
    identity->isOwnedHere_ = role != Role::kOthers;
    identity->isLocalPlayer_ = role == Role::kPlayer;
  }
  if (!identity) return;
  identity->Tell("OnStartClient", &NetBehaviour::OnStartClient);
  TakeRole(*identity, role);
}

Ref<NetIdentity> Client::Create(WireReader& message) {
  const int sceneIndex = message.Read<int>();
  const auto templateName = message.Read<std::string>();
  const auto position = message.Read<Vec3>();
  const auto rotation = message.Read<Quat>();
  if (sceneIndex < 0) {
    const Ref<Node> source = session_.catalogue.Load(templateName);
    if (!source) throw MalformedMessage{"an unknown template"};
    return Instantiate(source, position, rotation)->Get<NetIdentity>();
  }
  if (!sceneObjects_.HasIndex(sceneIndex)) throw MalformedMessage{"an unknown scene object"};
  // Each scene object can be claimed once; its slot is emptied, and an empty slot makes the spawn
  // a no-op.
  const Ref<NetIdentity> identity = std::exchange(sceneObjects_[sceneIndex], nullptr);
  if (!identity) return nullptr;
  identity->node().SetPose(position, rotation);
  identity->node().SetActive(true);
  return identity;
}

// Variables come in schema order with no lengths between them, so both sides must agree on the
// schemas. After a false flag, nothing follows for that behaviour.
void Client::ReadFullState(NetIdentity& identity, WireReader& message) {
  if (message.Read<std::size_t>() != identity.behaviours_.size()) {
    throw MalformedMessage{"an object with other behaviours"};
  }
  for (const Ref<NetBehaviour>& behaviour : identity.behaviours_) {
    if (!message.Read<bool>()) continue;
    for (std::size_t i = 0; i < behaviour->Schema().variables.size(); ++i) {
      ReadVariable(*behaviour, i, message, false);
    }
  }
  message.ExpectEnd();
}

void Client::ReadVariable(NetBehaviour& behaviour, std::size_t variable, WireReader& message,
                          bool hook) {
  behaviour.Guard("a change hook",
                  [&] { behaviour.Schema().variables[variable].read(behaviour, message, hook); });
  // A new value replaces any earlier wait: if the variable named unspawned object 7 and now names
  // 9, the entry for 7 must go, or the spawn of 7 would overwrite the 9.
  std::erase_if(dangling_, [&](const DanglingReference& old) {
    return !old.behaviour || (old.behaviour == behaviour && old.variable == variable);
  });
  if (const int netId = message.TakeUnknownObject())
    dangling_.push_back({behaviour, variable, netId});
}

void Client::ResolveReferencesTo(int netId) {
  const WireWriter encoded(netId);
  // Walks a copy, since ReadVariable edits dangling_. Each waiting variable is read again from the
  // bare id, as if it had just arrived.
  for (const DanglingReference& reference : std::vector(dangling_)) {
    if (reference.netId != netId || !reference.behaviour) continue;
    WireReader reader(encoded.Bytes());
    ReadVariable(*reference.behaviour, reference.variable, reader, false);
  }
}

void Client::TakeRole(NetIdentity& identity, Role role) {
  if (!identity.isServer_) {
    identity.isOwnedHere_ = role != Role::kOthers;
    identity.isLocalPlayer_ = role == Role::kPlayer;
  }
  if (role == Role::kPlayer) identity.Tell("OnStartLocalPlayer", &NetBehaviour::OnStartLocalPlayer);
  const bool isOwned = role != Role::kOthers;
  // Fires only on the change to owned: kOwned to kPlayer is silent, kOthers to kOwned is not.
  if (!std::exchange(identity.wasToldOfOwning_, isOwned) && isOwned) {
    identity.Tell("OnStartAuthority", &NetBehaviour::OnStartAuthority);
  }
}

Ref<NetBehaviour> Client::ReadBehaviour(WireReader& message) {
  const Ref<NetIdentity> identity = session_.objects.Find(message.Read<int>());
  if (!identity) return nullptr;
  return identity->behaviours_[message.ReadIndex(identity->behaviours_.size())];
}

void Client::OnState(WireReader& message) {
  const Ref<NetBehaviour> behaviour = ReadBehaviour(message);
  if (!behaviour) return;
  const auto dirty = message.Read<std::uint64_t>();
  // Bit n stands for variable n: a mask of 5 means variables 0 and 2 follow, in that order.
  for (std::size_t bit = 0; bit < behaviour->Schema().variables.size(); ++bit) {
    if (dirty >> bit & 1) ReadVariable(*behaviour, bit, message, true);
  }
  message.ExpectEnd();
}

void Client::OnCall(WireReader& message) {
  const Ref<NetBehaviour> behaviour = ReadBehaviour(message);
  if (!behaviour) return;
  const auto& calls = behaviour->Schema().calls;
  const NetSchema::CallEntry& call = calls[message.ReadIndex(calls.size())];
  if (call.kind != NetSchema::Kind::kRpc && call.kind != NetSchema::Kind::kTargetRpc) {
    throw MalformedMessage{"a command"};
  }
  behaviour->RunCall(call, message, nullptr);
}

}  // namespace engine
