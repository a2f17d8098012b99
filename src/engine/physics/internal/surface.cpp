/*
 * Turns triangle meshes and height fields into surfaces that hand out their triangles near a box,
 * find where a ray first crosses them, and yield a convex hull and a fingerprint of their content.
 * Callers come in through Surface::Of, which shares one surface among all users of the same source
 * for as long as one of them holds it. A mesh searches a Bullet tree, while a terrain computes the
 * cells to look at straight from coordinates. Both pass candidate triangles to the same ray test.
 * Trees, hulls and fingerprints are made when first needed and then kept, except that a large mesh
 * starts its tree at once.
 */
#include "engine/physics/internal/surface.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <LinearMath/btConvexHullComputer.h>

#include <future>
#include <unordered_map>

#include "engine/core/fingerprint.h"
#include "engine/core/immortal.h"

namespace engine {
namespace {

/// Triangles overlap by this share of their size, so that no ray slips through a seam.
constexpr double kSeamOverlap = 1e-7;

// Solves for the ray's t and for the weights u and v of the second and third corner. For corners
// (0,0,0), (0,0,1), (1,0,0) and a ray from (0.25,2,0.25) along (0,-1,0), closing is 1, t is 2, and
// u and v are both 0.25, so it hits.
void KeepNearerCrossing(const Segment& ray, const Triangle& triangle,
                        std::optional<Crossing>& nearest) {
  const btVector3 normal = FaceDirection(triangle);
  const double closing = -normal.dot(ray.direction);
  // Drops faces met from behind or edge-on, and triangles without area, which also keeps the
  // divisions below from dividing by zero.
  if (closing <= 0) return;
  const btVector3 offset = ray.origin - triangle[0];
  const double t = offset.dot(normal) / closing;
  // The limit shrinks from the ray's end to the best crossing so far, so triangles may come in any
  // order.
  if (t < ray.from || t > (nearest ? nearest->t : ray.to)) return;
  const btVector3 across = offset.cross(ray.direction);
  const double u = (triangle[2] - triangle[0]).dot(across) / closing;
  const double v = -(triangle[1] - triangle[0]).dot(across) / closing;
  if (u >= -kSeamOverlap && v >= -kSeamOverlap && u + v <= 1 + kSeamOverlap) nearest = {t, normal};
}

// Lets Bullet's tree walks call a Visitor. It keeps only a reference, so the visitor must outlive
// the relay.
class TriangleRelay : public btTriangleCallback {
 public:
  explicit TriangleRelay(const Surface::Visitor& visit) : visit_(visit) {}

  void processTriangle(btVector3* corners, int, int) override {
    visit_({corners[0], corners[1], corners[2]});
  }

 private:
  const Surface::Visitor& visit_;
};

/// Triangles from which a mesh's search tree is built at once on a thread of its own, since the
/// first thing to come near would otherwise wait long for it.
constexpr int kLargeMesh = 20'000;

bool Holds(const Aabb& outer, const Aabb& inner) {
  return outer.min.x() <= inner.min.x() && outer.min.y() <= inner.min.y() &&
         outer.min.z() <= inner.min.z() && outer.max.x() >= inner.max.x() &&
         outer.max.y() >= inner.max.y() && outer.max.z() >= inner.max.z();
}

class MeshSurface : public Surface {
 public:
  explicit MeshSurface(MeshPtr mesh) : mesh_(std::move(mesh)) {
    // The bounds must be complete before the thread starts, since BuildTree reads them.
    for (const Vertex& vertex : mesh_->vertices) bounds_.Add(ToBullet(vertex.position));
    if (mesh_->TriangleCount() >= kLargeMesh) {
      building_ = std::async(std::launch::async, [this] { BuildTree(); });
    }
  }

  void ForEachTriangle(const Aabb& box, const Visitor& visit) override {
    if (Holds(box, bounds_)) return VisitAll(visit);  // Needs no tree.
    TriangleRelay relay(visit);
    Tree().processAllTriangles(&relay, box.min, box.max);
  }

  std::optional<Crossing> Raycast(const Segment& ray) override {
    std::optional<Crossing> nearest;
    // Needs to be a named Visitor: a lambda given straight to the relay would become a temporary
    // that is gone before the tree is walked.
    const Visitor test = [&](const Triangle& each) { KeepNearerCrossing(ray, each, nearest); };
    TriangleRelay relay(test);
    // The tree only narrows down the candidates. They are tested against the whole ray, so t still
    // counts from its origin and not from `from`.
    if (ray.to > ray.from) Tree().performRaycast(&relay, ray.At(ray.from), ray.At(ray.to));
    return nearest;
  }

  std::size_t TriangleCount() const override { return mesh_->indices.size() / 3; }

  std::uint64_t ComputeFingerprint() const override {
    Fingerprint fingerprint;
    for (const Vertex& vertex : mesh_->vertices) fingerprint.Add(vertex.position);
    for (const std::uint32_t index : mesh_->indices) fingerprint.Add(std::uint64_t{index});
    return fingerprint.Value();
  }

  /// A large mesh's tree is being built already, and is waited for only where it is needed.
  void Prepare() override {
    if (!building_.valid()) Tree();
  }

 private:
  void VisitAll(const Visitor& visit) const {
    const std::vector<std::uint32_t>& indices = mesh_->indices;
    // Indices left over after the last full triple are ignored: with 7 of them, i stops after 0
    // and 3.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
      visit({ToBullet(mesh_->vertices[indices[i]].position),
             ToBullet(mesh_->vertices[indices[i + 1]].position),
             ToBullet(mesh_->vertices[indices[i + 2]].position)});
    }
  }

  /// Built on first use, since most of a large world is never touched; a large mesh's is begun as
  /// the mesh is.
  btBvhTriangleMeshShape& Tree() {
    // Waits for the thread and passes on what it threw. Afterwards the future is no longer valid,
    // so later calls go straight to the tree.
    if (building_.valid()) building_.get();
    if (!tree_) BuildTree();
    return *tree_;
  }

  // Bullet keeps pointers into the mesh's own arrays and copies nothing, so the mesh must stay
  // alive and unchanged as long as the tree.
  void BuildTree() {
    btIndexedMesh part;
    part.m_numTriangles = mesh_->TriangleCount();
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh_->indices.data());
    part.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
    part.m_numVertices = static_cast<int>(mesh_->vertices.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(&mesh_->vertices[0].position);
    part.m_vertexStride = sizeof(Vertex);
    part.m_vertexType = PHY_FLOAT;
    triangles_.addIndexedMesh(part);
    // Must come before the shape is made, which would otherwise go through all triangles to find
    // the bounds.
    triangles_.setPremadeAabb(bounds_.min, bounds_.max);
    tree_ = std::make_unique<btBvhTriangleMeshShape>(&triangles_, true);
  }

  MeshPtr mesh_;
  btTriangleIndexVertexArray triangles_;
  std::unique_ptr<btBvhTriangleMeshShape> tree_;
  std::future<void> building_;  ///< Last, so that it is waited for before the rest goes.
};

class TerrainSurface : public Surface {
 public:
  explicit TerrainSurface(HeightFieldPtr field) : field_(std::move(field)) {
    const auto [lowest, highest] = std::ranges::minmax(field_->heights);
    bounds_ = {{0, lowest, 0}, {field_->Size().x, highest, field_->Size().y}};
  }

  // The box is clamped onto the grid, so one beyond the edge still gets cells along that edge.
  // Within the range only height leaves cells out.
  void ForEachTriangle(const Aabb& box, const Visitor& visit) override {
    const int lastRow = Row(box.max.z());
    const int lastColumn = Column(box.max.x());
    for (int row = Row(box.min.z()); row <= lastRow; ++row) {
      for (int column = Column(box.min.x()); column <= lastColumn; ++column) {
        VisitCell(column, row, box.min.y(), box.max.y(), visit);
      }
    }
  }

  // Walks from cell to cell in the order the ray passes them, so the first cell with a crossing
  // holds the nearest one and ends the walk.
  std::optional<Crossing> Raycast(const Segment& ray) override {
    std::optional<Crossing> nearest;
    const auto test = [&](const Triangle& each) { KeepNearerCrossing(ray, each, nearest); };
    int column = Column(ray.At(ray.from).x());
    int row = Row(ray.At(ray.from).z());
    for (double entry = ray.from; !nearest && entry <= ray.to;) {
      const double columnExit = Exit(column, ray.origin.x(), ray.direction.x());
      const double rowExit = Exit(row, ray.origin.z(), ray.direction.z());
      const double exit = std::min(columnExit, rowExit);
      const double entryHeight = ray.At(entry).y();
      // A ray that runs straight up or down never leaves its cell, so the exit may be infinite and
      // is cut to the ray's end.
      const double exitHeight = ray.At(std::min(exit, ray.to)).y();
      VisitCell(column, row, std::min(entryHeight, exitHeight), std::max(entryHeight, exitHeight),
                test);
      // Through a corner both exits are equal: the row steps first, and the column follows in the
      // next round at the same t.
      if (columnExit < rowExit) {
        column += ray.direction.x() > 0 ? 1 : -1;
      } else {
        row += ray.direction.z() > 0 ? 1 : -1;
      }
      if (column < 0 || row < 0 || column > field_->columns - 2 || row > field_->rows - 2) break;
      entry = exit;
    }
    return nearest;
  }

  std::size_t TriangleCount() const override {
    return std::size_t(field_->columns - 1) * std::size_t(field_->rows - 1) * 2;
  }

 private:
  std::uint64_t ComputeFingerprint() const override {
    Fingerprint fingerprint;
    // The dimensions count too, or 2 by 3 points would match 3 by 2 with the same heights.
    fingerprint.Add(std::uint64_t(field_->columns)).Add(std::uint64_t(field_->rows));
    fingerprint.Add(field_->cellSize);
    for (const float height : field_->heights) fingerprint.Add(height);
    return fingerprint.Value();
  }

  int Column(double x) const { return Cell(x, field_->columns); }
  int Row(double z) const { return Cell(z, field_->rows); }
  int Cell(double at, int points) const {
    // Clamped before the cast, so far-off values cannot overflow. With 5 points and a cell size of
    // 2 there are cells 0 to 3: x = 8 gives 3 and x = -1 gives 0.
    return static_cast<int>(std::clamp(at / field_->cellSize, 0.0, points - 2.0));
  }

  /// When a ray leaves a column or a row.
  double Exit(int cell, double origin, double speed) const {
    if (speed == 0) return kInfinity;
    // With a cell size of 2, a ray from 1 in cell 0 leaves at t = 1 either way: (2 - 1) / 1 or (0
    // - 1) / -1.
    return ((speed > 0 ? cell + 1.0 : cell) * field_->cellSize - origin) / speed;
  }

  btVector3 Corner(int column, int row) const {
    const double size = field_->cellSize;
    return {column * size, field_->heights[row * field_->columns + column], row * size};
  }

  /// Leaves out a cell that is wholly below `low` or above `high`.
  template <class Visit>
  void VisitCell(int column, int row, double low, double high, const Visit& visit) const {
    // Keeps rounding from dropping a level cell that the ray or box just touches.
    constexpr double kSlack = 1e-3;
    const btVector3 a = Corner(column, row);
    const btVector3 b = Corner(column, row + 1);
    const btVector3 c = Corner(column + 1, row + 1);
    const btVector3 d = Corner(column + 1, row);
    const auto [lowest, highest] = std::minmax({a.y(), b.y(), c.y(), d.y()});
    if (highest < low - kSlack || lowest > high + kSlack) return;
    // Both triangles wind so that they face up, and a ray from below therefore passes through.
    visit({a, b, c});
    visit({a, c, d});
  }

  HeightFieldPtr field_;
};

/// A surface keeps its source alive, so an address in the cache is never that of another source.
template <class Kind, class Source>
std::shared_ptr<Surface> Shared(const std::shared_ptr<const Source>& source) {
  auto& cache = Immortal<std::unordered_map<const Source*, std::weak_ptr<Surface>>>();
  if (const auto known = cache.find(source.get()); known != cache.end()) {
    return known->second.lock();
  }
  const auto forget = [&cache, key = source.get()](Surface* surface) {
    // The entry goes first, since deleting the surface may free the source, whose address could
    // then be used again.
    cache.erase(key);
    std::default_delete<Surface>()(surface);
  };
  const std::shared_ptr<Surface> surface(std::make_unique<Kind>(source).release(), forget);
  cache[source.get()] = surface;
  return surface;
}

}  // namespace

std::shared_ptr<Surface> Surface::Of(const MeshPtr& mesh) {
  return mesh && mesh->TriangleCount() > 0 ? Shared<MeshSurface>(mesh) : nullptr;
}

std::shared_ptr<Surface> Surface::Of(const HeightFieldPtr& field) {
  // It takes two points each way to make one cell, and the clamping in Cell relies on that.
  return field && field->columns > 1 && field->rows > 1 ? Shared<TerrainSurface>(field) : nullptr;
}

std::uint64_t Surface::ContentFingerprint() {
  if (!fingerprint_) fingerprint_ = ComputeFingerprint();
  return *fingerprint_;
}

const std::vector<Triangle>& Surface::HullFaces() {
  // The corners tell for both lists whether the hull exists, as BuildHull fills them together.
  if (hullCorners_.empty()) BuildHull();
  return hullFaces_;
}

const std::vector<btVector3>& Surface::HullCorners() {
  if (hullCorners_.empty()) BuildHull();
  return hullCorners_;
}

void Surface::BuildHull() {
  std::vector<btVector3> points;
  // Asking for the full bounds lets a mesh list its triangles without waiting for its tree.
  // Corners shared by triangles come repeatedly, which the hull computation copes with.
  ForEachTriangle(bounds_, [&points](const Triangle& triangle) {
    points.insert(points.end(), triangle.begin(), triangle.end());
  });
  btConvexHullComputer hull;
  hull.compute(points[0].m_floats, sizeof(btVector3), static_cast<int>(points.size()), 0, 0);
  for (int i = 0; i < hull.vertices.size(); ++i) hullCorners_.push_back(hull.vertices[i]);
  for (int i = 0; i < hull.faces.size(); ++i) {
    const btConvexHullComputer::Edge& first = hull.edges[hull.faces[i]];
    const int hub = first.getSourceVertex();
    // Cuts each face into a fan around its first corner. For corners 0, 1, 2, 3 the edges 1-2 and
    // 2-3 give (0,1,2) and (0,2,3), and edge 3-0 ends the loop.
    for (auto* edge = first.getNextEdgeOfFace(); edge->getTargetVertex() != hub;
         edge = edge->getNextEdgeOfFace()) {
      hullFaces_.push_back({hull.vertices[hub], hull.vertices[edge->getSourceVertex()],
                            hull.vertices[edge->getTargetVertex()]});
    }
  }
}

}  // namespace engine
