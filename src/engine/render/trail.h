#pragma once

#include "engine/core/curve.h"
#include "engine/render/renderer.h"

namespace engine {

/// A ribbon through points in the world, facing the camera. Without a material it is unlit
/// and blended.
class LineRenderer : public Renderer {
 public:
  List<Vec3> points;
  Curve width = 0.1f;  ///< From the first point (0) to the last (1), like `color`.
  Gradient color = kWhite;

  Bounds WorldBounds() const override;

 protected:
  void Submit(DrawQueue& queue) override;
};

/// A ribbon along the way that its node has come, newest point first. Enabling clears it.
class TrailRenderer : public LineRenderer {
 public:
  float lifetime = 0.5f;  ///< Seconds.

  void Clear();

  void OnEnable() override;
  void OnDisable() override;

 private:
  static void UpdateAll();
  void Update();

  RunningList<TrailRenderer>::Entry entry_;
  std::vector<double> times_;  ///< When the node was at each point.
};

}  // namespace engine
