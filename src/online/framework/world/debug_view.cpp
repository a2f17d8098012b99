#include "online/framework/world/debug_view.h"

#include "engine/render/debug_draw.h"

namespace online {

using namespace engine;

void DebugView::OnCreate() { Show(false); }

void DebugView::OnFrame() {
  if (Input::WasPressed(key)) Show(!shown_);
}

// The markers are the engine's, and would outlive the scene.
void DebugView::OnDestroy() { SetDebugDrawEnabled(false); }

void DebugView::Show(bool shown) {
  shown_ = shown;
  SetDebugDrawEnabled(shown);
  if (log) log->SetActive(shown);
}

}  // namespace online
