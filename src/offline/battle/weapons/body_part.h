#pragma once

#include "engine/core/vocabulary.h"
#include "engine/scene/node.h"

/// What the player's shots, blasts and rockets hurt: a soldier's hit box, or a `Damageable` such
/// as a practice target, on the node that was struck or above it.
namespace offline::battle {

using namespace engine::vocabulary;

/// Whether `part` is a body part whose owner still has health left.
bool IsLivingBodyPart(const Node& part);

/// Passes the damage on; false when `part` is no body part.
bool HurtBodyPart(Node& part, float damage, float force, Vec3 direction, bool ShotbyMainplayer,
                  bool Damagecausedbymainplayer);

}  // namespace offline::battle
