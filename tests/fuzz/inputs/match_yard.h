#pragma once

#include <span>
#include <string>

#include "engine/net/net_identity.h"
#include "engine/net/net_manager.h"
#include "fuzzed_bytes.h"
#include "scripted_transport.h"

namespace fuzz {

/// A spawnable walker whose variables and calls take one of every kind of value.
class Walker : public engine::NetBehaviour {
 public:
  engine::Synced<int> health = 100;
  engine::Synced<float> speed = 1;
  engine::Synced<std::string> label;
  engine::Synced<engine::Vec3> goal;
  engine::Synced<engine::Quat> facing;
  engine::Synced<engine::Ref<engine::Node>> pet;

  void Declare(engine::NetSchema& schema) const override;

  void CmdHurt(int damage, const std::string& cry);
  void CmdWalk(engine::Vec3 goal, engine::Quat facing, engine::Ref<engine::Node> pet);
  void CmdLeave();
  void RpcCry(const std::string& cry);
  void TargetWhisper(bool loud);
  void OnHealth(int value);
};

/// Gives every client that has loaded a walker of its own.
class YardManager : public engine::NetManager {
 public:
  void OnServerAddPlayer(const engine::ConnectionPtr& connection) override;
};

/// A map with two walkers of its own, an item catalogue and a carrier, and the manager that hosts
/// or joins it. Made once for the process; each input starts from the map freshly loaded.
engine::Ref<YardManager> MatchYard();

/// Runs the session's frames while the transport is fed: each choice either delivers the next
/// piece from one of `peers` (the choice picks which; the first when there is one) or runs a
/// frame. Then the session stops.
void PlayPackets(FuzzedBytes& input, ScriptedTransport& transport, std::span<const int> peers);
inline void PlayPackets(FuzzedBytes& input, ScriptedTransport& transport, int peer) {
  PlayPackets(input, transport, std::span<const int>(&peer, 1));
}

/// A packet of one message, with its length in front as the session frames them.
std::string Framed(const engine::WireWriter& message);

}  // namespace fuzz
