#pragma once

#include "engine/scene/node.h"

namespace content {

/// The canvas of the services' pop-ups and of the phone's screens: over every page, and kept
/// through every scene load. It is made on first use.
engine::Ref<engine::Node> ServiceCanvas();

}  // namespace content
