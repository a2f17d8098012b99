/*
 * Filters what renderers submit for one view, and stores the survivors with placements relative to
 * the eye. Begin sets the volumes that Add tests against, so it comes before any other filling.
 * Bones and quad corners lie in shared arrays, which items refer to by runs of indices; these stay
 * valid as the arrays grow.
 */
#include "engine/render/draw_queue.h"

#include "engine/render/mesh_buffers.h"

namespace engine {
namespace {

Vec3 Apply(const MatrixRows& rows, Vec3 point) {
  const Vec4 whole(point, 1);
  return {glm::dot(rows[0], whole), glm::dot(rows[1], whole), glm::dot(rows[2], whole)};
}

Vec3 Skinned(const Vertex& vertex, std::span<const MatrixRows> bones) {
  const auto moved = [&](std::size_t bone) {
    // Bone indices past the end use the last bone. The span must not be empty, which Points checks
    // first.
    return Apply(bones[std::min(bone, bones.size() - 1)], vertex.position);
  };
  // The weight is a byte: 51 gives the second bone a share of 0.2.
  return Lerp(moved(vertex.bones[0]), moved(vertex.bones[1]), vertex.secondBoneWeight / 255.0f);
}

}  // namespace

void DrawQueue::Begin(const View& view, const std::optional<ShadowVolume>& shadows,
                      const std::optional<ShadowVolume>& casting) {
  // Resets the culling state, so it must come before the frustums and flags are set.
  BeginUnculled(view);
  frustum_ = Frustum(view.ClipFromRelative(), view.eye);
  hasShadows_ = shadows.has_value();
  casting_ = casting;
  // Where both volumes are the same, Add can reuse one test for both purposes.
  castsIntoShadows_ = shadows && casting && *shadows == *casting;
  if (shadows) shadowFrustum_ = Frustum(shadows->ClipFromRelative(view.eye), view.eye);
  if (casting) castingFrustum_ = Frustum(casting->ClipFromRelative(view.eye), view.eye);
}

void DrawQueue::BeginUnculled(const View& view) {
  view_ = view;
  frustum_ = {};
  hasShadows_ = false;
  castsIntoShadows_ = false;
  casting_.reset();
  // Undoes a restriction left from the last filling.
  Restrict(true, true);
  items_.clear();
  bones_.clear();
  corners_.clear();
}

void DrawQueue::Add(DrawItem item, const Mat4& world) {
  static const Material kVertexColors;
  if (!item.material) item.material = &kVertexColors;
  // The determinant of the upper 3x3. Zero means flattened to nothing, and negative means
  // mirrored: a scale of (-1, 1, 2) gives -2, so the item is kept and marked.
  const float volume = Dot(Cross(world[0], world[1]), world[2]);
  if (volume == 0 || item.bounds.IsEmpty() || item.tint.a * item.material->color.a <= 0) return;

  item.isSeen = mayBeSeen_ && frustum_.Touches(item.bounds);
  item.inShadowVolume = hasShadows_ && shadowFrustum_.Touches(item.bounds);
  const auto inCasting = [&] {
    return castsIntoShadows_ ? item.inShadowVolume : castingFrustum_.Touches(item.bounds);
  };
  // Blended things, water and decals cast no shadow. IsBlended reads the material, which is why a
  // null one was replaced above.
  item.castsShadow = item.castsShadow && mayCast_ && casting_ && inCasting() && !IsBlended(item) &&
                     item.material->shading != Shading::kWater && !item.material->isDecal;
  // A caster out of sight stays, since its shadow may fall into view.
  if (!item.isSeen && !item.castsShadow) return;
  item.placement = Relative(world);
  item.isMirrored = volume < 0;
  item.distance = Distance(item.bounds.Centre(), view_.eye);
  items_.push_back(item);
}

Run DrawQueue::AddBones(std::span<const Mat4> matrices) {
  const Run run{static_cast<int>(bones_.size()), static_cast<int>(matrices.size())};
  // Relative to the eye of the present view, so bones must be added after Begin.
  for (const Mat4& matrix : matrices) bones_.push_back(Relative(matrix));
  return run;
}

void DrawQueue::AddQuad(Run& quads, const std::array<Vertex, 4>& corners) {
  // first counts quads, not corners: with 8 corners stored it is 2. A run is contiguous, so finish
  // one before starting another.
  if (quads.count++ == 0) quads.first = static_cast<int>(corners_.size() / 4);
  corners_.insert(corners_.end(), corners.begin(), corners.end());
}

std::span<const MatrixRows> DrawQueue::Bones(const DrawItem& item) const {
  return std::span(bones_).subspan(item.bones.first, item.bones.count);
}

std::span<const Vertex> DrawQueue::QuadCorners(const DrawItem& item) const {
  return std::span(corners_).subspan(item.quads.first * 4, item.quads.count * 4);
}

std::vector<Vec3> DrawQueue::Points() const {
  std::vector<Vec3> points;
  for (const DrawItem& item : items_) {
    for (const Vertex& vertex : item.mesh ? item.mesh->Source().vertices : QuadCorners(item)) {
      points.push_back(item.bones.count > 0 ? Skinned(vertex, Bones(item))
                                            : Apply(item.placement, vertex.position));
    }
  }
  return points;
}

MatrixRows DrawQueue::Relative(const Mat4& world) const {
  MatrixRows rows;
  for (int i = 0; i < 3; ++i) {
    // Subtracting the eye here keeps numbers small far from the origin: an item at x = 1003 seen
    // from 1000 is placed at 3, where floats are finer.
    rows[i] = {world[0][i], world[1][i], world[2][i], world[3][i] - view_.eye[i]};
  }
  return rows;
}

}  // namespace engine
