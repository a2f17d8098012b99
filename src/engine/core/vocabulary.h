#pragma once

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/core/list.h"

namespace engine {
class Component;
class Node;
class Routine;
template <class T>
class Ref;
}  // namespace engine

/// The few engine words that nearly every line of game code uses. A game's namespace takes them
/// with `using namespace engine::vocabulary;` and spells out `engine::` for the rest.
namespace engine::vocabulary {
using engine::Color;
using engine::Component;
using engine::List;
using engine::Node;
using engine::Quat;
using engine::Ref;
using engine::Routine;
using engine::Vec2;
using engine::Vec3;
}  // namespace engine::vocabulary
