#pragma once

#include "content/art/gear/weapons.h"
#include "engine/render/material.h"

namespace art {

/// A weapon in pieces, each in the weapon's own space. A piece that it lacks is none.
struct WeaponParts {
  engine::MeshPtr body;
  engine::MeshPtr magazine;  ///< Or the launcher's rocket, or the shotgun's next cartridge.
  engine::MeshPtr action;    ///< The slide, handle, pump or bolt; the grenade's ring.
  engine::MeshPtr glass;
};

const WeaponParts& PartsOf(Weapon weapon);

/// Oiled metal, shared by all weapons.
engine::MaterialPtr WeaponMaterial();

}  // namespace art
