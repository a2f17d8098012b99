#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/core/mesh.h"
#include "engine/core/vocabulary.h"

namespace art {

using namespace engine::vocabulary;

/// A model in the making: flat-shaded faces that are placed, painted and joined, and at last turned
/// into a mesh. Each operation changes the shape and returns it, so a model is one description:
///
///     Shape table = BevelBox({1.2f, 0.05f, 0.7f}, 0.01f).At(0, 0.75f, 0).Paint(palette::kWood);
///     table += Rod({0.5f, 0, 0.3f}, {0.5f, 0.75f, 0.3f}, 0.03f).MirrorX().MirrorZ();
///     return table.ShadeCreases(0.3f).ToMesh();
class Shape {
 public:
  /// A colour for a place on the surface, given its position and the way it faces.
  using Painter = std::function<Color(Vec3 position, Vec3 normal)>;
  using FaceTest = std::function<bool(Vec3 centre, Vec3 normal)>;

  /// Adds a convex face whose corners run clockwise when seen from its front.
  Shape& AddFace(std::span<const Vec3> corners);
  Shape& operator+=(const Shape& other);
  Shape& Add(const Shape& other) { return *this += other; }
  /// Drops faces that nobody will see.
  Shape& Remove(const FaceTest& test);
  Shape& RemoveFacing(Vec3 direction);

  /// Moves by an offset. Turning and scaling are about the origin.
  Shape& At(Vec3 offset);
  Shape& At(float x, float y, float z) { return At({x, y, z}); }
  Shape& Turn(Quat rotation);
  Shape& Turn(float pitch, float yaw, float roll) { return Turn(engine::Euler(pitch, yaw, roll)); }
  Shape& TurnAbout(Vec3 pivot, Quat rotation) { return At(-pivot).Turn(rotation).At(pivot); }
  /// A negative factor reflects, and the faces still look outwards.
  Shape& Scale(Vec3 factors);
  Shape& Scale(float factor) { return Scale(Vec3(factor)); }
  Shape& Warp(const std::function<Vec3(Vec3)>& move);
  /// Pushes corners about by up to `amount` metres, in bumps `featureSize` metres apart.
  Shape& Roughen(float amount, float featureSize, int seed = 0);
  Shape& InsideOut();

  /// Each of these keeps the shape and adds copies of it.
  Shape& MirrorX();
  Shape& MirrorZ();
  Shape& Repeat(int count, Vec3 step);
  Shape& RepeatAround(int count, Vec3 axis = engine::kUp);
  Shape& TwoSided();

  Shape& Paint(Color color);
  /// One colour to a face, asked for at its centre.
  Shape& PaintFaces(const Painter& painter);
  /// Colours that blend across faces.
  Shape& PaintCorners(const Painter& painter);
  Shape& PaintWhere(const FaceTest& test, Color color);
  /// The faces within about 45 degrees of `direction`.
  Shape& PaintFacing(Vec3 direction, Color color);
  /// Makes each face lighter or darker by up to the share `amount`.
  Shape& Mottle(float amount, int seed = 0);
  /// 1 ignores the light altogether.
  Shape& Glow(float amount = 1);
  /// Darkens by the share `strength` at height `low`, and not at all from `high` up.
  Shape& ShadeUpwards(float low, float high, float strength = 0.3f);
  /// Darkens the corners that other faces within `reach` metres hide from the sky. Its cost grows
  /// with the square of the face count: a few milliseconds for a thousand triangles.
  Shape& ShadeCreases(float reach, float strength = 0.5f);
  /// Blends the lighting across the edges that bend by less than `maxDegrees`. Do this last.
  Shape& Smooth(float maxDegrees = 60);

  Shape& Bone(int bone);
  /// Follows `first` at the point `from` and before it, and `second` at `to` and beyond.
  Shape& BlendBones(int first, int second, Vec3 from, Vec3 to);
  Shape& EditVertices(const std::function<void(engine::Vertex&)>& edit);

  bool IsEmpty() const { return faces_.empty(); }
  int TriangleCount() const;
  engine::Bounds Bounds() const;
  engine::Mesh ToMesh() const;
  engine::MeshPtr Share() const { return engine::Share(ToMesh()); }

 private:
  struct Face {
    int first;
    int count;
  };

  std::span<engine::Vertex> CornersOf(Face face) { return {&corners_[face.first], Size(face)}; }
  static std::size_t Size(Face face) { return static_cast<std::size_t>(face.count); }
  Vec3 CentreOf(Face face) const;
  /// Along the normal, and as long as the face is large.
  Vec3 AreaOf(Face face) const;
  Shape& RenewNormals();

  std::vector<engine::Vertex> corners_;
  std::vector<Face> faces_;
};

inline Shape operator+(Shape left, const Shape& right) {
  left += right;
  return left;
}

}  // namespace art
