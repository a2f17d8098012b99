#pragma once

#include "engine/scene/node.h"

namespace content::online {

/// The local player's two control sets: the keys and mouse on `managers`, and, on a touch
/// screen, a stick, a look area and buttons on `canvas`. Where managers from an earlier scene
/// survive, the new buttons work theirs.
void AddPlayerControls(engine::Ref<engine::Node> managers, engine::Ref<engine::Node> canvas);

}  // namespace content::online
