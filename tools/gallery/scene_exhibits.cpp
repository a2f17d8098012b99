/*
 * Draws one staged fight in a village from three distances, with a HUD on top, and reports what
 * each view costs in triangles and draw calls. The land is made once and shared, while the people,
 * effects, HUD and camera are built again for each view after the scene is cleared. Time then
 * moves on a little before the screenshot, and the draw statistics are read straight after it.
 */
#include <fmt/core.h>

#include "content/art/effects/effects.h"
#include "content/art/gear/vehicles.h"
#include "content/art/gear/weapons.h"
#include "content/art/land/daylight.h"
#include "content/art/land/land.h"
#include "content/art/land/settlements.h"
#include "content/art/people/motions.h"
#include "content/art/people/person.h"
#include "content/art/theme/theme.h"
#include "engine/animation/clip_player.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "gallery/gallery.h"

namespace gallery {
namespace {

art::Land& Village() {
  // Made on the first call and kept to the end of the program, so references to its plan stay good
  // across ClearScene. The fixed seed repeats the same choices from run to run. The lambda is
  // called on the spot because a static needs its whole description in one expression.
  static art::Land land([] {
    art::LandDescription description{.seed = 6};
    description.layout.roads.push_back(
        {{{-500, -10}, {0, 0}, {500, 20}}, 7, art::Surface::kAsphalt});
    description.layout.Add(art::VillageLayout(), {0, 0});
    description.layout.Add(art::OutpostLayout(), {180, -120}, 15);
    return description;
  }());
  return land;
}

/// Soldiers about a village street, a helicopter overhead and a blast down the road.
void BuildSkirmish() {
  art::Land& land = Village();
  land.AddToScene();
  art::AddDaylight(art::Daylight::kAfternoon, 1200);
  // Place on the plan, yaw in degrees, motion and outfit. Heights are missing because OnGround
  // supplies them, so soldiers can be moved without knowing the slope.
  constexpr std::tuple<Vec2, float, art::Motion, art::Outfit> kSoldiers[] = {
      {{-6, -4}, 20, art::Motion::kAimIdle, art::Outfit::kRifleman},
      {{-2, -7}, 40, art::Motion::kRun, art::Outfit::kRaider},
      {{3, -5}, -30, art::Motion::kCrouchIdle, art::Outfit::kCommando},
      {{9, -9}, 10, art::Motion::kWalk, art::Outfit::kHeavy},
      {{-10, 4}, 160, art::Motion::kAimIdle, art::Outfit::kMarksman},
      {{14, 5}, 200, art::Motion::kCoverHide, art::Outfit::kSapper},
      {{-14, -12}, 60, art::Motion::kReload, art::Outfit::kTrooper},
      {{20, -14}, -20, art::Motion::kThrow, art::Outfit::kMilitia}};
  int index = 0;
  for (const auto& [at, yaw, motion, outfit] : kSoldiers) {
    const Ref<Node> root =
        engine::CreateNode("Soldier", land.Plan().OnGround(at), engine::Euler(0, yaw, 0));
    const art::Person person = art::BuildPerson(root, outfit, art::PersonPhysics::kHitBoxes);
    // Steps through the guns two at a time: the first soldiers get guns 0, 2 and 4, and the
    // remainder wraps the count at kGunCount. An even kGunCount would leave the odd-numbered guns
    // out.
    art::AddWeaponRenderer(person.gunSocket, art::AllGuns()[index++ * 2 % art::kGunCount]);
    // Takes the pose 0.3 seconds into the clip, so that runs and throws are caught under way.
    engine::SampleClip(*art::PersonClip(motion), root, 0.3f);
  }
  // Hangs 28 above the ground at that spot, pitched and rolled a little as if in flight.
  const Ref<Node> helicopter = engine::CreateNode(
      "Helicopter", land.Plan().OnGround({30, 40}) + Vec3(0, 28, 0), engine::Euler(8, 200, 6));
  art::AddHelicopter(helicopter);
  art::Explosion(land.Plan().OnGround({-30, 30}), 1.5f);
  art::SmokeColumn(land.Plan().OnGround({40, 25}));
}

// Fixed sample values stand in for a game's state; nothing updates them.
void AddHud() {
  const Ref<Node> canvas = ui::Canvas();
  ui::Crosshair(canvas, "Crosshair");
  ui::Stick(canvas, "Move");
  ui::HudButton(canvas, "Fire", ui::Icon::kAim, 112).At(ui::kBottomRight, {60, 70});
  ui::HudButton(canvas, "Jump", ui::Icon::kJump).At(ui::kBottomRight, {200, 60});
  auto top = ui::Row(canvas, "Counters", ui::kGap).At(ui::kTopLeft, {24, 24});
  ui::Counter(top, "Killtext", ui::Icon::kSkull, "3");
  ui::Counter(top, "Ammotext", ui::Icon::kAmmo, "24/90");
  ui::HudLabel(canvas, "Targettext", "Clear the village").At(ui::kTop, {0, 28});
  auto vitals = ui::Column(canvas, "Vitals", 6).Width(260).At(ui::kBottom, {0, 28});
  ui::Bar(vitals, "Health", ui::kGood)->SetFillAmount(0.8f);
}

const Exhibit kScene("scene", [] {
  Sheet sheet(2, 960, 540);
  const art::LandPlan& plan = Village().Plan();
  // Eye, target, field of view and caption. The first eye is 1.7 above the ground, a standing
  // person's height, and the ground is measured at each spot.
  const auto views = {
      std::tuple{plan.OnGround({-22, -22}) + Vec3(0, 1.7f, 0),
                 plan.OnGround({6, 2}) + Vec3(0, 1.2f, 0), 60.0f, "Street at eye level"},
      std::tuple{plan.OnGround({-60, -70}) + Vec3(0, 30, 0), plan.OnGround({0, 0}), 55.0f,
                 "From 30 m"},
      std::tuple{plan.OnGround({-200, -420}) + Vec3(0, 500, 0), plan.OnGround({0, 0}), 50.0f,
                 "From 500 m"}};
  for (const auto& [from, to, fieldOfView, caption] : views) {
    ClearScene();
    // Built afresh for each view, so that the blast is the same 0.25 seconds old in all three
    // pictures.
    BuildSkirmish();
    AddHud();
    AddCamera(from, to, fieldOfView);
    Advance(0.25f);
    engine::Bitmap picture = Screenshot(960, 540);
    // Must follow the screenshot directly: another drawing in between would replace the figures.
    const engine::DrawStats stats = LastDrawStats();
    // Makes the picture opaque on the sheet, whatever alpha the drawing left in it.
    for (engine::Color32& pixel : picture.pixels) pixel.a = 255;
    fmt::print("{}: {} triangles in {} draw calls\n", caption, stats.triangles, stats.drawCalls);
    sheet.Add(
        fmt::format("{}: {} triangles, {} draw calls", caption, stats.triangles, stats.drawCalls),
        picture);
  }
  sheet.Save("scene");
});

}  // namespace
}  // namespace gallery
