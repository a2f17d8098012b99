#pragma once

#include "engine/core/mesh.h"
#include "engine/core/vocabulary.h"

/// The round target's face broken in pieces, to fly off its easel when it is shot apart.
namespace art {
using namespace engine::vocabulary;

inline constexpr int kTargetShardCount = 5;

struct TargetShard {
  engine::MeshPtr mesh;  ///< Around its own middle, so that it tumbles about it.
  Vec3 centre;           ///< Where that middle was on the whole target, from the easel's origin.
};

/// Piece `index`, 0 to `kTargetShardCount` - 1; together they make the whole face.
const TargetShard& TargetShardOf(int index);

}  // namespace art
