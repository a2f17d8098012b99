/*
 * Keeps a model as one list of corners and a list of faces, each face a run of neighbouring
 * corners that it shares with no other, so it can have its own flat normal. Faces come in through
 * `AddFace`, the editing methods change or copy what is there and return the shape for chaining,
 * and `ToMesh` splits the faces into triangles. Order matters in a chain: a copy or a bone setting
 * reaches only corners that already exist.
 */
#include "content/art/modelling/shape.h"

#include <algorithm>

#include "engine/core/noise.h"

namespace art {
namespace {

constexpr float kSamePlace = 1e-6f;
// Compared with the dot product of two unit vectors, so it accepts normals within about 18 degrees
// of the direction.
constexpr float kFacesStraightOn = 0.95f;

}  // namespace

Shape& Shape::AddFace(std::span<const Vec3> corners) {
  Face face{static_cast<int>(corners_.size()), 0};
  for (std::size_t i = 0; i < corners.size(); ++i) {
    // Drops a corner that coincides with the next, the last being compared with the first, so a
    // quad given as a, b, b, c becomes the triangle a, b, c.
    if (engine::Distance(corners[i], corners[(i + 1) % corners.size()]) < kSamePlace) continue;
    corners_.push_back({.position = corners[i]});
    ++face.count;
  }
  const Vec3 area = face.count < 3 ? engine::kZero : AreaOf(face);
  const float size = engine::Length(area);
  if (size < engine::Square(kSamePlace)) {
    // Takes back the corners just added, since a face without area has no usable normal and is not
    // kept.
    corners_.resize(face.first);
    return *this;
  }
  for (engine::Vertex& corner : CornersOf(face)) corner.normal = area / size;
  faces_.push_back(face);
  return *this;
}

Shape& Shape::operator+=(const Shape& other) {
  // A vector must not insert a range of its own elements, so the shape is copied first.
  if (&other == this) return *this += Shape(other);
  const int offset = static_cast<int>(corners_.size());
  corners_.insert(corners_.end(), other.corners_.begin(), other.corners_.end());
  for (Face face : other.faces_) faces_.push_back({face.first + offset, face.count});
  return *this;
}

Shape& Shape::Remove(const FaceTest& test) {
  Shape kept;
  for (Face face : faces_) {
    if (test(CentreOf(face), corners_[face.first].normal)) continue;
    const auto corners = CornersOf(face);
    kept.faces_.push_back({static_cast<int>(kept.corners_.size()), face.count});
    kept.corners_.insert(kept.corners_.end(), corners.begin(), corners.end());
  }
  return *this = std::move(kept);
}

Shape& Shape::RemoveFacing(Vec3 direction) {
  const Vec3 unit = engine::Normalize(direction);
  return Remove([&](Vec3, Vec3 normal) { return engine::Dot(normal, unit) > kFacesStraightOn; });
}

Shape& Shape::At(Vec3 offset) {
  for (engine::Vertex& corner : corners_) corner.position += offset;
  return *this;
}

Shape& Shape::Turn(Quat rotation) {
  for (engine::Vertex& corner : corners_) {
    corner.position = rotation * corner.position;
    corner.normal = rotation * corner.normal;
  }
  return *this;
}

Shape& Shape::Scale(Vec3 factors) {
  for (engine::Vertex& corner : corners_) corner.position *= factors;
  // An odd number of negative factors mirrors the shape and reverses the order of its corners, so
  // the faces are flipped back. {-1, -1, 1} is just a half turn and needs no flip.
  if (factors.x * factors.y * factors.z < 0) InsideOut();
  return RenewNormals();
}

Shape& Shape::Warp(const std::function<Vec3(Vec3)>& move) {
  for (engine::Vertex& corner : corners_) corner.position = move(corner.position);
  return RenewNormals();
}

Shape& Shape::Roughen(float amount, float featureSize, int seed) {
  // The noise is zero at whole numbers, where modelled corners like to be.
  constexpr Vec3 kOffGrid{0.31f, 0.57f, 0.83f};
  return Warp([&](Vec3 position) {
    // The shift depends on position alone, so coinciding corners of neighbouring faces move
    // together and no gaps open. `featureSize` must not be zero.
    const Vec3 at = position / featureSize + kOffGrid;
    return position + amount * Vec3(engine::Noise(at, seed * 3), engine::Noise(at, seed * 3 + 1),
                                    engine::Noise(at, seed * 3 + 2));
  });
}

Shape& Shape::InsideOut() {
  // The first corner stays first, so a bent face splits along the same diagonal.
  for (Face face : faces_) std::ranges::reverse(CornersOf(face).subspan(1));
  for (engine::Vertex& corner : corners_) corner.normal = -corner.normal;
  return *this;
}

Shape& Shape::MirrorX() { return *this += Shape(*this).Scale({-1, 1, 1}); }

Shape& Shape::MirrorZ() { return *this += Shape(*this).Scale({1, 1, -1}); }

Shape& Shape::TwoSided() { return *this += Shape(*this).InsideOut(); }

Shape& Shape::Repeat(int count, Vec3 step) {
  Shape copy = *this;
  // The same copy moves one step further each time, so copy i ends up i steps away; a count below
  // 2 changes nothing.
  for (int i = 1; i < count; ++i) *this += copy.At(step);
  return *this;
}

Shape& Shape::RepeatAround(int count, Vec3 axis) {
  Shape copy = *this;
  for (int i = 1; i < count; ++i) *this += copy.Turn(engine::AngleAxis(360.0f / count, axis));
  return *this;
}

Shape& Shape::Bone(int bone) { return BlendBones(bone, bone, engine::kZero, engine::kZero); }

Shape& Shape::BlendBones(int first, int second, Vec3 from, Vec3 to) {
  const Vec3 along = to - from;
  for (engine::Vertex& corner : corners_) {
    // The dot product grows from 0 at `from` to the squared length at `to`. If they are 2 apart, a
    // corner halfway gives 2 out of 4, a share of 0.5.
    const float share =
        engine::SmoothStep(0, engine::SqrLength(along), engine::Dot(corner.position - from, along));
    corner.bones = {static_cast<std::uint8_t>(first), static_cast<std::uint8_t>(second)};
    corner.secondBoneWeight = static_cast<std::uint8_t>(engine::RoundToInt(share * 255));
  }
  return *this;
}

Shape& Shape::EditVertices(const std::function<void(engine::Vertex&)>& edit) {
  std::ranges::for_each(corners_, edit);
  return *this;
}

// A face of n corners makes n - 2 triangles, so a box of six quads has 24 - 12 = 12.
int Shape::TriangleCount() const { return static_cast<int>(corners_.size() - 2 * faces_.size()); }

engine::Bounds Shape::Bounds() const {
  engine::Bounds bounds;
  for (const engine::Vertex& corner : corners_) bounds.Add(corner.position);
  return bounds;
}

engine::Mesh Shape::ToMesh() const {
  engine::Mesh mesh{.vertices = corners_};
  mesh.indices.reserve(3 * TriangleCount());
  for (Face face : faces_) {
    for (int i = 1; i + 1 < face.count; ++i) {
      for (int corner : {0, i, i + 1}) mesh.indices.push_back(face.first + corner);
    }
  }
  return mesh;
}

Vec3 Shape::CentreOf(Face face) const {
  Vec3 sum;
  for (int i = 0; i < face.count; ++i) sum += corners_[face.first + i].position;
  return sum / static_cast<float>(face.count);
}

Vec3 Shape::AreaOf(Face face) const {
  const engine::Vertex* corners = &corners_[face.first];
  Vec3 sum;
  for (int i = 1; i + 1 < face.count; ++i) {
    sum += engine::Cross(corners[i].position - corners[0].position,
                         corners[i + 1].position - corners[0].position);
  }
  // The length of this vector is the face's area and its direction the normal, averaged if the
  // face is bent.
  return sum / 2.0f;
}

Shape& Shape::RenewNormals() {
  for (Face face : faces_) {
    const Vec3 area = AreaOf(face);
    const float size = engine::Length(area);
    // A face squashed flat keeps its old normal, as dividing by its zero area would spoil it.
    if (size == 0) continue;
    for (engine::Vertex& corner : CornersOf(face)) corner.normal = area / size;
  }
  return *this;
}

}  // namespace art
