#pragma once

#include "engine/render/batches.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_buffers.h"

namespace engine {

/// Where a view is painted, and over what.
struct PaintTarget {
  GLuint framebuffer = 0;
  PixelRect viewport;
  std::optional<Color> background;  ///< Without it or a sky, what is there stays.
  bool sky = false;
};

/// Turns queues into pixels, with alpha premultiplied.
class Painter {
 public:
  /// With `drawShadows` false, the shadows of the last call that drew some are used again.
  DrawStats Paint(const DrawQueue& queue, const Lighting& lighting, const PaintTarget& target,
                  bool drawShadows);

 private:
  void UploadGeometry();
  void PaintShadowMap(int size);
  void PaintSky();
  void PaintBatch(const Batch& batch, bool blended);
  void SetLamps(ShaderProgram& program, const Bounds& bounds) const;
  void Draw(ShaderProgram& program, const Batch& batch);

  const DrawQueue* queue_ = nullptr;
  const Lighting* lighting_ = nullptr;
  DrawStats stats_;
  Batches batches_;
  MeshBuffers quadBuffers_{batches_.quads, true};
  StreamBuffer instanceBuffer_;
  GlObject shadowFramebuffer_{GlObject::Kind::kFramebuffer};
  GlObject shadowMap_;
  int shadowMapSize_ = 0;
};

/// Lays a material over the viewport.
DrawStats PaintScreenMaterial(const Material& material);

}  // namespace engine
