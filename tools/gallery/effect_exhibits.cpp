/*
 * Photographs short-lived effects at a chosen moment after they start. The local `shoot` empties
 * the scene, sets up ground, wall, light and camera, starts one effect, runs the frames up to that
 * moment and adds the screen to the sheet. Since each picture begins from a cleared scene, no
 * smoke, shell or mark carries over into the next one. The pictures stay in the sheet until it is
 * saved at the end.
 */
#include "content/art/effects/effects.h"
#include "content/art/gear/weapons.h"
#include "content/art/land/daylight.h"
#include "content/art/land/prop.h"
#include "content/art/modelling/modelling.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "gallery/gallery.h"

namespace gallery {
namespace {

/// A patch of ground and a wall in the afternoon, seen from 3 m.
void Stage(Vec3 target, float distance = 3) {
  art::AddDaylight(art::Daylight::kAfternoon);
  engine::CreateNode("Ground")->Add<engine::MeshRenderer>(
      art::Panel({0, 0, 0}, {40, 40}, engine::kUp)
          .Paint(art::palette::kGrass)
          .Mottle(0.1f)
          .Share());
  art::AddProp(engine::CreateNode("Set"), art::GetProp(art::PropKind::kConcreteWall), {0, 0, 1.2f});
  // The offset is about 1.27 long before scaling, so a `distance` of 1.2 puts the eye some 1.5 m
  // from the target, to its left, above it and on its -z side.
  AddCamera(target + Vec3(-0.5f, 0.6f, -1) * distance, target, 45);
}

const Exhibit kEffects("effects", [] {
  Sheet sheet(4, 420, 300);
  const auto shoot = [&](const char* caption, Vec3 target, float distance, float after,
                         auto effect) {
    ClearScene();
    Stage(target, distance);
    effect();
    // Time moves in whole frames of 1/60 s: 0.017 s is one frame, 0.08 s is five and 8 s is 480.
    Advance(after);
    sheet.AddScreen(caption);
  };
  shoot("Muzzle flash", {0, 1.2f, 0}, 1.2f, 0.017f, [] {
    const Ref<Node> gun = engine::CreateNode("Gun", {0, 1.2f, -0.3f}, engine::Euler(0, 70, 0));
    art::AddWeaponRenderer(gun, art::Weapon::kWarden);
    art::MuzzleFlash(gun->AddChild("Muzzle", art::SpecOf(art::Weapon::kWarden).muzzle));
    // The ejection port is given in the weapon's own space, so it has to go through the turned
    // gun's transform to reach the world.
    art::EjectShell(gun->TransformPoint(art::SpecOf(art::Weapon::kWarden).ejectionPort),
                    gun->Rotation());
  });
  shoot("Tracer", {0, 1.2f, 0}, 3, 0.1f, [] {
    art::Tracer({-30, 1.3f, -10}, {30, 1.1f, 10}, 300);
  });
  shoot("Shells", {0, 1.0f, 0}, 1.2f, 0.12f, [] {
    for (int i = 0; i < 3; ++i) art::EjectShell({0.1f * i, 1.2f, 0}, engine::Euler(0, 0, 0), 1);
  });
  using art::ImpactSurface;
  for (const auto& [surface, caption] :
       {std::pair{ImpactSurface::kDirt, "Impact on dirt"},
        std::pair{ImpactSurface::kStone, "On stone"}, std::pair{ImpactSurface::kMetal, "On metal"},
        std::pair{ImpactSurface::kWood, "On wood"}, std::pair{ImpactSurface::kWater, "In water"},
        std::pair{ImpactSurface::kGlass, "On glass"},
        std::pair{ImpactSurface::kFlesh, "On flesh"}}) {
    shoot(caption, {0, 1.1f, 1}, 1.3f, 0.08f, [surface] {
      // The normal points along -z, out of the wall and towards the camera.
      art::Impact({0, 1.1f, 1.04f}, {0, 0, -1}, surface);
    });
  }
  shoot("Impact mark", {0, 1.1f, 1}, 1.3f, 1.5f, [] {
    for (int i = 0; i < 5; ++i)
      art::Impact({-0.3f + 0.15f * i, 1.0f + 0.05f * (i % 2), 1.04f}, {0, 0, -1},
                  art::ImpactSurface::kStone);
  });
  shoot("Blood", {0, 1.2f, 0}, 1.5f, 0.1f, [] { art::BloodSpray({0, 1.3f, 0}, {1, 0.2f, 0.3f}); });
  for (const auto& [after, caption] : {std::pair{0.12f, "Explosion"}, std::pair{0.6f, "0.6 s"},
                                       std::pair{2.5f, "2.5 s, smoke and mark"}}) {
    // The three moments are three separate explosions, each on a fresh stage, not one explosion
    // followed through time.
    shoot(caption, {0, 1.5f, -2}, 6, after, [] { art::Explosion({0, 0, -2}); });
  }
  shoot("Smoke column", {0, 4, -3}, 8, 8, [] { art::SmokeColumn({0, 0, -3}); });
  shoot("Blaze", {0, 1, -2}, 4, 3, [] { art::Blaze({0, 0, -2}); });
  sheet.Save("effects");
});

}  // namespace
}  // namespace gallery
