#pragma once

#include <string>

#include "engine/scene/component.h"

namespace online {

/// Ground on which players may place things whose keys match its own.
class PlacingArea : public engine::Component {
 public:
  bool Snap = false;  ///< What is placed here takes this object's pose.
  engine::List<std::string> KeyPair;

  void OnStart() override;

  /// True when both lists are empty, or when any key of `keys` is one of this area's.
  bool KeyPairChecker(const engine::List<std::string>& keys) const;
};

}  // namespace online
