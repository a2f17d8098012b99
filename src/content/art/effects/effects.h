#pragma once

#include "engine/core/vocabulary.h"
#include "engine/scene/node.h"

/// What shots and blasts leave in the world. Each adds a node that plays once and then destroys
/// itself, except the smoke of `SmokeColumn` and `Blaze`, which go on until their node is
/// destroyed.
namespace art {
using namespace engine::vocabulary;

enum class ImpactSurface { kDirt, kStone, kMetal, kWood, kWater, kGlass, kFlesh };

/// A star of flame and a flash of light at a muzzle, looking along its +Z, riding with it.
Ref<Node> MuzzleFlash(Ref<Node> muzzle, float size = 1);
/// A glowing streak that flies from `from` to `to` at `speed` metres a second.
Ref<Node> Tracer(Vec3 from, Vec3 to, float speed = 320);
/// A spent case thrown out of a port toward the gun's right; `size` 1 is a rifle's.
Ref<Node> EjectShell(Vec3 port, Quat gunRotation, float size = 1);
/// A puff, chips and a mark where a shot struck, by what it struck.
Ref<Node> Impact(Vec3 point, Vec3 normal, ImpactSurface surface);
/// A spray of blood along `direction`, and drops that fall.
Ref<Node> BloodSpray(Vec3 point, Vec3 direction);
/// A fireball, sparks, a pall of smoke, a flash of light and a scorch mark on the ground.
Ref<Node> Explosion(Vec3 point, float size = 1);
/// Smoke that rises for as long as its node lives.
Ref<Node> SmokeColumn(Vec3 point, float size = 1);
/// Flames with smoke over them, as of a burning wreck.
Ref<Node> Blaze(Vec3 point, float size = 1);

/// Seconds that each lasts, for a caller that waits for it.
inline constexpr float kExplosionTime = 4;

}  // namespace art
