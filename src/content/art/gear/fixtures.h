#pragma once

#include <string_view>

#include "engine/core/mesh.h"

namespace art {

/// Things in the world that a player uses. Each stands on the origin and faces +Z.
enum class Fixture {
  kSupplyCrate,  ///< 1.4 m each way.
  kDeathBox,     ///< What a fallen player leaves; 0.9 m wide.
  kCampfire,     ///< 1.1 m across, with glowing embers and small flames.
  kCooker,       ///< The same under a pot on a tripod.
  kWoodenDoor,   ///< Doors hinge on the origin and reach along +X; see `kDoorSize`.
  kSteelDoor,
  kDoorFrame,     ///< Round a shut door with the same origin.
  kRoundTarget,   ///< On an easel; the bull is at `kTargetCentre`.
  kFigureTarget,  ///< A board 1.8 m tall that can be tipped over about X, with the same centre.
};

inline constexpr int kFixtureCount = 9;
inline constexpr engine::Vec3 kDoorSize{1.1f, 2.2f, 0.07f};
inline constexpr engine::Vec3 kTargetCentre{0, 1.2f, 0};

engine::MeshPtr FixtureMesh(Fixture fixture);
std::string_view FixtureName(Fixture fixture);
/// The round target's easel with nothing on it, as it stands when the target is shot to pieces.
engine::MeshPtr EaselMesh();
/// 0.6 m wide, rising from the origin, with its rungs along X.
engine::MeshPtr LadderMesh(float height);

}  // namespace art
