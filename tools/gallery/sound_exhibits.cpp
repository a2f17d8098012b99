/*
 * Saves the samples of each sound in the set as a WAV file under "sounds/".
 */
#include "content/art/sounds/sounds.h"
#include "gallery/gallery.h"

namespace gallery {
namespace {

const Exhibit kSounds("sounds", [] {
  for (const engine::SoundPtr& sound : art::AllSounds()) {
    SaveSound("sounds/" + sound->Name(), *sound);
  }
});

}  // namespace
}  // namespace gallery
