/*
 * Turns collision triangles and links into Detour tiles on several threads. The constructor fixes
 * the area and the tile size, `Bake` splits the area into a grid of jobs, and each worker takes
 * jobs by number until none is left. A job goes through Recast's steps in order, from triangles to
 * solid cells, open space, regions, outlines and polygons, and `Pack` joins these with the links
 * into one block of bytes. The workers share what they only read, two atomic counters, and a list
 * in which each job has its own slot.
 */
#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <atomic>
#include <chrono>
#include <glm/gtc/type_ptr.hpp>
#include <numeric>
#include <thread>

#include "engine/navigation/nav_geometry.h"
#include "engine/scene/frame_loop.h"

namespace engine {
namespace {

// With cells of 0.25 m a tile is 48 m wide.
constexpr int kTileCells = 192;
constexpr float kCellHeight = 0.1f;
// Regions are measured in cells, so their real size follows the cell size: at 0.25 m, 16 cells are
// 1 square metre and 400 are 25. Recast drops isolated regions below the first and tries to merge
// those below the second into a neighbour.
constexpr int kLeastRegionCells = 16;
constexpr int kMergedRegionCells = 400;
constexpr float kOutlineErrorCells = 1.3f;
constexpr float kDetailSpacing = 5;
constexpr float kDetailError = 0.25f;
// In metres. Detour joins a link's end to the mesh only where it finds a polygon this near.
constexpr float kLinkRadius = 1;
constexpr unsigned short kWalkable = 1;
/// Each worker holds grids of its own, and more than this bake no faster.
constexpr unsigned kMostWorkers = 8;

template <class T>
using RecastPtr = std::unique_ptr<T, void (*)(T*)>;

struct TileJob {
  int column;
  int row;
  std::vector<int> corners;  ///< Places in the geometry's corners, three for each triangle.
};

class Baker {
 public:
  // Keeps references into the geometry, which must outlive the baker. The radius is rounded up to
  // whole cells: 0.4 m in cells of 0.25 m gives 2, and so a border of 5 cells, or 1.25 m.
  explicit Baker(const NavGeometry& geometry)
      : geometry_(geometry),
        settings_(geometry.settings),
        radiusCells_(CeilToInt(settings_.agentRadius / settings_.cellSize)),
        borderCells_(radiusCells_ + 3),
        tileSize_(kTileCells * settings_.cellSize) {
    for (const Vec3& corner : geometry.corners) area_.Add(corner);
    if (!settings_.area.IsEmpty()) {
      area_ = {glm::max(area_.min, settings_.area.min), glm::min(area_.max, settings_.area.max)};
    }
  }

  BakedNavMesh Bake() const {
    if (area_.IsEmpty()) return {};
    const std::vector<TileJob> jobs = PlanTiles();
    BakedNavMesh mesh{area_.min, tileSize_};
    mesh.tiles.resize(jobs.size());
    std::atomic<std::size_t> next = 0;
    std::atomic<std::size_t> finished = 0;
    // `hardware_concurrency` may return 0 when the number is unknown, hence the lower bound. The
    // threads use the locals above by reference; declared last, the workers are joined before
    // those are destroyed.
    std::vector<std::jthread> workers(
        std::clamp(std::thread::hardware_concurrency(), 1u, kMostWorkers));
    for (std::jthread& worker : workers) {
      worker = std::jthread([&] {
        // `next++` gives each number to one worker. As the slots exist beforehand, no write moves
        // another's tile, and the tiles keep the order of the jobs whichever worker finishes
        // first.
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
          mesh.tiles[i] = BakeTile(jobs[i]);
          ++finished;
        }
      });
    }
    // A large map takes seconds, in which a host's joiners must still hear from it.
    while (finished < jobs.size()) {
      FrameLoop::KeepResponsive();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Joins the threads before the list that they wrote to is changed.
    workers.clear();
    std::erase_if(mesh.tiles, [](const auto& tile) { return tile.empty(); });
    return mesh;
  }

 private:
  float Border() const { return static_cast<float>(borderCells_) * settings_.cellSize; }

  std::vector<TileJob> PlanTiles() const {
    const glm::ivec3 count = glm::max(glm::ivec3(glm::ceil(area_.Size() / tileSize_)), 1);
    std::vector<TileJob> jobs;
    // Row by row: in a grid 3 tiles wide, job 4 is column 1 of row 1.
    for (int i = 0; i < count.x * count.z; ++i) jobs.push_back({i % count.x, i / count.x});
    for (int first = 0; first < static_cast<int>(geometry_.corners.size()); first += 3) {
      Bounds triangle;
      for (int i = 0; i < 3; ++i) triangle.Add(geometry_.corners[first + i] - area_.min);
      // A triangle goes to every tile whose border its box reaches. With tiles of 48 m and a
      // border of 1.25 m, one from x = 47 to 47.5 widens to 45.75..48.75 and lands in columns 0
      // and 1. For one too far outside the grid, low exceeds high and the loops do nothing.
      const auto low = glm::max(glm::ivec3(glm::floor((triangle.min - Border()) / tileSize_)), 0);
      const auto high =
          glm::min(glm::ivec3(glm::floor((triangle.max + Border()) / tileSize_)), count - 1);
      for (int row = low.z; row <= high.z; ++row) {
        for (int column = low.x; column <= high.x; ++column) {
          std::vector<int>& corners = jobs[row * count.x + column].corners;
          corners.insert(corners.end(), {first, first + 1, first + 2});
        }
      }
    }
    return jobs;
  }

  /// The space in the tile and its border where an agent can stand; null on failure.
  RecastPtr<rcCompactHeightfield> FindOpenSpace(rcContext& context, const TileJob& job) const {
    // With the default settings, column 1 starts 46.75 m from the area's edge and ends at 97.25 m:
    // 50.5 m, which is the 202 cells counted below.
    const Vec3 low = area_.min + Vec3(job.column, 0, job.row) * tileSize_ - Border();
    const Vec3 high(low.x + tileSize_ + 2 * Border(), area_.max.y + settings_.agentHeight,
                    low.z + tileSize_ + 2 * Border());
    const int cells = kTileCells + 2 * borderCells_;
    // Rounded up, so that headroom is not underestimated: 1.8 m is 18 cells of 0.1 m.
    const int height = CeilToInt(settings_.agentHeight / kCellHeight);
    const int climb = RoundToInt(settings_.stepHeight / kCellHeight);
    const float* corners = glm::value_ptr(geometry_.corners.front());
    const int cornerCount = static_cast<int>(geometry_.corners.size());
    const int triangles = static_cast<int>(job.corners.size() / 3);

    // Starts at 0, Recast's mark for ground that cannot be walked on. Triangles that are too steep
    // keep it, but are still rasterized and so still block the way.
    std::vector<unsigned char> areas(triangles);
    rcMarkWalkableTriangles(&context, settings_.maxSlope, corners, cornerCount, job.corners.data(),
                            triangles, areas.data());
    const RecastPtr<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
    RecastPtr<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    if (!rcCreateHeightfield(&context, *solid, cells, cells, glm::value_ptr(low),
                             glm::value_ptr(high), settings_.cellSize, kCellHeight) ||
        !rcRasterizeTriangles(&context, corners, cornerCount, job.corners.data(), areas.data(),
                              triangles, *solid, climb)) {
      return {nullptr, nullptr};
    }
    // This filter must come before the one for ledges, since it can make spans walkable again that
    // the other has ruled out.
    rcFilterLowHangingWalkableObstacles(&context, climb, *solid);
    rcFilterLedgeSpans(&context, height, climb, *solid);
    rcFilterWalkableLowHeightSpans(&context, height, *solid);
    if (!rcBuildCompactHeightfield(&context, height, climb, *solid, *open) ||
        !rcErodeWalkableArea(&context, radiusCells_, *open)) {
      open.reset();
    }
    return open;
  }

  // Empty when the tile has no triangles, no walkable outline, or a step fails. `FindOpenSpace`
  // relies on the first check, as it takes the address of the first corner.
  std::vector<unsigned char> BakeTile(const TileJob& job) const {
    if (job.corners.empty()) return {};
    rcContext context(false);
    const auto open = FindOpenSpace(context, job);
    const RecastPtr<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
    const RecastPtr<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    const RecastPtr<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    // Each step reads what the one before it made, so the chain stops at the first failure.
    const bool built =
        open && rcBuildDistanceField(&context, *open) &&
        rcBuildRegions(&context, *open, borderCells_, kLeastRegionCells, kMergedRegionCells) &&
        rcBuildContours(&context, *open, kOutlineErrorCells, kTileCells / 2, *outlines) &&
        outlines->nconts > 0 &&
        rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons) &&
        rcBuildPolyMeshDetail(&context, *polygons, *open, kDetailSpacing, kDetailError, *detail);
    if (!built) return {};
    // Recast leaves the flags at 0, and Detour's query filter passes over polygons without a flag
    // that it includes.
    std::fill_n(polygons->flags, polygons->npolys, kWalkable);
    return Pack(job, *polygons, *detail);
  }

  std::vector<unsigned char> Pack(const TileJob& job, const rcPolyMesh& polygons,
                                  const rcPolyMeshDetail& detail) const {
    // Every tile is offered every link, and keeps those that start in it.
    std::vector<Vec3> linkEnds;
    std::vector<unsigned char> linkWays;
    for (const NavGeometry::Link& link : geometry_.links) {
      linkEnds.insert(linkEnds.end(), {link.start, link.end});
      linkWays.push_back(link.bothWays ? DT_OFFMESH_CON_BIDIR : 0);
    }
    const std::vector<float> linkRadii(linkWays.size(), kLinkRadius);
    const std::vector<unsigned short> linkFlags(linkWays.size(), kWalkable);
    const std::vector<unsigned char> linkAreas(linkWays.size(), RC_WALKABLE_AREA);
    // Numbered by place in the geometry's links, which is how a link in the mesh is traced back.
    std::vector<unsigned> linkIds(linkWays.size());
    std::iota(linkIds.begin(), linkIds.end(), 0);

    // Only borrows the arrays above, which must live until the data is created. The ends are read
    // as plain floats, six for each link.
    dtNavMeshCreateParams tile{
        .verts = polygons.verts,
        .vertCount = polygons.nverts,
        .polys = polygons.polys,
        .polyFlags = polygons.flags,
        .polyAreas = polygons.areas,
        .polyCount = polygons.npolys,
        .nvp = polygons.nvp,
        .detailMeshes = detail.meshes,
        .detailVerts = detail.verts,
        .detailVertsCount = detail.nverts,
        .detailTris = detail.tris,
        .detailTriCount = detail.ntris,
        .offMeshConVerts = reinterpret_cast<const float*>(linkEnds.data()),
        .offMeshConRad = linkRadii.data(),
        .offMeshConFlags = linkFlags.data(),
        .offMeshConAreas = linkAreas.data(),
        .offMeshConDir = linkWays.data(),
        .offMeshConUserID = linkIds.data(),
        .offMeshConCount = static_cast<int>(linkWays.size()),
        .tileX = job.column,
        .tileY = job.row,
        .bmin = {polygons.bmin[0], polygons.bmin[1], polygons.bmin[2]},
        .bmax = {polygons.bmax[0], polygons.bmax[1], polygons.bmax[2]},
        .walkableHeight = settings_.agentHeight,
        .walkableRadius = settings_.agentRadius,
        .walkableClimb = settings_.stepHeight + kDetailError,
        .cs = settings_.cellSize,
        .ch = kCellHeight,
        .buildBvTree = true,
    };
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&tile, &data, &size)) return {};
    // Detour allocated the block, so `dtFree` must release it, once the bytes have been copied
    // out.
    const std::unique_ptr<void, void (*)(void*)> owner(data, dtFree);
    return {data, data + size};
  }

  // The order matters: `borderCells_` is computed from `radiusCells_`, and that from `settings_`.
  const NavGeometry& geometry_;
  const NavMeshSettings& settings_;
  int radiusCells_;
  int borderCells_;
  float tileSize_;
  Bounds area_;
};

}  // namespace

BakedNavMesh BakeNavMesh(const NavGeometry& geometry) { return Baker(geometry).Bake(); }

}  // namespace engine
