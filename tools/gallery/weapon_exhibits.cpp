/*
 * Draws the weapons in detail from both sides, with the rocket beside them, and then their simple
 * meshes on a sheet of their own.
 */
#include "content/art/gear/weapons.h"
#include "gallery/gallery.h"

namespace gallery {
namespace {

using art::Weapon;

std::string NameOf(Weapon weapon) { return std::string(art::SpecOf(weapon).name); }

void SaveWeapons(const std::string& name, engine::PictureOptions options) {
  Sheet sheet(4, 500, 250);
  for (Weapon weapon : art::AllWeapons()) {
    // The builder refers to the loop's own variable, so it must be run before AddModel returns.
    sheet.AddModel(
        NameOf(weapon), [&](Ref<Node> root) { art::AddWeaponRenderer(root, weapon); }, options);
  }
  sheet.AddMesh("Rocket", art::RocketMesh(), options);
  sheet.Save(name);
}

const Exhibit kWeapons("weapons", [] {
  SaveWeapons("weapons_right", {.viewAngles = {10, 250, 0}, .sunAngles = {40, 235, 0}});
  // The sun turns with the view: its yaw is 15 degrees from the camera's on the right-hand sheet
  // and 32 on this one.
  SaveWeapons("weapons_left", {.viewAngles = {14, 68, 0}, .sunAngles = {40, 100, 0}});
  Sheet sheet(5, 320, 160);
  for (Weapon weapon : art::AllWeapons()) {
    sheet.AddMesh(NameOf(weapon), art::SimpleWeaponMesh(weapon), {.viewAngles = {10, 250, 0}});
  }
  sheet.Save("weapons_simple");
});

}  // namespace
}  // namespace gallery
