#pragma once

#include "engine/core/mesh.h"
#include "engine/core/vocabulary.h"

/// What a shot or a blast leaves in the air and on surfaces. Each adds its pieces below `node`
/// and plays them each time the node is switched on; none switches itself off.
namespace art {

using namespace engine::vocabulary;

/// A short star of flame out along the node's +Z, with a flicker of light. About 0.25 m long.
void AddMuzzleFlash(Ref<Node> node, float size = 1);
/// A scorched chip on the surface under the node, whose up axis is the surface's normal.
void AddBulletMark(Ref<Node> node);
/// Dust and grit kicked out along the node's up axis.
void AddImpactPuff(Ref<Node> node);
/// A red spray out along the node's up axis.
void AddBloodSpray(Ref<Node> node);
/// Fire, rolling smoke and sparks; `big` is a rocket's. It lasts about 3 s.
void AddBlast(Ref<Node> node, bool big);
/// Smoke and a flame behind something that flies along its +Z.
void AddRocketTrail(Ref<Node> node);
/// A pale streak behind something fast, such as a bullet.
void AddTracer(Ref<Node> node);

/// A four-pointed star of flame along +Z from the origin, 1 m long.
engine::MeshPtr MuzzleFlashMesh();
/// A spent brass case, 2 cm long, along +Z.
engine::MeshPtr ShellCaseMesh();

}  // namespace art
