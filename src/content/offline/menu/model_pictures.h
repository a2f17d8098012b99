#pragma once

#include "content/art/gear/weapons.h"
#include "engine/render/picture.h"
#include "engine/ui/graphic.h"

/// Pictures of the kit's models for the menus' tiles and screens, each taken once.
namespace content {

using namespace engine::vocabulary;

/// Of `size` pixels, seen from `view`.
engine::SpritePtr WeaponPicture(art::Weapon weapon, Vec2 size, Vec3 view);
/// From the side and a little above, in a picture twice as wide as it is high.
engine::SpritePtr HelicopterPicture();
engine::SpritePtr ParachutePicture();

}  // namespace content
