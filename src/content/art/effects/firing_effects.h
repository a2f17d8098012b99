#pragma once

#include "engine/core/vocabulary.h"
#include "engine/scene/node.h"

/// Effects that a gun switches on with each shot: a node that is shown plays them once.
namespace art {
using namespace engine::vocabulary;

/// A spent case that leaves along the node's +Z and tumbles to the ground.
void AddShellEjection(Ref<Node> node);
/// A wisp of smoke that rises from the muzzle, one for each particle emitted; it emits nothing
/// of itself.
void AddMuzzleSmoke(Ref<Node> node);

}  // namespace art
