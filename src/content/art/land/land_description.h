#pragma once

#include "content/art/land/layout.h"

namespace art {

/// A rise, or with a negative height a hollow, which becomes a lake where it goes below the water.
struct Hill {
  Vec2 centre;
  float radius = 100;
  float height = 20;
};

/// A flat-topped rise with cliffs all round, as the desert's mesas and buttes: an ellipse of
/// `size` across, turned by `yaw` degrees.
struct Mesa {
  Vec2 centre;
  Vec2 size{80, 60};
  float yaw = 0;
  float height = 30;
};

/// The dry bed of a river that once ran through its points: a flat floor of pale gravel between
/// low banks.
struct Riverbed {
  List<Vec2> points;
  float width = 24;  ///< Metres from bank to bank.
  float depth = 2.5f;
};

/// What lies beyond the heartland.
enum class Outskirts {
  kHills,       ///< On all sides.
  kSea,         ///< On all sides: an island.
  kSouthCoast,  ///< The sea toward -z, hills elsewhere.
};

/// Everything that a land is generated from, in metres of the world.
struct LandDescription {
  int seed = 1;
  Climate climate = Climate::kGreen;

  /// What the terrain and its collider cover; both sides are multiples of 128. Coarse scenery
  /// without collision continues it to the horizon.
  engine::Rect area{-512, -512, 1024, 1024};
  /// Where play takes place: gently rolling, and dry but for `hills` that dip below the water.
  /// Leave about 150 m between it and the edge of `area`.
  engine::Rect heartland{-350, -350, 700, 700};
  Outskirts outskirts = Outskirts::kHills;
  float relief = 8;            ///< The heartland rolls between about 0 and this.
  float outskirtsHeight = 60;  ///< The most that the hills around it reach.
  float waterLevel = -3;
  List<Hill> hills;
  List<Mesa> mesas;
  List<Riverbed> riverbeds;
  /// Metres that ridges of sand, drifted across the wind, rise over the land; 0 for none.
  float dunes = 0;

  Layout layout;

  float woodland = 0.25f;  ///< Roughly the share of the open land under trees.
  /// The open heartland gets a rock, a wall, a wreck or the like about this far apart; 0 for none.
  float coverSpacing = 30;
  List<engine::Rect> clearings;  ///< Nothing solid is scattered here.
  bool solidTrees = true;        ///< False for a game that fells trees and collides them itself.
};

}  // namespace art
