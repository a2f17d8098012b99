#pragma once

#include <type_traits>

#include "engine/core/transient.h"
#include "engine/net/net_identity.h"
#include "engine/net/net_schema.h"

namespace engine {

/// A component with synchronised variables and remote calls, beside a `NetIdentity`:
///
///     void Door::Declare(NetSchema& schema) const {
///       schema.Variable(&Door::IsOpen, &Door::OnDoorOpen);
///       schema.Command("CmdKnock", &Door::CmdKnock);
///     }
///     Raise(&Door::CmdKnock, loudness);
///
/// A `Cmd...` or `Rpc...` method is only the message's body: calling it directly sends nothing.
/// A remote client sees an object's life in this order: creation, full state, `OnStartClient`,
/// `OnStartLocalPlayer` and `OnStartAuthority`, start. The host's client hooks wait for the next
/// poll. Changed variables always reach a client before a later call on the same object.
class NetBehaviour : public Component {
 public:
  /// Asked once for each class. A derived class calls its base's first.
  virtual void Declare(NetSchema&) const {}

  virtual void OnStartServer() {}
  virtual void OnStartClient() {}
  virtual void OnStartLocalPlayer() {}
  virtual void OnStartAuthority() {}
  /// A spawned object is being destroyed, on any peer and for any reason.
  virtual void OnNetworkDestroy() {}

  NetIdentity& Identity() const;
  int NetId() const { return Identity().NetId(); }
  bool IsServer() const { return Identity().IsServer(); }
  bool IsClient() const { return Identity().IsClient(); }
  bool IsLocalPlayer() const { return Identity().IsLocalPlayer(); }
  bool HasAuthority() const { return Identity().HasAuthority(); }
  const ConnectionPtr& ConnectionToClient() const { return Identity().ConnectionToClient(); }

  /// Inside a command: the remote peer that sent it. Null when the server's own code raised it.
  static const ConnectionPtr& RemoteSender();

  /// Raises a command, which on the server runs at once, or an RPC.
  template <class T, class... Parameters>
  void Raise(void (T::*method)(Parameters...), std::type_identity_t<Parameters>... arguments) {
    Dispatch(std::bit_cast<NetSchema::MethodKey>(method), WireWriter(arguments...), nullptr);
  }
  /// Raises a target RPC. A null or closed connection gets nothing.
  template <class T, class... Parameters>
  void RaiseOn(const ConnectionPtr& target, void (T::*method)(Parameters...),
               std::type_identity_t<Parameters>... arguments) {
    Dispatch(std::bit_cast<NetSchema::MethodKey>(method), WireWriter(arguments...), target);
  }

 private:
  friend class Client;
  friend class NetIdentity;
  friend class Server;
  friend class SyncedBase;

  struct SyncState {
    std::uint64_t dirtyBits = 0;
    double lastSent = -1e9;
    const NetSchema* schema = nullptr;
    Ref<NetIdentity> identity;
  };

  const NetSchema& Schema() const;
  void WatchVariables();
  void Dispatch(NetSchema::MethodKey key, const WireWriter& arguments, const ConnectionPtr& target);
  void RunCall(const NetSchema::CallEntry& call, WireReader& arguments,
               const ConnectionPtr& sender);

  mutable Transient<SyncState> sync_;
};

}  // namespace engine
