#pragma once

#include "content/art/gear/weapons.h"
#include "engine/audio/sound.h"

namespace art {

/// What a weapon sounds like in use: a gun's own shot, a throw or a swing.
engine::SoundPtr ShotSoundOf(Weapon weapon);
/// For what is never loaded, the sound of drawing it.
engine::SoundPtr ReloadSoundOf(Weapon weapon);

}  // namespace art
