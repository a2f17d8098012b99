#pragma once

#include <cstdint>
#include <functional>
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
  std::vector<std::uint64_t> shapes;  ///< The fingerprint of each collider's shape where it stands.
  std::vector<Vec3> corners;          ///< Three for each triangle; needed only for baking.
  std::vector<Link> links;            ///< A link's place here is its id in the baked mesh.

  /// Differs whenever the baked mesh would. It needs the shapes, not the corners.
  std::uint64_t Fingerprint() const;
};

/// The tiles of a mesh, in Detour's own format.
struct BakedNavMesh {
  Vec3 origin;
  float tileSize = 1;
  std::vector<std::vector<unsigned char>> tiles;
  bool isBundled = false;  ///< Whether the bundled file holds this mesh, read from it or written.
};

/// Uses every core; the result does not depend on how many there are.
BakedNavMesh BakeNavMesh(const NavGeometry& geometry);

/// The bundled mesh of that name if it was baked from this geometry. Otherwise adds the corners,
/// bakes it, and bundles it for the next time unless the name is empty.
BakedNavMesh LoadOrBakeNavMesh(const std::string& name, NavGeometry& geometry,
                               const std::function<void(std::vector<Vec3>&)>& addCorners);

}  // namespace engine
