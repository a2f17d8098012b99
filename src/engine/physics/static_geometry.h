#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// The fixed, solid scenery on those layers, oldest first: every enabled collider on an active node
/// that is no trigger, is no character controller and belongs to no body.
List<Ref<Collider>> StaticColliders(LayerMask mask = kAllLayers);

}  // namespace engine
