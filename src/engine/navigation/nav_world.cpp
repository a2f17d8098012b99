/*
 * Builds a scene's navigation mesh once, in the constructor, and then answers questions about it
 * through Detour. Colliders and links are gathered into a geometry description, from which the
 * mesh is loaded or baked; its tiles are then added, small islands shut off and vertices listed.
 * Routes are searched either in one call or in shares through a second query, and both ways end in
 * `Finish`, which settles where the route ends and whether it is partial. The queries point to
 * `mesh_` and `filter_`, and the mesh to the tiles in `baked_`, so these live and die together.
 */
#include "engine/navigation/nav_world.h"

#include <recastnavigation/DetourNode.h>

#include <bit>
#include <glm/gtc/type_ptr.hpp>
#include <unordered_set>

#include "engine/physics/physics.h"
#include "engine/physics/static_geometry.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

using glm::value_ptr;

// Size of each query's node pool. A route search that runs out of nodes gives the way to the best
// polygon it reached, which `Finish` then marks as partial.
constexpr int kSearchNodes = 8192;
constexpr int kReferenceBits = 22;  ///< What a polygon reference has for its tile and its index.
constexpr float kFirstReach = 1.5f;
constexpr float kFarthestReach = 4096;
constexpr float kGroundProbe = 0.9f;  ///< Metres above and below the mesh.
/// Of the largest island's area. What is smaller is a roof or the inside of a solid.
constexpr float kLeastIslandShare = 0.1f;

Vec3 VertexOf(const dtMeshTile& tile, int index) { return glm::make_vec3(tile.verts + 3 * index); }

}  // namespace

NavWorld::NavWorld(Node& root, const std::string& name, const NavMeshSettings& settings)
    : root_(root) {
  // Both calls fill the geometry, so they come before the mesh is loaded or baked from it.
  NavGeometry geometry{settings};
  const List<Ref<Collider>> ground = FindGround(geometry);
  FindLinks(geometry);
  // Listing the ground's triangles costs more than loading the mesh baked from them.
  baked_ = LoadOrBakeNavMesh(name, geometry, [&ground](std::vector<Vec3>& corners) {
    // Three corners a triangle: colliders of 1000 and 500 triangles reserve room for 4500 more.
    std::size_t triangles = 0;
    for (const Ref<Collider>& collider : ground) triangles += collider->TriangleCount();
    corners.reserve(corners.size() +
                    3 * triangles);  // Millions of corners must not grow twice over.
    for (const Ref<Collider>& collider : ground) collider->AppendTriangles(corners);
  });
  // The order matters: islands are found by walking the tiles' links, and the vertex list leaves
  // out polygons whose flags the island step has cleared.
  AddTiles();
  DropSmallIslands();
  ListVertices();
}

List<Ref<Collider>> NavWorld::FindGround(NavGeometry& geometry) {
  List<Ref<Collider>> ground;
  for (const Ref<Collider>& collider : StaticColliders(geometry.settings.layers)) {
    if (!collider->node().IsWithin(root_)) continue;
    ground.push_back(collider);
    geometry.shapes.push_back(collider->ShapeFingerprint());
    // `GroundHeight` later casts its ray against these layers.
    groundLayers_ |= Layers(collider->node().Layer());
  }
  return ground;
}

// `links_` and `geometry.links` grow in step, so an index into one fits the other; `LinkOf` relies
// on it. A link that is disabled or lacks an end enters neither.
void NavWorld::FindLinks(NavGeometry& geometry) {
  for (const Ref<NavLink>& link : FindAll<NavLink>()) {
    if (!link->IsEnabled() || !link->start || !link->end) continue;
    links_.push_back(link);
    geometry.links.push_back({link->start->Position(), link->end->Position(), link->bothWays});
  }
}

void NavWorld::AddTiles() {
  // Detour rounds the tile count up to a power of two when it shares out reference bits, so
  // rounding first wastes none. 100 tiles become 128, which takes 7 bits and leaves 15 of the 22,
  // or 32768 polygons a tile.
  const auto tiles = static_cast<int>(std::bit_ceil(baked_.tiles.size()));
  const dtNavMeshParams layout{{baked_.origin.x, baked_.origin.y, baked_.origin.z},
                               baked_.tileSize,
                               baked_.tileSize,
                               tiles,
                               (1 << kReferenceBits) / tiles};
  bool succeeded = dtStatusSucceed(mesh_.init(&layout));
  for (std::vector<unsigned char>& tile : baked_.tiles) {
    const int size = static_cast<int>(tile.size());
    // Without `DT_TILE_FREE_DATA` the mesh neither copies nor frees the tile, but writes its links
    // into that memory. `baked_` must therefore keep the tiles unmoved for as long as the mesh is
    // used.
    succeeded = succeeded && dtStatusSucceed(mesh_.addTile(tile.data(), size, 0, 0, nullptr));
  }
  if (!succeeded || dtStatusFailed(query_.init(&mesh_, kSearchNodes)) ||
      dtStatusFailed(slicedQuery_.init(&mesh_, kSearchNodes))) {
    throw Fault("the navigation mesh could not be set up");
  }
}

std::vector<std::vector<dtPolyRef>> NavWorld::FindIslands() const {
  std::vector<std::vector<dtPolyRef>> islands;
  std::unordered_set<dtPolyRef> seen;
  const auto flood = [&](dtPolyRef first) {
    std::vector<dtPolyRef>& island = islands.emplace_back(1, first);
    // The island is its own queue and grows during the loop, hence the index instead of an
    // iterator. The caller has already put `first` into `seen`.
    for (std::size_t i = 0; i < island.size(); ++i) {
      const dtMeshTile* tile = nullptr;
      const dtPoly* polygon = nullptr;
      mesh_.getTileAndPolyByRefUnsafe(island[i], &tile, &polygon);
      for (auto link = polygon->firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
        const dtPolyRef neighbour = tile->links[link].ref;
        if (neighbour && seen.insert(neighbour).second) island.push_back(neighbour);
      }
    }
  };
  for (int i = 0; i < mesh_.getMaxTiles(); ++i) {
    const dtMeshTile* tile = mesh_.getTile(i);
    for (int index = 0; tile->header && index < tile->header->polyCount; ++index) {
      const dtPolyRef polygon = mesh_.getPolyRefBase(tile) | index;
      if (seen.insert(polygon).second) flood(polygon);
    }
  }
  return islands;
}

float NavWorld::AreaOf(const std::vector<dtPolyRef>& island) const {
  float area = 0;
  for (const dtPolyRef reference : island) {
    const dtMeshTile* tile = nullptr;
    const dtPoly* polygon = nullptr;
    mesh_.getTileAndPolyByRefUnsafe(reference, &tile, &polygon);
    const auto corner = [&](int index) { return VertexOf(*tile, polygon->verts[index]); };
    // A fan of triangles around corner 0: a unit square gives two halves. A link's polygon has two
    // vertices and adds nothing.
    for (int i = 2; i < polygon->vertCount; ++i) {
      area += Length(Cross(corner(i - 1) - corner(0), corner(i) - corner(0))) / 2;
    }
  }
  return area;
}

void NavWorld::DropSmallIslands() {
  const auto islands = FindIslands();
  float largest = 0;
  for (const auto& island : islands) largest = std::max(largest, AreaOf(island));
  for (const auto& island : islands) {
    // With a largest island of 500, one of 40 is dropped and one of 60 stays.
    if (AreaOf(island) >= largest * kLeastIslandShare) continue;
    // The polygons remain in the mesh, but the default filter passes no polygon without flags, so
    // searches through `filter_` no longer find them.
    for (const dtPolyRef polygon : island) mesh_.setPolyFlags(polygon, 0);
  }
}

void NavWorld::ListVertices() {
  for (int i = 0; i < mesh_.getMaxTiles(); ++i) {
    // Detour's non-const `getTile` is private, so the mesh has to be read as const.
    const dtMeshTile& tile = *std::as_const(mesh_).getTile(i);
    if (!tile.header) continue;
    std::vector<bool> listed(tile.header->vertCount);
    // Link polygons start at `offMeshBase` and are left out. `listed` is kept per tile, so a point
    // on a border can appear once for each tile that stores it.
    for (const dtPoly& polygon : std::span(tile.polys, tile.header->offMeshBase)) {
      for (const int index : std::span(polygon.verts, polygon.flags ? polygon.vertCount : 0)) {
        if (!listed[index]) vertices_.push_back(VertexOf(tile, index));
        listed[index] = true;
      }
    }
  }
}

std::optional<NavWorld::Place> NavWorld::Nearest(Vec3 point, float maxDistance) {
  if (!IsFinite(point)) return std::nullopt;
  // Caps an infinite `maxDistance`, so that the widening ends. With a limit of 10 the reaches are
  // 1.5, 6 and 10.
  const float limit = std::min(maxDistance, kFarthestReach);
  // A wide search is slow, so it widens only as far as it must.
  for (float reach = std::min(kFirstReach, limit);; reach = std::min(reach * 4, limit)) {
    Place place{};
    query_.findNearestPoly(value_ptr(point), value_ptr(Vec3(reach)), &filter_, &place.polygon,
                           value_ptr(place.point));
    // The search covers a box, whose corners lie farther off than `reach`. A hit within `reach` is
    // final, since whatever a wider box adds is farther away than that; a hit in the corners is
    // not, and the search widens.
    if (place.polygon && Distance(place.point, point) <= reach) return place;
    if (reach >= limit) return std::nullopt;
  }
}

NavWorld::Route NavWorld::FindRoute(const Place& from, const Place& to) {
  std::vector<dtPolyRef> polygons(kLongestPath);
  int count = 0;
  query_.findPath(from.polygon, to.polygon, value_ptr(from.point), value_ptr(to.point), &filter_,
                  polygons.data(), &count, kLongestPath);
  polygonsSearched_ += query_.getNodePool()->getNodeCount();
  polygons.resize(count);
  return Finish(std::move(polygons), from, to);
}

void NavWorld::BeginRoute(const Place& from, const Place& to) {
  // Kept for `FinishRoute`, which needs both ends once the search is over.
  slicedFrom_ = from;
  slicedTo_ = to;
  slicedQuery_.initSlicedFindPath(from.polygon, to.polygon, value_ptr(from.point),
                                  value_ptr(to.point), &filter_);
}

int NavWorld::ContinueRoute(int polygons, bool& done) {
  int searched = 0;
  // At least one polygon a call, or a caller that loops until `done` with a share of 0 would never
  // finish. `searched` stays 0 if no search is in progress.
  const dtStatus status = slicedQuery_.updateSlicedFindPath(std::max(polygons, 1), &searched);
  polygonsSearched_ += searched;
  // A failed search is done too; `FinishRoute` then still returns a route, from the start polygon
  // alone.
  done = !dtStatusInProgress(status);
  return searched;
}

NavWorld::Route NavWorld::FinishRoute() {
  std::vector<dtPolyRef> polygons(kLongestPath);
  int count = 0;
  slicedQuery_.finalizeSlicedFindPath(polygons.data(), &count, kLongestPath);
  polygons.resize(count);
  return Finish(std::move(polygons), slicedFrom_, slicedTo_);
}

NavWorld::Route NavWorld::Finish(std::vector<dtPolyRef> polygons, const Place& from,
                                 const Place& to) {
  // Links at the tail are cut off, as a route cannot end midway over one. If the search for D
  // stopped at A, B, link, the route becomes A, B, is partial, and ends at the point of B closest
  // to the goal.
  Route route{std::move(polygons), to.point, false, from.point};
  while (!route.polygons.empty() && IsLink(route.polygons.back())) route.polygons.pop_back();
  // Callers take the front and back of a route without asking, so it has at least one polygon.
  if (route.polygons.empty()) route.polygons.push_back(from.polygon);
  route.isPartial = route.polygons.back() != to.polygon;
  if (route.isPartial) {
    query_.closestPointOnPoly(route.polygons.back(), value_ptr(to.point), value_ptr(route.end),
                              nullptr);
  }
  return route;
}

List<Vec3> NavWorld::Corners(Vec3 from, Vec3 to, const dtPolyRef* polygons, int count) {
  // Room for both ends and a corner per polygon, and so never empty when `corners[0]` is taken. If
  // the search fails, `found` stays 0 and the list comes back empty.
  List<Vec3> corners(count + 2);
  int found = 0;
  query_.findStraightPath(value_ptr(from), value_ptr(to), polygons, count, value_ptr(corners[0]),
                          nullptr, nullptr, &found, corners.Count());
  corners.resize(found);
  return corners;
}

float NavWorld::GroundHeight(const Place& place) {
  const auto isGround = [this](const RayHit& hit) {
    // Bodies and agents standing on the spot must not pass for ground.
    const bool isActor = hit.body || hit.colliderNode->GetInParents<NavAgent>();
    return !isActor && hit.colliderNode->IsWithin(root_);
  };
  // For a mesh point at height 2 the ray runs from 2.9 down to 1.1. If it meets no ground, the
  // mesh's own height is returned.
  const std::optional<RayHit> ground =
      RaycastFirst(place.point + kUp * kGroundProbe, kDown, 2 * kGroundProbe, groundLayers_,
                   Triggers::kIgnore, isGround);
  return ground ? ground->point.y : place.point.y;
}

// The polygon must be a link, as `IsLink` tells: for others Detour returns null here.
Ref<NavLink> NavWorld::LinkOf(dtPolyRef polygon) const {
  return links_[mesh_.getOffMeshConnectionByRef(polygon)->userId];
}

}  // namespace engine
