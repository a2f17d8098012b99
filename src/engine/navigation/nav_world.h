#pragma once

#include <cstdint>

#include <recastnavigation/DetourNavMeshQuery.h>

#include <memory>
#include <vector>

#include "engine/navigation/nav_geometry.h"

namespace engine {

/// A scene's loaded navigation mesh. Internal to the navigation library.
class NavWorld {
 public:
  static constexpr int kLongestPath = 1024;  ///< Polygons.

  struct Place {
    dtPolyRef polygon;
    Vec3 point;
  };

  struct Route {
    std::vector<dtPolyRef> polygons;
    Vec3 end;  ///< The goal, or as near to it as the route comes.
    bool isPartial = false;
    Vec3 start;  ///< Where the search began.
  };

  /// Of the scene's `NavSurface`, loaded on first use. Null without one.
  static std::shared_ptr<NavWorld> Current();

  NavWorld(Node& root, const std::string& name, const NavMeshSettings& settings);

  std::optional<Place> Nearest(Vec3 point, float maxDistance);
  Route FindRoute(const Place& from, const Place& to);
  /// The same search, made a share at a time, over as many calls as it takes: the route found is
  /// the one that `FindRoute` finds. One such search at a time; beginning another drops it.
  void BeginRoute(const Place& from, const Place& to);
  /// Looks at up to `polygons` more and returns how many it did; `done` once the search has ended.
  int ContinueRoute(int polygons, bool& done);
  Route FinishRoute();
  /// Polygons that the route searches have looked at, all told: what they cost.
  std::uint64_t PolygonsSearched() const { return polygonsSearched_; }
  /// The corners of the shortest way through the polygons, `from` included.
  List<Vec3> Corners(Vec3 from, Vec3 to, const dtPolyRef* polygons, int count);
  /// The mesh only approximates the ground; this is the height of the colliders themselves.
  float GroundHeight(const Place& place);

  bool IsLink(dtPolyRef polygon) const { return mesh_.getOffMeshConnectionByRef(polygon); }
  Ref<NavLink> LinkOf(dtPolyRef polygon) const;
  const List<Vec3>& Vertices() const { return vertices_; }
  bool IsBundled() const { return baked_.isBundled; }
  dtNavMeshQuery* Query() { return &query_; }
  const dtQueryFilter* Filter() const { return &filter_; }

 private:
  /// The static colliders within the root, whose shapes the geometry now names.
  List<Ref<Collider>> FindGround(NavGeometry& geometry);
  void FindLinks(NavGeometry& geometry);
  void AddTiles();
  std::vector<std::vector<dtPolyRef>> FindIslands() const;
  float AreaOf(const std::vector<dtPolyRef>& island) const;
  void DropSmallIslands();
  void ListVertices();
  Route Finish(std::vector<dtPolyRef> polygons, const Place& from, const Place& to);

  Ref<Node> root_;
  LayerMask groundLayers_ = 0;
  List<Ref<NavLink>> links_;
  BakedNavMesh baked_;  ///< `mesh_` works in its tiles' memory.
  dtNavMesh mesh_;
  dtNavMeshQuery query_;
  dtNavMeshQuery slicedQuery_;  ///< Its own nodes, so that other searches leave it be.
  Place slicedFrom_{};
  Place slicedTo_{};
  std::uint64_t polygonsSearched_ = 0;
  dtQueryFilter filter_;
  List<Vec3> vertices_;
};

}  // namespace engine
