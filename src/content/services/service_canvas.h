#pragma once

#include "engine/scene/node.h"

namespace content {

/// The canvas of the services' pop-ups: over every page, and kept through every scene load. It is
/// made on first use.
engine::Ref<engine::Node> ServiceCanvas();

/// The same for the phone's own screens, which come over the services' pop-ups too.
engine::Ref<engine::Node> PhoneCanvas();

}  // namespace content
