#pragma once

#include "engine/scene/node.h"

namespace services {
class AdManager;
}  // namespace services

namespace content {

/// The services' pop-ups, the exit panel, the social strip and the small more-games panel, on that
/// canvas. The pop-ups hide themselves once they have published themselves. `hub` gets its
/// loading overlay.
void BuildServicePages(engine::Ref<engine::Node> canvas, engine::Ref<services::AdManager> hub);

}  // namespace content
