/*
 * Checks which objects a character can pick up, by network ID through a command and by a ray. Each
 * Pickable counts its own calls, so a test can tell a refused pick-up from a repeated one.
 */
#include "online/character/yard.h"

namespace online {
namespace {

using namespace engine;

/// Counts who picked it up.
class Pickable : public NetBehaviour {
 public:
  int pickups = 0;
  void ListMessages(MessageTable& table) const override { table.Add("Pickup", &Pickable::Pickup); }
  void Pickup(Ref<Node>) { ++pickups; }
};

class Interaction : public Yard {
 protected:
  Interaction() {
    RegisterTemplate("Pickable", [](Ref<Node> root) {
      root->Add<NetIdentity>();
      root->Add<Pickable>();
      root->Add<BoxCollider>(Vec3(2, 1, 2));
    });
    Network::RegisterSpawnable("Pickable");
  }

  // Spawns the object on the network, so that it has an ID, and runs a frame before handing it
  // out.
  static Ref<Pickable> Place(Vec3 at) {
    const Ref<Node> node = Instantiate(LoadTemplate("Pickable"), at, Quat());
    Network::Spawn(node);
    test::RunFrames();
    return node->Get<Pickable>();
  }
};

TEST_F(Interaction, ADirectPickUpReachesOnlyWhatLiesWithinReachOfTheSender) {
  const auto me = Spawn("me", 1);
  const auto near = Place({0, 0.5f, 3.5f});  // Its near side is 2.5 m away.
  const auto far = Place({0, 0.5f, 40});
  for (const auto& target : {near, far}) {
    me->Raise(&CharacterSystem::CmdDirectObjectInteractive, target->NetId());
  }
  EXPECT_EQ(near->pickups, 1);
  EXPECT_EQ(far->pickups, 0);

  // The far box begins at z = 39, so it is now 1 m away.
  me->PlaceAt({0, 0, 38});
  me->Raise(&CharacterSystem::CmdDirectObjectInteractive, far->NetId());
  EXPECT_EQ(far->pickups, 1) << "reach is measured from where the character is now";
}

TEST_F(Interaction, TheRayPicksUpWhatAnswersAndStopsAtWhatDoesNot) {
  const auto me = Spawn("me", 1);
  const auto crate = Place({0, 0.5f, 2});
  me->Interactive(Vec3(0, 0.5f, 0), kForward);
  EXPECT_EQ(crate->pickups, 1);

  // The wall fills z from 0.5 to 0.7, in front of the crate, whose near side is at z = 1. The ray
  // meets the wall first and must end there, though the wall has no Pickup to answer with.
  const Ref<Node> wall = CreateNode("Wall", {0, 0.5f, 0.6f});
  wall->Add<BoxCollider>(Vec3(2, 1, 0.2f));
  test::RunFrames(3);
  me->Interactive(Vec3(0, 0.5f, 0), kForward);
  EXPECT_EQ(crate->pickups, 1) << "a plain wall stands in the way";
}

}  // namespace
}  // namespace online
