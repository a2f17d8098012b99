#pragma once

#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace content {
using namespace engine::vocabulary;

/// What every gun of the player refers to.
struct GunMount {
  Ref<Node> player;
  Ref<Node> eye;  ///< The look camera, which holds the ray gun.
  Ref<Node> weaponRoot;
  Ref<engine::Camera> look;
  Ref<engine::Camera> weapon;
};

/// The shop's fifteen guns and, as entry 15, a holder with the launcher as its first child, all
/// switched off below `mount.weaponRoot`. The launcher's muzzle is returned through `muzzle`.
List<Ref<Node>> AddPlayerGuns(const GunMount& mount, Ref<Node>& launcherMuzzle);

}  // namespace content
