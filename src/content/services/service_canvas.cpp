#include "content/services/service_canvas.h"

#include "content/art/theme/containers.h"

namespace content {
namespace {

constexpr int kOverPages = 500;  ///< Toasts come higher still.

}  // namespace

engine::Ref<engine::Node> ServiceCanvas() {
  static engine::Ref<engine::Node> canvas;
  if (!canvas) {
    canvas = ui::Canvas("ServicesCanvas", kOverPages);
    canvas->KeepAlive();
  }
  return canvas;
}

}  // namespace content
