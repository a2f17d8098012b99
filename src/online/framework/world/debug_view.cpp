#include "online/framework/world/debug_view.h"

#include "engine/render/debug_draw.h"
#include "online/framework/log/debuger.h"

namespace online {

using namespace engine;

void DebugView::OnCreate() { Show(false); }

void DebugView::OnFrame() {
  if (Input::WasPressed(key)) Show(!shown_);
}

// The markers and the log switch are the application's, and would outlive the scene.
void DebugView::OnDestroy() { Show(false); }

void DebugView::Show(bool shown) {
  // The game's own lines are written only while the log shows, or while they were already.
  if (shown && !shown_) logWasOn_ = std::exchange(Debuger::EnableLog, true);
  if (!shown && shown_) Debuger::EnableLog = logWasOn_;
  shown_ = shown;
  SetDebugDrawEnabled(shown);
  if (log) log->SetActive(shown);
}

}  // namespace online
