#pragma once

#include <string_view>

#include "engine/render/light.h"
#include "engine/scene/node.h"

/// What lives and moves in the online sandbox: cars, wild boars, doors and the turning day.
namespace content {

inline constexpr std::string_view kCarTemplate = "OnlineCar";
inline constexpr std::string_view kBoarTemplate = "OnlineBoar";
/// The clouds' layer, which the picture of the map from above leaves out.
inline constexpr int kSkyLayer = 13;

/// Makes the car and boar templates known to `LoadTemplate` and spawnable.
void RegisterWildTemplates();

/// A car of that colour parked at the point, facing along the yaw, as an object of the scene's
/// network.
engine::Ref<engine::Node> AddCar(engine::Vec3 at, float yaw, int colour);

/// A spawner that keeps up to `count` boars roaming a box `size` metres across round the point.
void AddBoarSpawner(engine::Vec3 at, float size, int count);

/// A door that swings open as a player walks up to it, in a wall that `AddDoorWalls` builds.
void AddWalkInDoor(engine::Ref<engine::Node> parent, engine::Vec3 at);
/// A pair of leaves that swing apart as a player walks up.
void AddDoubleDoor(engine::Ref<engine::Node> parent, engine::Vec3 at);
/// A steel door that a player opens and shuts by looking at it and pressing the action key; every
/// player sees it move.
void AddKeyDoor(engine::Ref<engine::Node> parent, engine::Vec3 at);

/// A farm gate on its hinge at `hinge`, shutting a gap along its yaw, that swings open the first
/// time a player walks up to it.
void AddFarmGate(engine::Vec3 hinge, float yaw);

/// A small walled court whose three walls hold one door of each kind. `at` is the middle of its
/// floor.
void AddDoorCourt(engine::Vec3 at, float yaw);

/// Turns the scene's sun through a day of `secondsPerDay`, with night between the evenings and
/// mornings, starting at `startOfDay` (0 dawn, 0.25 noon, 0.5 dusk, 0.75 midnight).
void AddDayAndNight(engine::Ref<engine::Light> sun, float secondsPerDay, float startOfDay);

/// Birdsong and wind over the whole scene, when the profile's sound is on.
void AddAmbience();

/// Puffy clouds high over the land round `middle`, `halfSize` metres each way, drifting on the
/// wind without end.
void AddDriftingClouds(engine::Vec3 middle, float halfSize);

/// A practice yard with all of these, hosted by its first process; the join variant joins it.
void BuildWildsYard();
void BuildWildsYardJoin();

}  // namespace content
