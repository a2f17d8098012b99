#pragma once

#include "engine/core/mesh.h"
#include "engine/core/vocabulary.h"

/// The pieces of an outdoor armoury where guns hang on show: a shelter with a rack wall, and the
/// concrete pad of a shooting range in front of it.
namespace art {

using namespace engine::vocabulary;

inline constexpr float kRackBayWidth = 1.6f;    ///< Metres along X for one gun.
inline constexpr float kRackGunHeight = 1.45f;  ///< Where a gun hangs, above the floor.
inline constexpr float kRackWallDepth = 0.35f;  ///< From the origin to the face of the wall, at +Z.

/// `bays` bays of a plank wall along +X from the origin, under a lean-to roof on posts, with a
/// peg pair and a brass name plate in each bay. The open side faces -Z.
engine::MeshPtr GunRackMesh(int bays);
/// A concrete pad `length` metres along X and `depth` towards -Z, with lane marks and a low
/// sandbag wall along its far edge.
engine::MeshPtr RangePadMesh(float length, float depth);

}  // namespace art
