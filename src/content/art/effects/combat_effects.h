#pragma once

#include "engine/core/vocabulary.h"

/// Effects of gunfire and blasts, made of particles. Each plays whenever its node is switched on,
/// so that pooled copies can be handed out again and again. They point along the node's +Z.
namespace art {
using namespace engine::vocabulary;

/// A star of flame and a wisp of smoke at a muzzle, gone in a tenth of a second.
void AddMuzzleFlash(Ref<Node> node);
/// Dust and grit kicked off a surface.
void AddImpactPuff(Ref<Node> node);
/// A red spray where a bullet strikes a body.
void AddBloodSpray(Ref<Node> node);
/// Fire, dark smoke and flying grit: a grenade's blast.
void AddBlast(Ref<Node> node);
/// A pale streak behind something fast, such as a bullet.
void AddTracer(Ref<Node> node);

}  // namespace art
