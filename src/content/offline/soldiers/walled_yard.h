#pragma once

#include "content/art/land/land_description.h"
#include "content/art/land/land_plan.h"
#include "engine/core/geometry.h"
#include "engine/scene/node.h"

/// The walled gravel yard that the soldier practice scenes are fought in, on a small green land.
namespace content {
using namespace engine::vocabulary;

/// The yard's walls stand on this rectangle, in metres on the ground plane.
inline constexpr engine::Rect kWalledYard{-45, -40, 90, 80};

bool InWalledYard(Vec3 point);

/// A layout with the yard's levelled ground and gravel, to which a scene adds its props before
/// `AddYardWalls`.
art::Layout WalledYardGround();
void AddYardWalls(art::Layout& yard);

/// A land of its own round the yard, cleared of woods inside it.
art::LandDescription WalledYardLand(int seed, art::Layout layout);

/// The navigation mesh over the yard, on the land's node.
void AddYardNavigation(Ref<Node> ground);

/// The "AI Controller" node, with a cover node at each of the plan's cover spots inside the walls.
/// A scene adds its other cover nodes, then the controller script that takes them all, before any
/// soldier or link, which register with it.
Ref<Node> AddYardController(const art::LandPlan& plan);

}  // namespace content
