#pragma once

#include <cstdint>
#include <vector>

#include "engine/navigation/nav_mesh.h"

namespace engine {

/// Everything that a navigation mesh is baked from. Internal to the navigation library.
struct NavGeometry {
  struct Link {
    Vec3 start;
    Vec3 end;
    bool bothWays;
  };

  NavMeshSettings settings;
  std::vector<Vec3> corners;  ///< Three for each triangle.
  std::vector<Link> links;    ///< A link's place here is its id in the baked mesh.

  /// Differs whenever the baked mesh would.
  std::uint64_t Fingerprint() const;
};

/// The tiles of a mesh, in Detour's own format.
struct BakedNavMesh {
  Vec3 origin;
  float tileSize = 1;
  std::vector<std::vector<unsigned char>> tiles;
};

/// Uses every core; the result does not depend on how many there are.
BakedNavMesh BakeNavMesh(const NavGeometry& geometry);

/// The bundled mesh of that name if it was baked from this geometry. Otherwise bakes it, and
/// bundles it for the next time unless the name is empty.
BakedNavMesh LoadOrBakeNavMesh(const std::string& name, const NavGeometry& geometry);

}  // namespace engine
