/*
 * Lays out one sheet of the boar: a row of six still views from different sides, then a row for
 * each of five motion clips, stepped through in time.
 */
#include "content/art/gear/animal.h"
#include "gallery/gallery.h"

namespace gallery {
namespace {

const Exhibit kAnimal("animal", [] {
  using enum art::AnimalMotion;
  Sheet sheet(6, 300, 200);
  // Six angles fill the six columns exactly, so the first strip starts on the next row with no
  // blank cells before it.
  for (float yaw : {180, 215, 245, 270, 320, 0}) {
    sheet.AddModel("Boar", art::AddAnimal, {.viewAngles = {12, yaw, 0}});
  }
  for (art::AnimalMotion motion : {kIdle, kWalk, kRun, kAttack, kDie}) {
    const engine::ClipPtr clip = art::AnimalClip(motion);
    sheet.AddStrip(clip->name, art::AddAnimal, *clip,
                   {.viewAngles = {6, 255, 0}, .frame = {{-0.2f, 0, -0.8f}, {0.2f, 1.25f, 1.2f}}});
  }
  sheet.Save("animal");
});

}  // namespace
}  // namespace gallery
