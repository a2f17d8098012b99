#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace online {

/// A map's offer of teams: while one stands in the scene, a fallen player comes back on a team of
/// their choosing, so that a death ends nothing. The rules that make the offer derive from it.
class TeamChoice : public engine::Component {
 public:
  /// Whether a player may take that team when spawning or respawning.
  virtual bool Offers(std::uint8_t team) const = 0;

  /// The answer of the scene's first; a scene without one offers no team.
  static bool Offered(std::uint8_t team);
  /// Whether the scene has one.
  static bool Stands();
};

}  // namespace online
