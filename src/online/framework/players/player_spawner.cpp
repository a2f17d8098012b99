/*
 * Finds standing positions for characters in two ways. SpawnPoint draws a random whole-number
 * offset in the area and drops it to the ground without asking who stands there; ClearPoint tries
 * candidates in a fixed order and returns the first that IsClear accepts. Nothing is reserved by
 * an answer: two calls made before either character has moved can give the same point.
 */
#include "online/framework/players/player_spawner.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "online/framework/character/character_system.h"

namespace online {

namespace {

constexpr float kLevelReach = 2;  ///< Metres up or down within which another stands level.
constexpr int kRingPoints = 8;    ///< Round the spawn point, at each distance.
constexpr int kRings = 2;
// Comes to 1.25, so the rings lie 1.25 and 2.5 from the middle, and somebody standing exactly in
// the middle blocks neither.
constexpr float kRingStep = PlayerSpawner::kPersonalSpace * 1.25f;  ///< Metres between rings.

}  // namespace

engine::Vec3 PlayerSpawner::SpawnPoint() const {
  const engine::Vec3 scale = node().LocalScale();
  const int halfX = static_cast<int>(scale.x / 2);
  const int halfZ = static_cast<int>(scale.z / 2);
  engine::Vec3 point = node().Position();
  point.x += static_cast<float>(engine::RandomRange(-halfX, halfX));
  point.z += static_cast<float>(engine::RandomRange(-halfZ, halfZ));
  return DetectGround(point);
}

bool PlayerSpawner::IsClear(engine::Vec3 point, const engine::Node* arriving) {
  return std::ranges::none_of(
      engine::FindAll<CharacterSystem>(), [&](const engine::Ref<CharacterSystem>& other) {
        // The arriving character's present body must not block its own new place. A null
        // `arriving` matches no node, so then each living character counts.
        if (!other->IsAlive || &other->node() == arriving) return false;
        const engine::Vec3 at = other->node().Position();
        // Height and flat distance are tested apart, so somebody on a floor 2 or more above or
        // below does not block. Both limits are strict: exactly 1 apart is clear.
        return std::abs(at.y - point.y) < kLevelReach &&
               engine::Distance(engine::Flat(at), engine::Flat(point)) < kPersonalSpace;
      });
}

engine::Vec3 PlayerSpawner::ClearPoint(const engine::Node* arriving) const {
  const engine::Vec3 middle = node().Position();
  if (IsClear(middle, arriving)) return middle;
  // The area's whole-number points, as `SpawnPoint` draws them, then the rings.
  engine::List<engine::Vec3> offsets;
  const engine::Vec3 scale = node().LocalScale();
  const int halfX = static_cast<int>(scale.x / 2);
  const int halfZ = static_cast<int>(scale.z / 2);
  // The upper end is left out: a scale of 5 gives a half of 2 and offsets -2 to 1. A scale below 2
  // on either axis leaves no area points, only the rings.
  for (int x = -halfX; x < halfX; ++x) {
    for (int z = -halfZ; z < halfZ; ++z) offsets.push_back(engine::Vec3(x, 0, z));
  }
  // Sorting happens before the rings are added, so even the area's far corners are tried ahead of
  // the nearest ring. Equal distances keep their loop order.
  std::ranges::stable_sort(offsets, {}, [](engine::Vec3 each) { return engine::Length(each); });
  for (int ring = 1; ring <= kRings; ++ring) {
    for (int point = 0; point < kRingPoints; ++point) {
      const float angle = 2 * engine::kPi * static_cast<float>(point) / kRingPoints;
      offsets.push_back(engine::Vec3(std::sin(angle), 0, std::cos(angle)) * (kRingStep * ring));
    }
  }
  // Each at the height that this point stands above the ground, on the ground below it, which
  // is what the ray meets first that is nobody's body.
  const auto heightAbove = [](engine::Vec3 point) -> std::optional<float> {
    // Starts 2 above the point and ends 2 below it. Bodies are skipped, or a newcomer would be
    // placed on somebody's head; this relies on the hits coming nearest first.
    for (const engine::RayHit& hit :
         engine::RaycastAll(point + engine::Vec3(0, kLevelReach, 0), engine::Vec3(0, -1, 0),
                            2 * kLevelReach, engine::kRaycastLayers, engine::Triggers::kIgnore)) {
      if (!hit.colliderNode->GetInParents<CharacterSystem>()) return point.y - hit.point.y;
    }
    return std::nullopt;
  };
  // With the middle at height 1 over ground at 0, the lift is 1. A candidate over ground at 0.5
  // measures 0.5 and is raised by 0.5 to 1.5, again 1 above its ground. Without ground under a
  // candidate, it keeps the middle's height.
  const float lift = heightAbove(middle).value_or(0);
  for (const engine::Vec3& offset : offsets) {
    engine::Vec3 point = middle + offset;
    if (const auto above = heightAbove(point)) point.y += lift - *above;
    if (IsClear(point, arriving)) return point;
  }
  return middle;
}

engine::Vec3 PlayerSpawner::DetectGround(engine::Vec3 position) const {
  // The ray starts at the position itself, so only ground below it counts. A miss returns the
  // position without `Offset`.
  const auto hit = engine::Raycast(position, engine::Vec3(0, -1, 0), 1000);
  return hit ? hit->point + Offset : position;
}

}  // namespace online
