/*
 * Decides who is in the match and tells the clients about its objects. A remote peer says hello,
 * is admitted, reports the current scene loaded and becomes ready; spawns, state and calls go only
 * to ready connections. The host's own client is connection 0, admitted by Open without a hello,
 * and its packets wait in their queue for TakeLocalPackets. Changed variables gather as dirty bits
 * until Flush, unless a call or a role change sends them ahead of itself. A connection that the
 * server closes is dropped in Flush, after its last packets.
 */
#include "engine/net/session/server.h"

#include "engine/core/log.h"
#include "engine/net/session/session.h"
#include "engine/scene/scene_loader.h"

namespace engine {
namespace {

constexpr double kHelloTimeout = 8;
constexpr std::size_t kPacketSize = 16000;  ///< A packet is closed once it is this long.
constexpr int kEventsPerPoll = 2000;        ///< So that a flood cannot hold up the frame for ever.

}  // namespace

void Connection::SendSignal(int signal) { Queue(WireWriter(ToClient::kSignal, signal)); }

void Connection::Queue(const WireWriter& message) {
  if (isClosing_) return;
  // A message is never split, so a packet may outgrow the limit: one of 15990 bytes still takes a
  // 500-byte message, and the message after that opens a new packet.
  if (packets_.empty() || packets_.back().size() >= kPacketSize) packets_.emplace_back();
  packets_.back().append(WireWriter(message.Bytes().size()).Bytes()).append(message.Bytes());
}

Server::Server(Session& session, std::shared_ptr<Transport> transport)
    : session_(session), transport_(std::move(transport)), scene_(CurrentSceneName()) {
  // Peers share this map, so 0 must stay free for the host's client, and at(0) works until Close
  // empties the map.
  connections_[0] = std::make_shared<Connection>(0, "localClient");
}

void Server::Open() {
  if (isClosed_) return;
  SpawnSceneObjects();
  Admit(ConnectionPtr(connections_.at(0)));
}

void Server::Close() {
  isClosed_ = true;
  for (const auto& [id, connection] : std::exchange(connections_, {})) {
    SendPackets(*connection);
    connection->Disconnect();
  }
  transport_.reset();
}

void Server::Poll() {
  // transport_ is tested on every turn because a handler may lead to Close, which resets it.
  for (int left = kEventsPerPoll; left > 0 && transport_; --left) {
    const std::optional<TransportEvent> event = transport_->Poll();
    if (!event) break;
    if (event->kind == TransportEvent::Kind::kConnected) {
      auto opened = std::make_shared<Connection>(event->peer, transport_->AddressOf(event->peer));
      opened->openedAt_ = WallSeconds();
      connections_[event->peer] = opened;
    }
    if (!connections_.contains(event->peer)) continue;
    const ConnectionPtr connection = connections_[event->peer];
    if (event->kind == TransportEvent::Kind::kReceived) Receive(connection, event->data);
    if (event->kind == TransportEvent::Kind::kDisconnected) Drop(connection);
  }
  if (transport_ && !transport_->IsOpen()) {
    session_.Tell(&NetManager::OnRelayLost);
    if (!isClosed_) session_.Stop();
  }
}

// Changes are queued first, then the loss of objects, and then the packets holding both are sent.
// Ids are collected before Forget, which alters the table being walked, and the connections are
// walked in a copy because Drop erases from them.
void Server::Flush() {
  std::vector<int> destroyed;
  for (const auto& [id, identity] : session_.objects.ById()) {
    if (identity && identity->hasChanges_) {
      identity->Guard("sending", [&] { SendChanges(*identity, true); });
    }
    if (!identity) destroyed.push_back(id);
  }
  for (const int id : destroyed) {
    session_.objects.Forget(id);
    for (const auto& [peer, connection] : connections_) {
      if (connection->isReady_) connection->Queue(WireWriter(ToClient::kDestroy, id));
    }
  }
  for (const auto& [peer, connection] : std::map(connections_)) {
    if (connection->IsLocal()) continue;
    SendPackets(*connection);
    const bool isMute =
        !connection->isAdmitted_ && WallSeconds() - connection->openedAt_ > kHelloTimeout;
    if (connection->isClosing_ || isMute) Drop(connection);
  }
  if (transport_) transport_->Flush();
}

void Server::SendPackets(Connection& connection) {
  if (connection.IsLocal() || !transport_) return;
  for (const std::string& packet : std::exchange(connection.packets_, {})) {
    transport_->Send(connection.id_, packet);
  }
}

std::vector<std::string> Server::TakeLocalPackets() {
  return std::exchange(connections_.at(0)->packets_, {});
}

void Server::ReceiveLocal(std::string_view packet) {
  Receive(ConnectionPtr(connections_.at(0)), packet);
}

std::vector<ConnectionPtr> Server::AdmittedConnections() const {
  std::vector<ConnectionPtr> admitted;
  for (const auto& [peer, connection] : connections_) {
    if (connection->isAdmitted_) admitted.push_back(connection);
  }
  return admitted;
}

void Server::Receive(const ConnectionPtr& connection, std::string_view packet) {
  try {
    ForEachMessage(packet, [&](WireReader& message) {
      if (connection->isClosing_) return false;
      const auto kind = message.Read<ToServer>();
      // Hello is right only before admission, the rest only after it: an admitted peer's hello
      // gives true == true and a stranger's kCommand false == false, so both throw.
      if (connection->isAdmitted_ == (kind == ToServer::kHello) || kind > ToServer::kCommand) {
        throw MalformedMessage{"a message out of turn"};
      }
      if (kind == ToServer::kHello) OnHello(connection, message);
      if (kind == ToServer::kLoaded) OnLoaded(connection, message);
      if (kind == ToServer::kCommand) OnCommand(connection, message);
      return true;
    });
  } catch (const MalformedMessage& error) {
    LogWarning("Dropped {}, which sent {}", connection->Address(), error.reason);
    connection->Disconnect();
  }
}

void Server::OnHello(const ConnectionPtr& connection, WireReader& message) {
  const bool isAlike = message.Read<int>() == kProtocolVersion &&
                       message.Read<std::string>() == session_.manager->gameKey &&
                       message.Read<std::uint64_t>() == session_.catalogue.Fingerprint();
  const std::string refusal =
      isAlike ? session_.manager->ReasonToRefuse() : "The host runs another version of the game";
  if (refusal.empty()) return Admit(connection);
  // Queued ahead of Disconnect, since a closing connection takes no more messages.
  connection->Queue(WireWriter(ToClient::kRefusal, refusal));
  connection->Disconnect();
}

void Server::Admit(const ConnectionPtr& connection) {
  connection->isAdmitted_ = true;
  connection->Queue(WireWriter(ToClient::kWelcome, sceneNumber_, scene_));
  session_.Tell(&NetManager::OnServerConnect, connection);
}

void Server::OnLoaded(const ConnectionPtr& connection, WireReader& message) {
  if (message.Read<int>() != sceneNumber_) return;
  connection->hasLoaded_ = true;
  MakeReady(connection);
}

// Called both when a client reports and when the server's own load ends, so whichever comes last
// opens the way. isReady_ is set before the loop because Sees refuses a spawn without it, and
// OnServerAddPlayer waits until the existing objects are queued.
void Server::MakeReady(const ConnectionPtr& connection) {
  if (isLoading_ || !connection->hasLoaded_ || connection->isReady_) return;
  connection->isReady_ = true;
  for (const auto& [id, identity] : session_.objects.ById()) {
    if (identity) identity->Guard("sending", [&] { SendSpawn(*identity, *connection); });
  }
  session_.Tell(&NetManager::OnServerAddPlayer, connection);
}

void Server::OnCommand(const ConnectionPtr& connection, WireReader& message) {
  const Ref<NetIdentity> identity = session_.objects.Find(message.Read<int>());
  if (!identity || identity->node().IsDoomed()) return;  // It went while the command travelled.
  const Ref<NetBehaviour> behaviour =
      identity->behaviours_[message.ReadIndex(identity->behaviours_.size())];
  if (!behaviour) return;
  const auto& calls = behaviour->Schema().calls;
  const NetSchema::CallEntry& call = calls[message.ReadIndex(calls.size())];
  if (call.kind != NetSchema::Kind::kCommand)
    throw MalformedMessage{"a call that is not its to make"};
  // An object without an owner has a null owner_, so it takes commands from nobody, the host's
  // client included. Unlike a malformed message, this is ignored without closing the connection.
  if (identity->owner_ != connection) {
    // It may have changed hands while the command travelled; a flood of them earns one line.
    if (std::exchange(connection->wasWarnedOfOwnership_, true)) return;
    return LogWarning("Ignored {} from {}, not the owner", call.name, connection->Address());
  }
  behaviour->RunCall(call, message, connection);
}

// Erasing first makes a second Drop a no-op and keeps the peer out of what is sent below. The
// others learn of its destroyed objects in a later Flush. OnServerDisconnect is kept for those
// that OnServerConnect announced.
void Server::Drop(const ConnectionPtr& connection) {
  if (connections_.erase(connection->id_) == 0) return;
  connection->Disconnect();
  connection->isReady_ = false;
  transport_->Disconnect(connection->id_);
  for (const auto& [id, identity] : session_.objects.ById()) {
    if (identity && identity->owner_ == connection) identity->node().Destroy();
  }
  if (connection->isAdmitted_) session_.Tell(&NetManager::OnServerDisconnect, connection);
}

// Raising the number makes reports of the old scene stale, and isLoading_ makes MakeReady wait for
// the server's own load. Clearing isReady_ stops object messages until each client reports again.
void Server::ChangeScene(const std::string& scene) {
  LoadSceneInSlices(scene);
  isLoading_ = true;
  scene_ = scene;
  ++sceneNumber_;
  session_.objects.DestroyAll();
  for (const ConnectionPtr& connection : AdmittedConnections()) {
    connection->isReady_ = false;
    connection->hasLoaded_ = false;
    connection->Queue(WireWriter(ToClient::kScene, sceneNumber_, scene_));
    SendPackets(*connection);
  }
  if (transport_) transport_->Flush();  // So that the clients load while the server does.
}

// Loads not begun by ChangeScene are passed over. The manager is told before MakeReady, so what it
// spawns in its hook reaches clients together with the scene's own objects.
void Server::OnSceneLoaded() {
  if (!std::exchange(isLoading_, false)) return;
  SpawnSceneObjects();
  session_.Tell(&NetManager::OnServerSceneChanged, scene_);
  for (const ConnectionPtr& connection : AdmittedConnections()) MakeReady(connection);
}

void Server::SpawnSceneObjects() {
  for (const auto& identity : SpawnedObjects::NumberSceneObjects()) Spawn(*identity, nullptr);
}

void Server::Spawn(NetIdentity& identity, const ConnectionPtr& owner) {
  if (identity.netId_ != 0) return;
  // A remote client rebuilds an object from its scene index or template name, so one of them must
  // be known; a serverOnly object never goes to remote clients and is exempt.
  const bool isKnown = identity.sceneIndex_ >= 0 || session_.catalogue.Has(identity.templateName_);
  if (!isKnown && !identity.serverOnly) {
    throw Fault("\"" + identity.node().Name() + "\" is no copy of a spawnable template");
  }
  identity.owner_ = owner;
  if (owner) RefreshRole(identity, *owner);
  // Ids start at 1, since 0 marks an object not spawned.
  session_.objects.Add(identity, ++lastNetId_, true);
  for (const auto& [peer, connection] : connections_) {
    if (connection->IsLocal()) SendSpawn(identity, *connection);
  }
  // What these hooks set is part of the full state, and what they raise must come after it.
  unannounced_.push_back(identity);
  identity.Tell("OnStartServer", &NetBehaviour::OnStartServer);
  Announce(identity);
  if (!owner) identity.Tell("OnStartAuthority", &NetBehaviour::OnStartAuthority);
  // Drop destroys what its connection owns at that moment, so an object given to one already gone
  // has to be destroyed here.
  if (owner && !owner->IsConnected()) identity.node().Destroy();
}

void Server::Announce(NetIdentity& identity) {
  if (!unannounced_.Remove(identity)) return;
  // The full state sent below holds these changes, so sending them again as kState would be waste.
  for (const Ref<NetBehaviour>& behaviour : identity.behaviours_) behaviour->sync_->dirtyBits = 0;
  for (const auto& [peer, connection] : connections_) {
    if (!connection->IsLocal()) SendSpawn(identity, *connection);
  }
}

// player_ and owner_ change before RefreshRole, because RoleOf reads them: a former player that
// the connection still owns falls from kPlayer to kOwned. An object not yet spawned goes through
// Spawn, and its role travels with the kSpawn.
void Server::SetPlayer(const ConnectionPtr& connection, NetIdentity& identity) {
  const Ref<Node> former = std::exchange(connection->player_, identity.node());
  if (former) RefreshRole(*former->Get<NetIdentity>(), *connection);
  if (identity.netId_ == 0) return Spawn(identity, connection);
  const ConnectionPtr formerOwner = std::exchange(identity.owner_, connection);
  if (formerOwner && formerOwner != connection) {
    if (formerOwner->player_ == identity.node()) formerOwner->player_ = nullptr;
    RefreshRole(identity, *formerOwner);
  }
  RefreshRole(identity, *connection);
}

void Server::RefreshRole(NetIdentity& identity, Connection& connection) {
  const Role role = RoleOf(identity, connection);
  // On the host the flags are set here, since Client::TakeRole leaves server objects alone.
  if (connection.IsLocal()) {
    identity.isOwnedHere_ = role != Role::kOthers;
    identity.isLocalPlayer_ = role == Role::kPlayer;
  }
  if (identity.netId_ == 0 || !Sees(connection, identity)) return;
  // Sent first so that changes made under the old role arrive before the new one.
  SendChanges(identity);
  connection.Queue(WireWriter(ToClient::kRole, identity.netId_, role));
}

Role Server::RoleOf(const NetIdentity& identity, const Connection& connection) {
  if (identity.owner_.get() != &connection) return Role::kOthers;
  return connection.player_ == identity.node() ? Role::kPlayer : Role::kOwned;
}

bool Server::Sees(const Connection& connection, const NetIdentity& identity) {
  return connection.isReady_ && (connection.IsLocal() || !identity.serverOnly);
}

void Server::SendSpawn(NetIdentity& identity, Connection& connection) {
  if (!Sees(connection, identity)) return;
  // The order must match OnSpawn, Create and ReadFullState in Client: a flag for each behaviour,
  // then its variables if it is there.
  WireWriter message(ToClient::kSpawn, identity.netId_, RoleOf(identity, connection),
                     identity.sceneIndex_, identity.templateName_, identity.node().Position(),
                     identity.node().Rotation(), identity.behaviours_.size());
  for (const Ref<NetBehaviour>& behaviour : identity.behaviours_) {
    message.Write(static_cast<bool>(behaviour));
    if (!behaviour) continue;
    for (const auto& variable : behaviour->Schema().variables) variable.write(*behaviour, message);
  }
  connection.Queue(message);
}

void Server::SendCall(NetBehaviour& behaviour, std::size_t call, const WireWriter& arguments,
                      const ConnectionPtr& target) {
  NetIdentity& identity = behaviour.Identity();
  // The client needs the object and its latest variables before the call, so an unannounced object
  // is spawned now and changes go without waiting for their interval.
  Announce(identity);
  SendChanges(identity);
  WireWriter message(ToClient::kCall, identity.netId_, identity.behaviours_.IndexOf(behaviour),
                     call);
  message.Append(arguments.Bytes());
  for (const auto& [peer, connection] : connections_) {
    if ((!target || target == connection) && Sees(*connection, identity))
      connection->Queue(message);
  }
}

void Server::SendChanges(NetIdentity& identity, bool onlyDue) {
  bool isAnyLeft = false;
  for (int index = 0; index < identity.behaviours_.Count(); ++index) {
    NetBehaviour* behaviour = identity.behaviours_[index].Get();
    if (!behaviour || behaviour->sync_->dirtyBits == 0) continue;
    const NetSchema& schema = behaviour->Schema();
    // With an interval of 0.1 and a last send at 5.00, a change at 5.06 is left, and isAnyLeft
    // keeps hasChanges_ set so that a later Flush tries again.
    if (onlyDue && Time::ExactRealNow() < behaviour->sync_->lastSent + schema.sendInterval) {
      isAnyLeft = true;
      continue;
    }
    behaviour->sync_->lastSent = Time::ExactRealNow();
    // The bits are cleared whether or not anyone is ready, as a client that becomes ready later
    // gets the full state instead. The mask has room for 64 variables in a schema.
    const std::uint64_t dirty = std::exchange(behaviour->sync_->dirtyBits, 0);
    WireWriter message(ToClient::kState, identity.netId_, index, dirty);
    for (std::size_t bit = 0; bit < schema.variables.size(); ++bit) {
      if (dirty >> bit & 1) schema.variables[bit].write(*behaviour, message);
    }
    for (const auto& [peer, connection] : connections_) {
      if (!connection->IsLocal() && Sees(*connection, identity)) connection->Queue(message);
    }
  }
  identity.hasChanges_ = isAnyLeft;
}

}  // namespace engine
