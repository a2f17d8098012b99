#pragma once

#include "engine/scene/component.h"

namespace engine {

/// A component that works out its node's position from one of its own, as a widget does from its
/// anchored position. A clip's position keys go to it rather than to the node.
class PositionDriver : public Component {
 public:
  virtual Vec3 DrivenPosition() const = 0;
  virtual void SetDrivenPosition(Vec3 position) = 0;
};

}  // namespace engine
