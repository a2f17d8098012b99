#pragma once

#include "engine/render/camera.h"
#include "engine/render/painter.h"

namespace engine {

/// Draws the running cameras: first those with targets, then those of the screen, by depth.
class CameraStack {
 public:
  /// Leaves the finished picture in `screen`, a framebuffer of that size.
  DrawStats Draw(GLuint screen, int width, int height);

 private:
  DrawStats DrawCamera(const Camera& camera, GLuint framebuffer);
  Lighting LightingFor(const Camera& camera, const View& view);
  DrawStats Resolve(GLuint screen, int width, int height);

  DrawQueue queue_;
  Painter painter_;
  std::optional<ShadowVolume> drawnShadows_;  ///< What the painter's shadow map holds.
  std::optional<Framebuffer> scene_;
  std::optional<Framebuffer> resolved_;
};

}  // namespace engine
