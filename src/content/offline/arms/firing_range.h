#pragma once

#include "engine/scene/scene_loader.h"

namespace content {

/// A practice range for the keyboard-and-mouse arms set, reached only by its name.
engine::SceneDefinition FiringRangeScene();

}  // namespace content
