#pragma once

#include "engine/core/mesh.h"
#include "engine/core/vocabulary.h"
#include "engine/scene/node.h"

/// What shots and blasts leave in the air and on surfaces, in one look for every game.
///
/// The `Add...` functions put an effect's pieces below a node that a pool keeps: they play each
/// time the node is switched on, and none switches itself off. The others make a node of their own
/// from the same pieces, which plays once and then destroys itself, except the smoke of
/// `SmokeColumn` and `Blaze`, which goes on until its node is destroyed.
namespace art {
using namespace engine::vocabulary;

enum class ImpactSurface { kDirt, kStone, kMetal, kWood, kWater, kGlass, kFlesh };

/// A short star of flame out along the node's +Z, with a flicker of light. About 0.25 m long.
void AddMuzzleFlash(Ref<Node> node, float size = 1);
/// A scorched chip on the surface under the node, whose up axis is the surface's normal.
void AddBulletMark(Ref<Node> node);
/// A puff and grit kicked out along the node's up axis, in the colours of what was struck, with
/// sparks off metal and glass and a splash from water.
void AddImpact(Ref<Node> node, ImpactSurface surface);
/// `AddImpact` on dirt.
void AddImpactPuff(Ref<Node> node);
/// A red spray out along the node's up axis.
void AddBloodSpray(Ref<Node> node);
/// Fire, rolling smoke, sparks, flung earth and a scorch mark; `big` is a rocket's. It lasts
/// about 3 s, the mark as long as the node is on.
void AddBlast(Ref<Node> node, bool big);
/// Smoke and a flame behind something that flies along its +Z.
void AddRocketTrail(Ref<Node> node);
/// A pale streak behind something fast, such as a bullet.
void AddTracer(Ref<Node> node);

/// A four-pointed star of flame along +Z from the origin, 1 m long.
engine::MeshPtr MuzzleFlashMesh();
/// A spent brass case, 2 cm long, along +Z.
engine::MeshPtr ShellCaseMesh();

/// A muzzle flash with its flash of light, looking along the muzzle's +Z, riding with it.
Ref<Node> MuzzleFlash(Ref<Node> muzzle, float size = 1);
/// A tracer's streak that flies from `from` to `to` at `speed` metres a second.
Ref<Node> Tracer(Vec3 from, Vec3 to, float speed = 320);
/// A spent case thrown out of a port toward the gun's right; `size` 1 is a rifle's.
Ref<Node> EjectShell(Vec3 port, Quat gunRotation, float size = 1);
/// An impact where a shot struck, with a mark on anything but water and flesh.
Ref<Node> Impact(Vec3 point, Vec3 normal, ImpactSurface surface);
/// A spray of blood along `direction`.
Ref<Node> BloodSpray(Vec3 point, Vec3 direction);
/// A blast with a flash of light, on the ground at `point`.
Ref<Node> Explosion(Vec3 point, float size = 1);
/// Smoke that rises for as long as its node lives.
Ref<Node> SmokeColumn(Vec3 point, float size = 1);
/// Flames with smoke over them, as of a burning wreck.
Ref<Node> Blaze(Vec3 point, float size = 1);

/// A fire that burns down for `seconds`: small flames and a column of smoke that then stop, and a
/// glow of light above them, the node's children "Flames", "Smoke" and "Glow".
void AddDyingFire(Ref<Node> node, float seconds, float size = 1);

/// Seconds that an explosion's smoke lasts, for a caller that waits for it.
inline constexpr float kExplosionTime = 4;

}  // namespace art
