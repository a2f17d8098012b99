/*
 * Builds the small match that the inputs are played into, and drives it. `MatchYard` registers the
 * templates and makes the manager once, then loads the map anew on each call. A caller that wants
 * a session starts it on that manager with a scripted transport and hands both input and transport
 * to `PlayPackets`, which mixes packets with frames and stops the session at the end. `Walker`
 * supplies the variables and calls that those packets can reach.
 */
#include "match_yard.h"

#include "engine/net/network.h"
#include "engine/net/session/session.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "online/framework/inventory/character_inventory.h"
#include "online/framework/items/item_data.h"
#include "online/framework/items/item_manager.h"

namespace fuzz {
namespace {

constexpr float kFrameLength = 1.0f / 60;

void AddWalker(engine::Ref<engine::Node> root) {
  root->Add<Walker>();
  root->Add<engine::NetIdentity>();
}

void AddItem(engine::Ref<engine::Node> root, std::string name, bool stack) {
  root->Add<engine::NetIdentity>();
  const engine::Ref<online::ItemData> item = root->Add<online::ItemData>();
  item->ItemName = std::move(name);
  item->Stack = stack;
}

/// A catalogue of a stacking and a single item, and somebody to carry them.
void BuildStore() {
  const engine::Ref<online::ItemManager> items =
      engine::CreateNode("Items")->Add<online::ItemManager>();
  // Both names must be registered by now, which `MatchYard` does before it loads the map.
  for (const char* name : {"Ammo", "Helmet"}) {
    items->ItemsList.push_back(engine::LoadTemplate(name)->Get<online::ItemData>());
  }
  const engine::Ref<engine::Node> carrier = engine::CreateNode("Carrier");
  carrier->Add<engine::NetIdentity>();
  carrier->Add<online::CharacterInventory>();
}

}  // namespace

void Walker::Declare(engine::NetSchema& schema) const {
  schema.Variable(&Walker::health, &Walker::OnHealth);
  schema.Variable(&Walker::speed);
  schema.Variable(&Walker::label);
  schema.Variable(&Walker::goal);
  schema.Variable(&Walker::facing);
  schema.Variable(&Walker::pet);
  schema.Command("CmdHurt", &Walker::CmdHurt);
  schema.Command("CmdWalk", &Walker::CmdWalk);
  schema.Command("CmdLeave", &Walker::CmdLeave);
  schema.Rpc("RpcCry", &Walker::RpcCry);
  schema.TargetRpc("TargetWhisper", &Walker::TargetWhisper);
}

void Walker::CmdHurt(int damage, const std::string& cry) {
  // From a health of 100, a damage of 30 leaves 70, and the sender is told true since 30 is over
  // 10, which sets `speed` to 2. A damage of 10 is not over it and gives 0.5.
  health = health - damage;
  Raise(&Walker::RpcCry, cry);
  RaiseOn(RemoteSender(), &Walker::TargetWhisper, damage > 10);
}

void Walker::CmdWalk(engine::Vec3 newGoal, engine::Quat newFacing,
                     engine::Ref<engine::Node> newPet) {
  goal = newGoal;
  facing = newFacing;
  pet = newPet;
  node().SetPose(newGoal, newFacing);
}

// The walker goes in the middle of a session, so later packets of the same input may still name
// it.
void Walker::CmdLeave() { node().Destroy(); }

void Walker::RpcCry(const std::string& cry) { label = cry; }

void Walker::TargetWhisper(bool loud) { speed = loud ? 2.0f : 0.5f; }

void Walker::OnHealth(int value) { health = value; }

void YardManager::OnServerAddPlayer(const engine::ConnectionPtr& connection) {
  engine::Network::SetPlayer(connection, engine::Instantiate(engine::LoadTemplate("Walker")));
}

engine::Ref<YardManager> MatchYard() {
  static const engine::Ref<YardManager> manager = [] {
    engine::RegisterTemplate("Walker", AddWalker);
    engine::Network::RegisterSpawnable("Walker");
    engine::RegisterTemplate("Ammo",
                             [](engine::Ref<engine::Node> root) { AddItem(root, "Ammo", true); });
    engine::RegisterTemplate(
        "Helmet", [](engine::Ref<engine::Node> root) { AddItem(root, "Helmet", false); });
    const engine::Ref<YardManager> made = engine::CreateNode("Manager")->Add<YardManager>();
    // The static reference outlives every map, and each call loads the map again, so the manager's
    // node must survive scene loads.
    made->node().KeepAlive();
    made->gameKey = "yard";
    return made;
  }();
  // Other entries play scenes of their own in the same process.
  engine::SetSceneList({{"Map", [] {
                           AddWalker(engine::CreateNode("Statue"));
                           AddWalker(engine::CreateNode("Guard", {3, 0, 0}));
                           BuildStore();
                         }}});
  engine::LoadScene("Map");
  // `FeedRecords` looks up the carrier right after `MatchYard` returns, so the map has to be in
  // place by then.
  engine::FrameLoop::RunFrame(kFrameLength);
  return manager;
}

void PlayPackets(FuzzedBytes& input, ScriptedTransport& transport, std::span<const int> peers) {
  // Events that the caller queued, such as connections, get a frame before the first fuzzed
  // packet.
  engine::FrameLoop::RunFrame(kFrameLength);
  while (!input.AtEnd()) {
    // Each round takes at least this byte, so the loop ends with the input.
    const std::uint8_t choice = input.TakeByte();
    if (choice % 2 == 0) {
      // With three peers, a choice of 4 picks index 2 and a choice of 6 wraps round to index 0.
      // `peers` must not be empty, as its size is the divisor.
      transport.Receive(peers[choice / 2 % peers.size()], input.TakePiece());
    } else {
      engine::FrameLoop::RunFrame(kFrameLength);
    }
  }
  // Pieces queued since the last frame are still waiting in the transport, so one more frame comes
  // before the stop.
  engine::FrameLoop::RunFrame(kFrameLength);
  engine::Session::Instance().Stop();
  engine::FrameLoop::RunFrame(kFrameLength);
}

std::string Framed(const engine::WireWriter& message) {
  // The length goes through a writer of its own, so it has the wire's encoding for a size.
  // `FeedHost` joins two framed messages in one packet, where the length tells where the first
  // ends.
  return engine::WireWriter(message.Bytes().size()).Bytes() + message.Bytes();
}

}  // namespace fuzz
