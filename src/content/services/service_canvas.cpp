/*
 * Keeps two canvases, each made on the first call and returned by later ones. The phone's has the
 * higher order.
 */
#include "content/services/service_canvas.h"

#include "content/art/theme/containers.h"

namespace content {
namespace {

constexpr int kOverPages = 500;  ///< Toasts come higher still.
constexpr int kOverPopUps = 600;

// `canvas` is the caller's static reference, filled here. KeepAlive is called once, on creation,
// so that scene loads spare it.
engine::Ref<engine::Node> KeptCanvas(engine::Ref<engine::Node>& canvas, const char* name,
                                     int order) {
  if (!canvas) {
    canvas = ui::Canvas(name, order);
    canvas->KeepAlive();
  }
  return canvas;
}

}  // namespace

engine::Ref<engine::Node> ServiceCanvas() {
  static engine::Ref<engine::Node> canvas;
  return KeptCanvas(canvas, "ServicesCanvas", kOverPages);
}

engine::Ref<engine::Node> PhoneCanvas() {
  static engine::Ref<engine::Node> canvas;
  return KeptCanvas(canvas, "PhoneCanvas", kOverPopUps);
}

}  // namespace content
