#pragma once

#include "engine/navigation/nav_agent.h"
#include "engine/scene/component.h"

namespace ostrel {
using namespace engine::vocabulary;

/// Marks a navigation link as a vault or a leap, so that soldiers cross it with that motion.
/// It sits beside the engine's `NavLink` and registers with the scene's controller.
class TacticalNavLink : public engine::Component {
 public:
  enum class AnimType { Leap = 1, Vault = 2 };

  AnimType animtype = AnimType::Vault;
  bool visualize = true;
  float visualizationRadius = 0.5f;

  void OnCreate() override;
  void OnLateFrame() override;

  AnimType GetAnimationType() const { return animtype; }

  Vec3 position;
  Ref<Node> destTransform;  ///< The link's far end.
  std::string animString;   ///< "Vault" or "Leap": the body's trigger.
};

}  // namespace ostrel
