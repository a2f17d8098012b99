#pragma once

#include "engine/animation/clip.h"
#include "engine/core/geometry.h"
#include "engine/core/vocabulary.h"
#include "engine/scene/node.h"

namespace art {

using namespace engine::vocabulary;

enum class AnimalMotion { kIdle, kWalk, kRun, kAttack, kDie };

/// Metres a second at which the hooves do not slide.
inline constexpr float kAnimalWalkSpeed = 1.1f;
inline constexpr float kAnimalRunSpeed = 5;
/// For hit boxes: round the bones "Body" and "Head", each in its own space.
inline constexpr engine::Bounds kAnimalBodyBox{{-0.3f, -0.3f, -0.65f}, {0.3f, 0.38f, 0.5f}};
inline constexpr engine::Bounds kAnimalHeadBox{{-0.2f, -0.3f, 0}, {0.2f, 0.22f, 0.62f}};

struct Animal {
  Ref<Node> body;
  Ref<Node> head;
};

/// Gives `node` the bones and skin of a wild boar, 1.1 m tall, standing on it and facing +Z.
/// Whatever plays the clips goes on `node` too.
Animal AddAnimal(Ref<Node> node);

/// They are named "Idle", "Walk", "Run", "Attack" and "Die". The attack sends "DoAttack" as the
/// tusks strike.
engine::ClipPtr AnimalClip(AnimalMotion motion);

}  // namespace art
