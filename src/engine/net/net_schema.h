#pragma once

#include <array>
#include <bit>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/net/synced.h"
#include "engine/net/wire.h"

namespace engine {

/// One networked class's variables and messages, from which the layer derives encoding, dirty
/// bits, sender checks and dispatch. Values may be bools, integers, enums, floats, vectors,
/// rotations, strings and `Ref<Node>`s of spawned objects.
class NetSchema {
 public:
  enum class Kind { kCommand, kServerCommand, kRpc, kTargetRpc };
  using MethodKey = std::array<std::byte, sizeof(void (NetSchema::*)())>;

  struct VariableEntry {
    std::function<SyncedBase&(NetBehaviour&)> field;
    std::function<void(NetBehaviour&, WireWriter&)> write;
    std::function<void(NetBehaviour&, WireReader&, bool withHook)> read;
    std::function<void(NetBehaviour&, const void* value)> hook;
  };

  struct CallEntry {
    std::string name;
    Kind kind;
    MethodKey key;
    std::function<void(NetBehaviour&, WireReader&)> run;
  };

  float sendInterval = 0.1f;  ///< Least real seconds between two updates of the variables.
  std::vector<VariableEntry> variables;
  std::vector<CallEntry> calls;

  /// The hook is given the new value and must store it. It runs for every value received, equal or
  /// not, and for every assignment on the host; it is skipped for the state sent with a spawn.
  template <class T, class Value, class Hook = std::nullptr_t>
  void Variable(Synced<Value> T::*member, Hook hook = nullptr) {
    const auto field = [member](NetBehaviour& owner) -> Synced<Value>& {
      return static_cast<T&>(owner).*member;
    };
    VariableEntry entry{.field = field};
    if constexpr (!std::is_null_pointer_v<Hook>) {
      entry.hook = [hook](NetBehaviour& owner, const void* value) {
        (static_cast<T&>(owner).*hook)(*static_cast<const Value*>(value));
      };
    }
    entry.write = [field](NetBehaviour& owner, WireWriter& out) { out.Write(*field(owner)); };
    entry.read = [field, onChange = entry.hook](NetBehaviour& owner, WireReader& in,
                                                bool withHook) {
      const auto value = in.Read<Value>();
      if (withHook && onChange) return onChange(owner, &value);
      field(owner) = value;
    };
    variables.push_back(std::move(entry));
  }

  /// Runs on the server. From a remote peer it is accepted only when that peer owns the object.
  template <class Method>
  void Command(std::string name, Method method) {
    AddCall(std::move(name), Kind::kCommand, method);
  }
  /// A command that only the server itself may raise.
  template <class Method>
  void ServerCommand(std::string name, Method method) {
    AddCall(std::move(name), Kind::kServerCommand, method);
  }
  /// Runs on every client; on the host at the next poll.
  template <class Method>
  void Rpc(std::string name, Method method) {
    AddCall(std::move(name), Kind::kRpc, method);
  }
  /// Runs on one client. The method has no parameter for the connection.
  template <class Method>
  void TargetRpc(std::string name, Method method) {
    AddCall(std::move(name), Kind::kTargetRpc, method);
  }

 private:
  template <class T, class... Parameters>
  void AddCall(std::string name, Kind kind, void (T::*method)(Parameters...)) {
    const auto run = [method](NetBehaviour& owner, WireReader& in) {
      [[maybe_unused]] std::tuple<std::decay_t<Parameters>...> arguments{
          in.Read<std::decay_t<Parameters>>()...};
      in.ExpectEnd();
      std::apply([&](auto&... each) { (static_cast<T&>(owner).*method)(each...); }, arguments);
    };
    calls.push_back({std::move(name), kind, std::bit_cast<MethodKey>(method), run});
  }
};

}  // namespace engine
