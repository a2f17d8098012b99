#pragma once

#include <functional>
#include <string_view>

#include "content/art/land/daylight.h"
#include "content/art/land/prop.h"
#include "engine/render/texture.h"

/// The offline game's landscape: five places along a coast road.
///
/// The helicopter flies toward -z, soldiers dropped beyond z = -940 are held on that line, and a
/// player who does nothing falls from about z = -950. So the road runs along z = -940, and each
/// mission's helicopter starts due north of the place where it is fought.
namespace content {
using namespace engine::vocabulary;

inline constexpr int kBattlefieldMissions = 30;
inline constexpr int kDiverLayer = 27;
inline constexpr int kBoundaryLayer = 31;

struct MissionGround {
  std::string_view placeName;
  Vec3 helicopterStart;
  Vec3 fightCentre;  ///< On the ground, about where an idle player lands.
  art::Daylight daylight = art::Daylight::kAfternoon;
};

/// Of mission 1 to 30; other numbers give the nearest.
MissionGround GroundOfMission(int mission);

/// Where soldiers are to be dropped, as offsets along the world's axes from the helicopter: ahead
/// of it and to both sides, where an escort would fly. Under each runs a lane without roofs or
/// trees.
List<Vec3> DropPointOffsets();

struct Battlefield {
  Ref<Node> root;
  Ref<Node> boundary;  ///< Its children are the unseen walls.
  List<MissionGround> missions;

  /// These three are limited to the part of the land where the mission is fought.
  List<art::CoverSpot> cover;
  List<art::Crossing> crossings;  ///< Over the low walls and obstacles.
  List<Vec3> propSpots;           ///< Free ground for a random prop of up to 3 m.

  /// Inside the boundary, on dry ground: the player's diver is held over it.
  engine::Rect landingArea;

  engine::TexturePtr map;  ///< From above, +z up and +x right.
  engine::Rect mapArea;    ///< What `map` shows, in x and z.
};

/// For the mission scene's `SceneDefinition::preparations`.
std::vector<std::function<void()>> BattlefieldPreparations();

/// Adds the land, its boundary and that mission's daylight to the scene. The colliders are the
/// same for all missions.
Battlefield BuildBattlefield(int mission);

}  // namespace content
