#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/height_field.h"
#include "engine/core/mesh.h"
#include "engine/physics/internal/bullet.h"

namespace engine {

/// Where along a segment something was met.
struct Crossing {
  double t;
  btVector3 normal;
};

/// Triangles that can be searched, in their own space. Colliders of one source share one surface.
class Surface {
 public:
  using Visitor = std::function<void(const Triangle&)>;

  /// Null for a source without triangles.
  static std::shared_ptr<Surface> Of(const MeshPtr& mesh);
  static std::shared_ptr<Surface> Of(const HeightFieldPtr& field);

  virtual ~Surface() = default;

  const Aabb& LocalBounds() const { return bounds_; }
  /// Visits at least the triangles that reach into the box.
  virtual void ForEachTriangle(const Aabb& box, const Visitor& visit) = 0;
  /// Those that a box round the whole visits.
  virtual std::size_t TriangleCount() const = 0;
  /// The first front face along a segment that lies within the bounds. The normal has any length.
  virtual std::optional<Crossing> Raycast(const Segment& ray) = 0;
  /// Builds now what the searches above build on first use.
  virtual void Prepare() {}
  /// Differs whenever the triangles would; worked out once, since a source never changes.
  std::uint64_t ContentFingerprint();
  /// The faces of the convex hull, turned outwards.
  const std::vector<Triangle>& HullFaces();
  const std::vector<btVector3>& HullCorners();

 protected:
  Aabb bounds_;

 private:
  virtual std::uint64_t ComputeFingerprint() const = 0;
  void BuildHull();

  std::optional<std::uint64_t> fingerprint_;
  std::vector<Triangle> hullFaces_;
  std::vector<btVector3> hullCorners_;
};

}  // namespace engine
