#pragma once

#include "engine/scene/node.h"

namespace online {

/// The server's: a copy of the template on every peer, through the match's network manager when
/// there is one. None on a client.
engine::Ref<engine::Node> SpawnOnNetwork(const engine::Ref<engine::Node>& source,
                                         engine::Vec3 position, engine::Quat rotation);

}  // namespace online
