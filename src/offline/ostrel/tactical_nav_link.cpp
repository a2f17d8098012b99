#include "offline/ostrel/tactical_nav_link.h"

#include "offline/ostrel/controller_script.h"

namespace ostrel {

void TacticalNavLink::OnCreate() {
  position = node().Position();
  if (const auto link = node().Get<engine::NavLink>()) destTransform = link->end;
  if (ControllerScript::currentController) {
    ControllerScript::currentController->AddParkourLink(this);
  }
  animString = animtype == AnimType::Vault ? "Vault" : "Leap";
}

}  // namespace ostrel
