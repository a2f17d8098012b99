#pragma once

#include <span>

#include "engine/render/draw_queue.h"

namespace engine {

struct RibbonPoint {
  Vec3 position;
  float width;
  Color color;
};

/// Queues a ribbon that faces the eye. Its texture's u runs along it, and v across.
void SubmitRibbon(DrawQueue& queue, std::span<const RibbonPoint> points, const Material& material,
                  Color tint = kWhite);

}  // namespace engine
