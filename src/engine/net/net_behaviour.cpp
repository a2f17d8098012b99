/*
 * Ties networked behaviours to their schema of synced variables and calls, and decides where a
 * raised call runs. `Attach` binds the variables on the server, after which a change sets a bit in
 * its behaviour's `dirtyBits` and flags the identity. A raised call goes through `Dispatch`, which
 * sends it to the other side or, for a command on a host, runs it on the spot through `RunCall`.
 */
#include "engine/net/net_behaviour.h"

#include <map>

#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/net/session/session.h"

namespace engine {
namespace {

// Set while `RunCall` runs a call, and null for one that the host raised itself.
ConnectionPtr remoteSender;

/// Sets a variable until the scope ends, however it ends.
template <class T>
class Override {
 public:
  Override(T& variable, T value) : variable_(variable), before_(std::exchange(variable, value)) {}
  ~Override() { variable_ = before_; }

 private:
  T& variable_;
  T before_;
};

}  // namespace

void SyncedBase::RunHook(const void* value) {
  if (!owner_ || isInHook_) return;
  const auto& hook = owner_->Schema().variables[index_].hook;
  // A hook that assigns its own variable would otherwise call itself without end.
  const Override inHook(isInHook_, true);
  if (hook) hook(*owner_, value);
}

void SyncedBase::MarkDirty() {
  if (!owner_) return;
  // Variable 3 sets the value 8. The 64-bit one is needed for indices past 31.
  owner_->sync_->dirtyBits |= std::uint64_t{1} << index_;
  if (const Ref<NetIdentity>& identity = owner_->sync_->identity) identity->hasChanges_ = true;
}

NetIdentity::NetIdentity(const NetIdentity& source)
    : Component(source),
      serverOnly(source.serverOnly),
      templateName_(source.node().IsTemplate() ? source.node().Name() : source.templateName_) {}

void NetIdentity::OnDestroy() {
  // Id 0 means that it was never attached.
  if (netId_ == 0) return;
  Tell("OnNetworkDestroy", &NetBehaviour::OnNetworkDestroy);
  // Sent after the hooks, so what they change still goes out.
  if (const auto server = Session::Instance().server; server && isServer_)
    server->SendChanges(*this);
}

void NetIdentity::Attach(int netId, bool isServer) {
  netId_ = netId;
  isServer_ = isServer;
  behaviours_ = node().GetAll<NetBehaviour>();
  if (!isServer) return;
  for (const Ref<NetBehaviour>& behaviour : behaviours_) {
    behaviour->sync_->identity = *this;
    behaviour->WatchVariables();
  }
}

void NetIdentity::Tell(std::string_view during, void (NetBehaviour::*hook)()) {
  for (const Ref<NetBehaviour>& behaviour : behaviours_) {
    // A behaviour may have been destroyed since `Attach` listed it.
    if (behaviour) behaviour->Guard(during, [&] { (*behaviour.*hook)(); });
  }
}

NetIdentity& NetBehaviour::Identity() const {
  if (!sync_->identity) sync_->identity = node().Get<NetIdentity>();
  return *sync_->identity;
}

const ConnectionPtr& NetBehaviour::RemoteSender() { return remoteSender; }

// One schema serves all objects of a type. The first object to ask declares it, so `Declare` must
// not depend on the object's state. A `std::map` does not move its entries, which lets each object
// keep a pointer to its own.
const NetSchema& NetBehaviour::Schema() const {
  if (sync_->schema) return *sync_->schema;
  const auto [entry, isNew] =
      Immortal<std::map<const ComponentType*, NetSchema>>().try_emplace(&Type());
  if (isNew) Declare(entry->second);
  // `dirtyBits` has one bit per variable.
  if (entry->second.variables.size() > 64) throw Fault("a class has at most 64 variables");
  sync_->schema = &entry->second;
  return entry->second;
}

void NetBehaviour::WatchVariables() {
  for (std::size_t index = 0; index < Schema().variables.size(); ++index) {
    SyncedBase& field = Schema().variables[index].field(*this);
    field.owner_ = this;
    field.index_ = index;
  }
}

void NetBehaviour::Dispatch(NetSchema::MethodKey key, const WireWriter& arguments,
                            const ConnectionPtr& target) {
  using enum NetSchema::Kind;
  const auto& calls = Schema().calls;
  const auto call = std::ranges::find(calls, key, &NetSchema::CallEntry::key);
  if (call == calls.end()) throw Fault("raised a method that " + Type().name + " does not declare");
  // The call's place in the schema stands for it when it is sent.
  const auto index = static_cast<std::size_t>(call - calls.begin());
  const Session& session = Session::Instance();
  if (Identity().hasLeft_) return;

  if (call->kind == kRpc || call->kind == kTargetRpc) {
    if (!session.server) return LogError("RPC function {} called on client.", call->name);
    // A target call without a target is dropped silently, as is a call on an object that the
    // server does not run.
    if (!IsServer() || (call->kind == kTargetRpc && !target)) return;
    return session.server->SendCall(*this, index, arguments, target);
  }
  if (!session.client) return LogError("Command function {} called on server.", call->name);
  // On a host both ends share the process: the command is read back from its written arguments and
  // runs at once, before the authority check and without a sender.
  if (session.server) {
    WireReader reader(arguments.Bytes());
    return RunCall(*call, reader, nullptr);
  }
  // A `kServerCommand` therefore runs on a host but is not sent from a remote client.
  if (!HasAuthority() || call->kind == kServerCommand) {
    return LogWarning("Command function {} called without authority.", call->name);
  }
  session.client->SendCommand(*this, index, arguments);
}

void NetBehaviour::RunCall(const NetSchema::CallEntry& call, WireReader& arguments,
                           const ConnectionPtr& sender) {
  // Restores the earlier sender afterwards, so a call raised within another leaves the outer one's
  // sender intact.
  const Override from(remoteSender, sender);
  Guard(call.name, [&] { call.run(*this, arguments); });
}

}  // namespace engine
