#pragma once

#include <string>

#include "content/art/land/climate.h"
#include "engine/core/mesh.h"
#include "engine/scene/node.h"

namespace art {

enum class PropKind {
  // Buildings that can be entered.
  kCottage,
  kTownHouse,
  kBarn,
  kChapel,
  kWarehouse,
  kBarracks,
  kBunker,
  kRuin,
  kTent,
  kWatchtower,
  // Closed buildings and landmarks.
  kShed,
  kWindmill,
  kSilo,
  kWaterTower,
  kRadioMast,
  kRuinedTower,
  kLighthouse,
  kFuelTank,
  // Lengths that join end to end along x.
  kStoneWall,
  kConcreteWall,
  kFence,
  kWireFence,
  kHedge,
  kSandbags,
  // Loose things.
  kRoadBarrier,
  kContainer,
  kBarrel,
  kCrate,
  kCrateStack,
  kHayBale,
  kHayStack,
  kLogPile,
  kCarWreck,
  kTruckWreck,
  kCart,
  kWell,
  kMarketStall,
  kTankTrap,
  kPole,
  kRubble,
  kCount
};

/// A place on the ground where one is shielded from the direction `facing`.
struct CoverSpot {
  Vec3 position;
  Vec3 facing;       ///< Level, toward the obstacle.
  bool low = false;  ///< One crouches behind it and fires over it.
  Vec3 stepOut;      ///< For high cover, the level step sideways that clears its corner.
};

/// A way across a low obstacle, between two points on the ground.
struct Crossing {
  enum class Kind { kVault, kLeap };

  Kind kind = Kind::kVault;
  Vec3 from;
  Vec3 to;
};

/// A building or a piece of scenery. It stands on y = 0 around its origin, with its front toward
/// +z.
struct Prop {
  std::string name;
  engine::MeshPtr mesh;
  engine::MeshPtr farMesh;  ///< Optional.
  float farDistance = 0;
  float drawDistance = 0;
  engine::MeshPtr rotor;  ///< Optional: turns about z at `rotorHub`, as a windmill's sails do.
  Vec3 rotorHub;

  List<engine::Bounds> solidBoxes;
  List<engine::MeshPtr> solidHulls;
  engine::Bounds bounds;   ///< Of the mesh.
  bool isUpright = false;  ///< It needs level ground, where other props lean with the slope.

  List<CoverSpot> cover;
  List<Crossing> crossings;
  List<Vec3> lootSpots;  ///< On the floor, with room to stand.
};

inline constexpr int kPropVariants = 3;

/// Modelled on first use. Variants differ in colour only, and wrap around.
const Prop& GetProp(PropKind kind, int variant = 0, Climate climate = Climate::kGreen);

/// Gives a node the prop's look and static colliders.
void DressAsProp(Ref<Node> node, const Prop& prop);
/// The same on a new child.
Ref<Node> AddProp(Ref<Node> parent, const Prop& prop, Vec3 localPosition, Quat localRotation = {});

}  // namespace art
