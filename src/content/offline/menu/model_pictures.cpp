/*
 * Renders the gun, helicopter and parachute models into sprites by giving ui::ModelSprite a name,
 * a function that builds the model under a root, and the size and angles of the view.
 */
#include "content/offline/menu/model_pictures.h"

#include <fmt/core.h>

#include "content/art/gear/vehicles.h"
#include "content/art/theme/pictures.h"
#include "engine/render/renderer.h"

namespace content {

engine::SpritePtr WeaponPicture(art::Weapon weapon, Vec2 size, Vec3 view) {
  // The size is cut to whole pixels once, and the name and the picture both use the result, so
  // they agree. The mode page's tile, for example, gets a name ending in "-512x256-12-250", apart
  // from the store's square pictures of the same gun.
  const auto width = static_cast<int>(size.x);
  const auto height = static_cast<int>(size.y);
  return ui::ModelSprite(fmt::format("MenuWeapon{}-{}x{}-{}-{}", static_cast<int>(weapon), width,
                                     height, view.x, view.y),
                         [weapon](Ref<Node> root) { art::AddWeaponRenderer(root, weapon); },
                         {.width = width, .height = height, .viewAngles = view});
}

engine::SpritePtr HelicopterPicture() {
  return ui::ModelSprite("MenuHelicopter", [](Ref<Node> root) { art::AddHelicopter(root); },
                         {.width = 1024, .height = 512, .viewAngles = {14, 235, 0}});
}

engine::SpritePtr ParachutePicture() {
  return ui::ModelSprite(
      "MenuParachute",
      [](Ref<Node> root) { root->Add<engine::MeshRenderer>(art::ParachuteMesh(1)); },
      {.width = 800, .height = 400, .viewAngles = {8, 200, 0}});
}

}  // namespace content
