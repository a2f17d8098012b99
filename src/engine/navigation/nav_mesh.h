#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/navigation/nav_agent.h"

namespace engine {

struct NavMeshSettings {
  Bounds area;  ///< Empty for wherever there are colliders.
  LayerMask layers = kAllLayers;
  float cellSize = 0.25f;  ///< Metres. Doorways need it this fine; baking costs its inverse square.
  float agentRadius = 0.4f;
  float agentHeight = 1.8f;
  float stepHeight = 0.5f;
  float maxSlope = 45;
};

class NavWorld;

/// Gives its scene a navigation mesh over the static colliders (no trigger, no body) within its own
/// top-level node. Small islands that nothing leads to, such as roofs, are left out.
///
/// With a name, the mesh is loaded from the bundled file of that name for as long as the colliders
/// stay the same; otherwise the start bakes it and writes that file for the next time. The build
/// bakes the game's own scenes' meshes beforehand (`navbake`). Without a name it is baked at every
/// start.
class NavSurface : public Component {
 public:
  explicit NavSurface(std::string name = {}, NavMeshSettings settings = {});

  void OnStart() override;

  const std::string& Name() const { return name_; }
  /// Whether the bundled file of its name holds the mesh that it uses. Starts the mesh.
  bool IsBundled();

 private:
  friend class NavWorld;

  const std::shared_ptr<NavWorld>& World();

  std::string name_;
  NavMeshSettings settings_;
  Transient<std::shared_ptr<NavWorld>> world_;
};

/// Where the mesh of that name is bundled.
std::filesystem::path BundledNavMeshFile(const std::string& name);

struct NavPath {
  PathStatus status = PathStatus::kInvalid;
  List<Vec3> corners;
};

/// The nearest point of the mesh within that distance.
std::optional<Vec3> SampleNavMesh(Vec3 point, float maxDistance);
NavPath FindNavPath(Vec3 from, Vec3 to);
/// Where a straight walk would meet an edge of the mesh; none when the way is clear.
std::optional<Vec3> NavMeshRaycast(Vec3 from, Vec3 to);
const List<Vec3>& NavMeshVertices();

}  // namespace engine
