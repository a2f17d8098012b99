#include "engine/render/ground_patches.h"

#include "engine/core/random.h"
#include "engine/render/mesh_buffers.h"

namespace engine {
namespace {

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

/// The slope and colour that a facet shows all over: those of its corners, leant towards its own
/// slope and shaded a little apart from its neighbours, on the mean.
Vertex FacetLook(const std::array<const Vertex*, 3>& corners, Vec3 facing, float shade) {
  Vec3 normal;
  Vec3 color;
  for (const Vertex* corner : corners) {
    normal += Normalize(Lerp(corner->normal, facing, kFaceting));
    const Color own = corner->color.ToColor();
    color += Vec3(own.r, own.g, own.b) / 3.0f;
  }
  Vertex look = *corners[2];
  look.normal = Normalize(normal);
  look.color = Color{color.r, color.g, color.b}.Shaded(shade);
  return look;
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

Mesh GroundPatches::BuildMesh(const HeightField& field, int column, int row, int stride,
                              float error, unsigned skirts) {
  constexpr int kLast = kCellsAcross;
  std::array<std::array<Vertex, kLast + 1>, kLast + 1> at;
  for (int x = 0; x <= kLast; ++x) {
    for (int z = 0; z <= kLast; ++z) {
      at[x][z] = CornerAt(field, column + x * stride, row + z * stride, stride);
    }
  }
  // The point at a cell's low corner ends both of the cell's facets, so it is there twice: first
  // for the facet towards higher z, then for the other. Where a facet only passes through a
  // point, it takes the first.
  Mesh mesh;
  std::array<std::array<std::uint32_t, kLast + 1>, kLast + 1> first;
  for (int x = 0; x <= kLast; ++x) {
    for (int z = 0; z <= kLast; ++z) {
      first[x][z] = mesh.vertices.size();
      mesh.vertices.insert(mesh.vertices.end(), x < kLast && z < kLast ? 2 : 1, at[x][z]);
    }
  }
  Random random(field.Index(column, row));
  const auto addFacet = [&](std::array<std::pair<int, int>, 3> corners, std::uint32_t last) {
    const auto vertex = [&at](std::pair<int, int> place) { return &at[place.first][place.second]; };
    const Vertex& a = *vertex(corners[0]);
    const Vertex& b = *vertex(corners[1]);
    const Vertex& c = *vertex(corners[2]);
    const float shade = 1 + random.Range(-1.0f, 1.0f) * kFacetShadeVariety;
    const Vec3 facing = Normalize(Cross(b.position - a.position, c.position - a.position));
    if (facing == kZero) return;
    mesh.vertices[last] = FacetLook({&a, &b, &c}, facing, shade);
    for (int i = 0; i < 2; ++i) {
      mesh.indices.push_back(first[corners[i].first][corners[i].second]);
    }
    mesh.indices.push_back(last);
  };
  for (int x = 0; x < kLast; ++x) {
    for (int z = 0; z < kLast; ++z) {
      // Turned so that the cell's low corner comes last, with the same winding.
      addFacet({{{x, z + 1}, {x + 1, z + 1}, {x, z}}}, first[x][z]);
      addFacet({{{x + 1, z + 1}, {x + 1, z}, {x, z}}}, first[x][z] + 1);
    }
  }

  // A skirt is a strip of walls below a side, each wall coloured as the point above its last
  // corner.
  const float depth = error * 2 + stride * field.cellSize;
  for (const Side side : {kLowZ, kHighX, kHighZ, kLowX}) {
    if ((skirts & side) == 0) continue;
    const auto point = [&at, side](int i) -> const Vertex& {
      switch (side) {
        case kLowZ:
          return at[i][0];
        case kHighX:
          return at[kLast][i];
        case kHighZ:
          return at[kLast - i][kLast];
        default:
          return at[0][kLast - i];
      }
    };
    const std::uint32_t top = mesh.vertices.size();
    for (int i = 0; i <= kLast; ++i) mesh.vertices.push_back(point(i));
    for (int i = 0; i <= kLast; ++i) {
      mesh.vertices.push_back(point(i));
      mesh.vertices.back().position.y -= depth;
    }
    for (std::uint32_t i = 0; i < kLast; ++i) {
      if (point(i).position == point(i + 1).position) continue;
      const std::uint32_t bottom = top + kLast + 1;
      for (const std::uint32_t corner :
           {top + i, top + i + 1, bottom + i + 1, top + i, bottom + i + 1, bottom + i}) {
        mesh.indices.push_back(corner);
      }
    }
  }
  return mesh;
}

void GroundPatches::Submit(DrawQueue& queue, const DrawItem& model, Vec3 origin) {
  if (++views_ % kViewsBeforeDropping == 0) DropUnused(root_);
  shown_.clear();
  Choose(root_, queue, origin);
  for (Patch* patch : shown_) {
    unsigned skirts = 0;
    for (const Side side : {kLowZ, kHighX, kHighZ, kLowX}) {
      if (NeedsSkirt(*patch, side)) skirts |= side;
    }
    MeshPtr& mesh = patch->meshes[skirts];
    if (!mesh) {
      mesh =
          Share(BuildMesh(*field_, patch->column, patch->row, patch->stride, patch->error, skirts));
    }
    DrawItem item = model;
    item.mesh = &MeshBuffers::Of(mesh);
    item.bounds = {patch->bounds.min + origin, patch->bounds.max + origin};
    queue.Add(item, Compose(origin, Quat()));
  }
}

void GroundPatches::Choose(Patch& patch, const DrawQueue& queue, Vec3 origin) {
  const Bounds bounds{patch.bounds.min + origin, patch.bounds.max + origin};
  if (!queue.Wants(bounds, false)) return;
  const View& view = queue.GetView();
  const float distance =
      view.ApparentDistance(bounds) / std::min(view.detailReach, kMostDetailReach);
  const float cell = patch.stride * field_->cellSize;
  const bool strays = cell > distance * kNarrowestCell && patch.error > distance * kLargestError;
  if (patch.stride > 1 && (cell > distance * kWidestCell || strays)) {
    if (patch.children.empty()) Split(patch);
    patch.splitIn = views_;
    for (Patch& child : patch.children) Choose(child, queue, origin);
    return;
  }
  patch.shownIn = views_;
  shown_.push_back(&patch);
}

bool GroundPatches::NeedsSkirt(const Patch& patch, Side side) const {
  // The patches are aligned, so the ground beyond a side is one patch as wide as this one, or a
  // coarser one that holds it, and the middle of the side tells which.
  const int size = kCellsAcross * patch.stride;
  const int half = size / 2;
  const auto [column, row] = [&]() -> std::pair<int, int> {
    switch (side) {
      case kLowZ:
        return {patch.column + half, patch.row - 1};
      case kHighX:
        return {patch.column + size, patch.row + half};
      case kHighZ:
        return {patch.column + half, patch.row + size};
      default:
        return {patch.column - 1, patch.row + half};
    }
  }();
  if (column < 0 || row < 0 || column >= field_->columns - 1 || row >= field_->rows - 1) {
    return true;
  }
  const Patch* beyond = &root_;
  while (beyond->shownIn != views_) {
    if (beyond->splitIn != views_) return false;  // Out of view, so no crack shows.
    if (beyond->stride == patch.stride) return true;
    const auto holds = [column, row](const Patch& child) {
      const int childSize = kCellsAcross * child.stride;
      return column >= child.column && column < child.column + childSize && row >= child.row &&
             row < child.row + childSize;
    };
    const auto child = std::ranges::find_if(beyond->children, holds);
    if (child == beyond->children.end()) return false;
    beyond = &*child;
  }
  return beyond->stride != patch.stride;
}

void GroundPatches::DropUnused(Patch& patch) const {
  if (views_ - patch.shownIn > kViewsBeforeDropping) patch.meshes = {};
  for (Patch& child : patch.children) DropUnused(child);
}

}  // namespace engine
