#include "engine/render/ground_patches.h"

#include "engine/core/random.h"
#include "engine/render/mesh_buffers.h"

namespace engine {
namespace {

constexpr int kCellsAcross = 16;
constexpr int kViewsBeforeDropping = 1000;
/// How much of a facet's own slope shows, against the smooth slope of the land around it.
constexpr float kFaceting = 0.7f;
constexpr float kFacetShadeVariety = 0.025f;

/// Shares of the distance. A patch gives way to its children when its cells look wider than the
/// first, or when they look wider than the second and it strays by more than the third.
constexpr float kWidestCell = 0.055f;
constexpr float kNarrowestCell = 0.028f;
constexpr float kLargestError = 0.004f;
constexpr float kMostDetailReach = 4;

/// The field's point as a vertex, with the slope and colour of the `stride` cells around it.
Vertex CornerAt(const HeightField& field, int column, int row, int stride) {
  column = std::min(column, field.columns - 1);
  row = std::min(row, field.rows - 1);
  const auto height = [&](int x, int z) { return field.heights[field.Index(column + x, row + z)]; };
  const Vec3 normal(height(-stride, 0) - height(stride, 0), 2 * stride * field.cellSize,
                    height(0, -stride) - height(0, stride));
  Vec3 sum;
  const int step = (stride + 1) / 3;
  for (int i = 0; i < 9; ++i) {
    const Color color =
        field.colors[field.Index(column + (i % 3 - 1) * step, row + (i / 3 - 1) * step)].ToColor();
    sum += Vec3(color.r, color.g, color.b) / 9.0f;
  }
  const Vec3 position = field.Point(column, row);
  return {position, Normalize(normal), Color{sum.r, sum.g, sum.b},
          Vec2(position.x, position.z) / field.Size()};
}

void AddFacet(Mesh& mesh, const std::array<Vertex, 3>& corners, float shade) {
  const auto& [a, b, c] = corners;
  const Vec3 facing = Normalize(Cross(b.position - a.position, c.position - a.position));
  if (facing == kZero) return;
  for (Vertex corner : corners) {
    corner.normal = Normalize(Lerp(corner.normal, facing, kFaceting));
    corner.color = corner.color.ToColor().Shaded(shade);
    mesh.indices.push_back(mesh.vertices.size());
    mesh.vertices.push_back(corner);
  }
}

/// A wall below an edge, which fills the crack towards a neighbour of another coarseness.
void AddSkirt(Mesh& mesh, const Vertex& left, const Vertex& right, float depth) {
  if (left.position == right.position) return;
  const std::size_t first = mesh.vertices.size();
  mesh.vertices.insert(mesh.vertices.end(), {left, right, right, left});
  mesh.vertices[first + 2].position.y -= depth;
  mesh.vertices[first + 3].position.y -= depth;
  for (const int corner : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(first + corner);
}

}  // namespace

GroundPatches::GroundPatches(HeightFieldPtr field) : field_(std::move(field)) {
  int stride = 1;
  while (stride * kCellsAcross < std::max(field_->columns, field_->rows) - 1) stride *= 2;
  root_ = Measure(0, 0, stride);
}

GroundPatches::Patch GroundPatches::Measure(int column, int row, int stride) const {
  const HeightField& field = *field_;
  const auto height = [&field](int x, int z) { return field.heights[field.Index(x, z)]; };
  Patch patch{column, row, stride};
  for (int z = row; z <= std::min(row + kCellsAcross * stride, field.rows - 1); ++z) {
    for (int x = column; x <= std::min(column + kCellsAcross * stride, field.columns - 1); ++x) {
      const glm::ivec2 low(x & -stride, z & -stride);
      const Vec2 within = Vec2(x - low.x, z - low.y) / static_cast<float>(stride);
      const float start = height(low.x, low.y);
      const float end = height(low.x + stride, low.y + stride);
      const float side =
          within.x > within.y ? height(low.x + stride, low.y) : height(low.x, low.y + stride);
      const float coarse = start + (side - start) * std::max(within.x, within.y) +
                           (end - side) * std::min(within.x, within.y);
      patch.error = std::max(patch.error, std::abs(coarse - height(x, z)));
      patch.bounds.Add(field.Point(x, z));
    }
  }
  return patch;
}

void GroundPatches::Split(Patch& patch) const {
  const int half = kCellsAcross * patch.stride / 2;
  for (const int row : {patch.row, patch.row + half}) {
    for (const int column : {patch.column, patch.column + half}) {
      if (column >= field_->columns - 1 || row >= field_->rows - 1) continue;
      patch.children.push_back(Measure(column, row, patch.stride / 2));
    }
  }
}

MeshPtr GroundPatches::BuildMesh(const Patch& patch) const {
  constexpr int kLast = kCellsAcross;
  std::array<std::array<Vertex, kLast + 1>, kLast + 1> at;
  for (int x = 0; x <= kLast; ++x) {
    for (int z = 0; z <= kLast; ++z) {
      at[x][z] = CornerAt(*field_, patch.column + x * patch.stride, patch.row + z * patch.stride,
                          patch.stride);
    }
  }
  Mesh mesh;
  Random random(field_->Index(patch.column, patch.row));
  const auto shade = [&random] { return 1 + random.Range(-1.0f, 1.0f) * kFacetShadeVariety; };
  for (int x = 0; x < kLast; ++x) {
    for (int z = 0; z < kLast; ++z) {
      AddFacet(mesh, {at[x][z], at[x][z + 1], at[x + 1][z + 1]}, shade());
      AddFacet(mesh, {at[x][z], at[x + 1][z + 1], at[x + 1][z]}, shade());
    }
  }
  const float depth = patch.error * 2 + patch.stride * field_->cellSize;
  for (int i = 0; i < kLast; ++i) {
    AddSkirt(mesh, at[i][0], at[i + 1][0], depth);
    AddSkirt(mesh, at[kLast][i], at[kLast][i + 1], depth);
    AddSkirt(mesh, at[i + 1][kLast], at[i][kLast], depth);
    AddSkirt(mesh, at[0][i + 1], at[0][i], depth);
  }
  return Share(std::move(mesh));
}

void GroundPatches::Submit(DrawQueue& queue, const DrawItem& model, Vec3 origin) {
  if (++views_ % kViewsBeforeDropping == 0) DropUnused(root_);
  Visit(root_, queue, model, origin);
}

void GroundPatches::Visit(Patch& patch, DrawQueue& queue, const DrawItem& model, Vec3 origin) {
  const Bounds bounds{patch.bounds.min + origin, patch.bounds.max + origin};
  if (!queue.Wants(bounds, false)) return;
  const View& view = queue.GetView();
  const float distance =
      view.ApparentDistance(bounds) / std::min(view.detailReach, kMostDetailReach);
  const float cell = patch.stride * field_->cellSize;
  const bool strays = cell > distance * kNarrowestCell && patch.error > distance * kLargestError;
  if (patch.stride > 1 && (cell > distance * kWidestCell || strays)) {
    if (patch.children.empty()) Split(patch);
    for (Patch& child : patch.children) Visit(child, queue, model, origin);
    return;
  }
  if (!patch.mesh) patch.mesh = BuildMesh(patch);
  patch.lastUse = views_;
  DrawItem item = model;
  item.mesh = &MeshBuffers::Of(patch.mesh);
  item.bounds = bounds;
  queue.Add(item, Compose(origin, Quat()));
}

void GroundPatches::DropUnused(Patch& patch) const {
  if (views_ - patch.lastUse > kViewsBeforeDropping) patch.mesh = nullptr;
  for (Patch& child : patch.children) DropUnused(child);
}

}  // namespace engine
