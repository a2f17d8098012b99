/*
 * Turns weapon designs into meshes and keeps them for reuse. ShapesOf runs a design through Build
 * for a weapon and a level of detail; WeaponMesh and SimpleWeaponMesh join the resulting shapes
 * into one mesh, while PartsOf hands them out singly. The cache keys are made from the spec's
 * name, so no two weapons may share one.
 */
#include "content/art/gear/weapons.h"

#include <fmt/core.h>

#include <array>

#include "content/art/gear/weapon_designs.h"
#include "content/art/gear/weapon_parts.h"
#include "engine/render/renderer.h"

namespace art {
namespace {

using Design = void (*)(Gunsmith&);

// Indexed by Weapon, so the order must be the enum's; the assertion below only counts the rows.
constexpr auto kDesigns = std::to_array<Design>(
    {designs::Pipit, designs::Bailiff, designs::Midge, designs::Tinker, designs::Moth,
     designs::Warden, designs::Drover, designs::Stoat, designs::Reeve, designs::Thresher,
     designs::Flail, designs::Millstone, designs::Harrow, designs::Heron, designs::Longmarch,
     designs::Launcher, designs::Grenade, designs::Knife, designs::Axe});
static_assert(kDesigns.size() == kWeaponCount, "one design for each weapon");

WeaponShapes Build(Weapon weapon, Design design, bool fine) {
  // Finish is called on an rvalue, so the gunsmith is used up here.
  Gunsmith gun(SpecOf(weapon), fine);
  design(gun);
  return std::move(gun).Finish();
}

const WeaponShapes& ShapesOf(Weapon weapon, bool fine) {
  // The level is part of the key, as in "Pipit/true", or fine and simple shapes would share an
  // entry.
  return Cached<WeaponShapes>(fmt::format("{}/{}", SpecOf(weapon).name, fine), [&] {
    return Build(weapon, kDesigns[static_cast<int>(weapon)], fine);
  });
}

Shape Join(const WeaponShapes& shapes) {
  Shape whole;
  for (const Shape& shape : shapes) whole += shape;
  return whole;
}

}  // namespace

engine::MeshPtr WeaponMesh(Weapon weapon) {
  return CachedMesh(fmt::format("Weapon/{}", SpecOf(weapon).name),
                    [&] { return Join(ShapesOf(weapon, true)); });
}

engine::MeshPtr SimpleWeaponMesh(Weapon weapon) {
  return CachedMesh(fmt::format("SimpleWeapon/{}", SpecOf(weapon).name),
                    [&] { return Join(ShapesOf(weapon, false)); });
}

engine::MeshPtr RocketMesh() {
  // Calls Build directly, as Rocket has no row in kDesigns, and borrows the launcher's spec.
  return CachedMesh("Rocket", [] { return Join(Build(Weapon::kLauncher, designs::Rocket, true)); });
}

const WeaponParts& PartsOf(Weapon weapon) {
  return Cached<WeaponParts>(SpecOf(weapon).name, [&] {
    const auto mesh = [&](WeaponPart part) {
      // The part's value is its index among the shapes; an empty shape becomes a null mesh.
      const Shape& shape = ShapesOf(weapon, true)[static_cast<int>(part)];
      return shape.IsEmpty() ? nullptr : shape.Share();
    };
    return WeaponParts{mesh(WeaponPart::kBody), mesh(WeaponPart::kMagazine),
                       mesh(WeaponPart::kAction), mesh(WeaponPart::kGlass)};
  });
}

engine::MaterialPtr WeaponMaterial() {
  return Cached<engine::MaterialPtr>("Weapon",
                                     [] { return Share(engine::Material{.gloss = 0.3f}); });
}

void AddWeaponRenderer(Ref<Node> node, Weapon weapon) {
  // Sights, slots and pins are a pixel or two from here on.
  constexpr float kSimpleFrom = 15;
  node->Add<engine::MeshRenderer>(WeaponMesh(weapon), WeaponMaterial())
      ->AddFarMesh(kSimpleFrom, SimpleWeaponMesh(weapon));
}

}  // namespace art
