/*
 * Measures how long the parts of a mission, a menu and a wide coast take to make, and prints the
 * times instead of saving pictures. Time runs a piece of work once and returns its milliseconds.
 * The pieces run in a deliberate order: mission parts pile up in one scene, which is then stepped
 * and drawn, and ClearScene separates it from the menu and the coast. The first piece to need
 * something pays for making it, so moving a piece can shift cost from one figure to another.
 */
#include <fmt/core.h>

#include <chrono>

#include "content/art/effects/effects.h"
#include "content/art/gear/items.h"
#include "content/art/gear/vehicles.h"
#include "content/art/gear/weapons.h"
#include "content/art/land/backdrop.h"
#include "content/art/land/land.h"
#include "content/art/land/settlements.h"
#include "content/art/people/motions.h"
#include "content/art/people/person.h"
#include "content/art/sounds/sounds.h"
#include "content/art/theme/theme.h"
#include "engine/scene/scene.h"
#include "gallery/gallery.h"

namespace gallery {
namespace {

/// Milliseconds that `work` takes.
float Time(const std::function<void()>& work) {
  // The steady clock doesn't jump when the system time is set, so a difference can't come out
  // negative.
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// What one scene of each kind needs, made from nothing, as a player's first visit makes it.
const Exhibit kTimings("timings", [] {
  // Best run alone, as in "gallery out timings". Without names, the exhibits go in alphabetical
  // order, and whatever clips, icons, parachutes, people, scene and sounds had already made would
  // be missing from these times.
  const float land = Time([] {
    art::LandDescription description{.seed = 8, .outskirts = art::Outskirts::kSouthCoast};
    description.layout.roads.push_back(
        {{{-500, 0}, {0, 10}, {500, -20}}, 7, art::Surface::kAsphalt});
    description.layout.Add(art::VillageLayout(), {0, 0});
    description.layout.Add(art::OutpostLayout(), {220, -150});
    description.layout.Add(art::FarmLayout(), {-230, 150});
    // Static so that the land outlives this lambda: it is still in the scene for the first frame
    // and the first drawing.
    static art::Land mission(description);
    mission.AddToScene();
  });
  const float people = Time([] {
    for (art::Outfit outfit : art::kSoldierOutfits) {
      // The figures stay in the scene, so they also weigh on the first frame and the first
      // drawing.
      art::BuildPerson(engine::CreateNode("Soldier"), outfit, art::PersonPhysics::kRagdoll);
    }
    for (int motion = 0; motion < art::kMotionCount; ++motion) {
      // The result is dropped, as the making is what counts. The cast relies on motions being
      // numbered from 0 to kMotionCount - 1.
      art::PersonClip(static_cast<art::Motion>(motion), art::Hold::kLongGun);
    }
    art::MoveState("Move", {.side = "X", .forward = "Z"});
  });
  const float gear = Time([] {
    for (art::Weapon weapon : art::AllWeapons()) art::WeaponMesh(weapon);
    art::AddHelicopter(engine::CreateNode("Helicopter"));
    art::AddTransportPlane(engine::CreateNode("Plane"));
    for (int item = 0; item < art::kItemCount; ++item) art::ItemMesh(static_cast<art::Item>(item));
  });
  const float effects = Time([] {
    art::Explosion({0, 0, 0});
    art::Impact({0, 0, 0}, engine::kUp, art::ImpactSurface::kStone);
  });
  const float hud = Time([] {
    const Ref<Node> canvas = ui::Canvas();
    ui::LookArea(canvas);
    ui::Stick(canvas, "Move");
    for (int i = 0; i < 6; ++i) ui::HudButton(canvas, "Button", ui::Icon::kAim);
    ui::Crosshair(canvas, "Crosshair");
    auto page = ui::Page(canvas, "Pause", "Paused");
    ui::BackButton(page, "Resume");
  });
  // Comes after the building, so that it includes work put off until a scene first runs. Drawing
  // is timed by itself below and left out of the mission's total.
  const float firstFrame = Time([] { Advance(1.0f / 60); });
  const float firstDrawing = Time([] { Screenshot(1280, 720); });
  // Measured here but printed last, as a figure of its own and not part of the mission.
  const float sounds = Time([] {
    for (const auto& sound : art::AllSounds()) sound->MakeSamples();
  });
  // Takes the mission away, so that the menu is not timed with it still in the scene.
  ClearScene();
  const float menu = Time([] {
    const art::Backdrop backdrop = art::AddMenuBackdrop();
    art::BuildPerson(backdrop.stage, art::Outfit::kRook, art::PersonPhysics::kNone);
    art::PersonClip(art::Motion::kMenuIdle);
  });
  fmt::print(
      "Mission: land {:.0f} ms, people {:.0f} ms, guns, vehicles and items {:.0f} ms, effects "
      "{:.0f} ms, "
      "HUD {:.0f} ms, first frame {:.0f} ms; in all {:.0f} ms; then the first drawing {:.0f} ms\n",
      land, people, gear, effects, hud, firstFrame,
      land + people + gear + effects + hud + firstFrame, firstDrawing);
  fmt::print("Menu with its backdrop and a figure: {:.0f} ms\n", menu);
  ClearScene();
  std::vector<float> stages;
  const float wide = Time([&] {
    // The 3712 by 2304 of the area are the 3.7 by 2.3 km of the message below; change them
    // together.
    art::LandDescription description{.seed = 9,
                                     .area = {-1408, -1280, 3712, 2304},
                                     .heartland = {-1250, -1120, 3400, 1990},
                                     .outskirts = art::Outskirts::kSouthCoast};
    description.layout.roads.push_back(
        {{{-1300, -940}, {0, -930}, {2200, -950}}, 7, art::Surface::kAsphalt});
    for (int place = 0; place < 5; ++place) {
      // Villages and farms take turns along the road: villages at x = -1000, 400 and 1800, farms
      // at -300 and 1100.
      description.layout.Add(place % 2 ? art::FarmLayout() : art::VillageLayout(),
                             {-1000.0f + place * 700, -940});
    }
    static art::Land coast(description);
    // The steps run in the order given and before the land joins the scene. Their times are also
    // inside the outer one, which adds the constructor and AddToScene, so the whole exceeds the
    // sum of the stages.
    for (const auto& step : coast.Preparations()) stages.push_back(Time(step));
    coast.AddToScene();
  });
  // Prints the first five stages by index, so Preparations has to supply at least five.
  fmt::print(
      "A coast of 3.7 by 2.3 km with five places: {:.0f} ms (stages {:.0f} {:.0f} {:.0f} {:.0f} "
      "{:.0f})\n",
      wide, stages[0], stages[1], stages[2], stages[3], stages[4]);
  fmt::print("Every sound of the set, synthesised: {:.0f} ms\n", sounds);
});

}  // namespace
}  // namespace gallery
