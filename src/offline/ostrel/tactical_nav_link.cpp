/*
 * Records both ends of a navigation link, hands itself to the scene's controller and draws the
 * link while debug drawing is on.
 */
#include "offline/ostrel/tactical_nav_link.h"

#include "engine/render/debug_draw.h"
#include "offline/ostrel/controller_script.h"

namespace ostrel {

void TacticalNavLink::OnCreate() {
  // Taken once, so a link moved later keeps its old position here, whereas the debug drawing
  // follows the node.
  position = node().Position();
  if (const auto link = node().Get<engine::NavLink>()) destTransform = link->end;
  if (ControllerScript::currentController) {
    // destTransform is filled by now, but animString only afterwards.
    ControllerScript::currentController->AddParkourLink(this);
  }
  animString = animtype == AnimType::Vault ? "Vault" : "Leap";
}

void TacticalNavLink::OnLateFrame() {
  if (!visualize || !destTransform || !engine::IsDebugDrawEnabled()) return;
  const engine::Color color = engine::Color::Hex(0xE08030);
  engine::DebugSphere(node().Position(), visualizationRadius, color);
  engine::DebugSphere(destTransform->Position(), visualizationRadius, color);
  engine::DebugLine(node().Position(), destTransform->Position(), color);
}

}  // namespace ostrel
