/*
 * Builds a "Debug" node that carries the view and a "Log" child that carries the renderer, then
 * points the view at that child.
 */
#include "content/online/maps/debug_switch.h"

#include "engine/scene/scene.h"
#include "online/framework/world/debug_renderer.h"
#include "online/framework/world/debug_view.h"

namespace content {

void AddDebugSwitch() {
  const engine::Ref<engine::Node> debug = engine::CreateNode("Debug");
  const engine::Ref<engine::Node> log = debug->AddChild("Log");
  log->Add<::online::DebugRenderer>();
  debug->Add<::online::DebugView>()->log = log;
}

}  // namespace content
