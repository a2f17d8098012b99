#pragma once

#include "engine/scene/component.h"

namespace offline::arms {

/// The sight reticle shown over the screen while a gun is aimed; the gun shows and hides it.
class Collimator : public engine::Component {
 public:
  void OnStart() override;
};

}  // namespace offline::arms
