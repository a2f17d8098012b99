/*
 * Shows the land and what stands on it: buildings, props and plants one by one, then a whole
 * sample land, then the sky in each daylight. The first three exhibits walk ranges of enumeration
 * values, so the order of those values decides what appears on which sheet. The land exhibit plans
 * a land once per climate, prints how long that took, and puts the same planned land into a fresh
 * scene for each view. The sky exhibit reuses the menu's backdrop, and ends with a mock menu in
 * front of it.
 */
#include <fmt/core.h>

#include <chrono>

#include "content/art/gear/weapons.h"
#include "content/art/land/backdrop.h"
#include "content/art/land/daylight.h"
#include "content/art/land/land.h"
#include "content/art/land/plants.h"
#include "content/art/land/prop.h"
#include "content/art/land/settlements.h"
#include "content/art/people/motions.h"
#include "content/art/people/person.h"
#include "content/art/theme/containers.h"
#include "content/art/theme/pictures.h"
#include "content/art/theme/theme.h"
#include "engine/animation/clip_player.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "gallery/gallery.h"

namespace gallery {
namespace {

constexpr std::string_view kPropNames[] = {
    "Cottage",      "Town house",    "Barn",       "Chapel",       "Warehouse",   "Barracks",
    "Bunker",       "Ruin",          "Tent",       "Watchtower",   "Shed",        "Windmill",
    "Silo",         "Water tower",   "Radio mast", "Ruined tower", "Lighthouse",  "Fuel tank",
    "Stone wall",   "Concrete wall", "Fence",      "Wire fence",   "Hedge",       "Sandbags",
    "Road barrier", "Container",     "Barrel",     "Crate",        "Crate stack", "Hay bale",
    "Hay stack",    "Log pile",      "Car wreck",  "Truck wreck",  "Cart",        "Well",
    "Market stall", "Tank trap",     "Pole",       "Rubble"};

void AddProps(Sheet& sheet, int from, int to, art::Climate climate, int variant) {
  // `to` itself is left out, so neighbouring ranges can share a bound without showing a prop
  // twice.
  for (int index = from; index < to; ++index) {
    const art::Prop& prop = art::GetProp(static_cast<art::PropKind>(index), variant, climate);
    // `prop` is captured by reference, which is enough because AddModel builds the model before it
    // returns.
    sheet.AddModel(prop.name, [&](Ref<Node> root) { art::DressAsProp(root, prop); },
                   {.viewAngles = {22, 215, 0}});
  }
}

const Exhibit kBuildings("buildings", [] {
  Sheet sheet(6, 320, 280);
  // Every kind before kStoneWall counts as a building, so a new kind placed ahead of it joins this
  // sheet and leaves the props sheet.
  const int buildings = static_cast<int>(art::PropKind::kStoneWall);
  AddProps(sheet, 0, buildings, art::Climate::kGreen, 0);
  sheet.EndRow();
  // Variants 1 and 2 of the first three kinds make six pictures, which is one full row. The six
  // desert buildings and the six far meshes below fill a row each as well.
  for (int variant = 1; variant < 3; ++variant)
    AddProps(sheet, 0, 3, art::Climate::kGreen, variant);
  AddProps(sheet, 0, 6, art::Climate::kDesert, 0);
  for (int index = 0; index < 6; ++index) {
    const art::Prop& prop = art::GetProp(static_cast<art::PropKind>(index));
    // The far mesh is shown from the same angle as the full model, so the two can be compared by
    // shape and by the triangle count in the caption.
    sheet.AddMesh(prop.name + " far", prop.farMesh, {.viewAngles = {22, 215, 0}});
  }
  sheet.Save("buildings");
});

const Exhibit kProps("props", [] {
  Sheet sheet(8, 240, 220);
  AddProps(sheet, static_cast<int>(art::PropKind::kStoneWall),
           static_cast<int>(art::PropKind::kCount), art::Climate::kGreen, 0);
  sheet.EndRow();
  // Only the kinds from kContainer up to, but not including, kCrate are shown again in variants 1
  // and 2.
  AddProps(sheet, static_cast<int>(art::PropKind::kContainer),
           static_cast<int>(art::PropKind::kCrate), art::Climate::kGreen, 1);
  AddProps(sheet, static_cast<int>(art::PropKind::kContainer),
           static_cast<int>(art::PropKind::kCrate), art::Climate::kGreen, 2);
  sheet.Save("props");
});

const Exhibit kPlants("plants", [] {
  Sheet sheet(8, 240, 260);
  for (art::Climate climate : {art::Climate::kGreen, art::Climate::kDesert}) {
    for (int index = 0; index < static_cast<int>(art::PlantKind::kCount); ++index) {
      const art::Plant& plant = art::GetPlant(static_cast<art::PlantKind>(index), climate);
      sheet.AddMesh(std::string(plant.name), plant.look.mesh, {.viewAngles = {12, 215, 0}});
    }
  }
  // Far meshes are shown for the first eight kinds only, so there must be at least that many
  // kinds.
  for (int index = 0; index < 8; ++index) {
    const art::Plant& plant = art::GetPlant(static_cast<art::PlantKind>(index));
    sheet.AddMesh(std::string(plant.name) + " far", plant.look.farMesh,
                  {.viewAngles = {12, 215, 0}});
  }
  sheet.Save("plants");
});

/// A coast with a village on its road, a farm, an outpost, a depot and ruins.
art::LandDescription SampleLand(art::Climate climate) {
  art::LandDescription description{.seed = 3,
                                   .climate = climate,
                                   .outskirts = art::Outskirts::kSouthCoast,
                                   .hills = {{{-300, 250}, 90, 18}, {{150, 60}, 60, -9}}};
  // The views in the land exhibit aim at fixed points in this layout, such as the farm and the
  // outpost. Moving a settlement here means moving its view there too.
  art::Layout& layout = description.layout;
  layout.roads.push_back(
      {{{-500, -40}, {-250, -60}, {0, 0}, {200, 30}, {500, -10}}, 7, art::Surface::kAsphalt});
  // This road ends at (-250, 160), where the farm is placed, and the gravel one ends ten short of
  // the outpost's centre.
  layout.roads.push_back({{{-40, 0}, {-120, 120}, {-250, 160}}, 5, art::Surface::kDirt});
  layout.roads.push_back({{{120, 20}, {230, -100}, {250, -160}}, 5, art::Surface::kGravel});
  layout.Add(art::VillageLayout(), {0, 0}, 0);
  layout.Add(art::FarmLayout(), {-250, 160}, 10);
  layout.Add(art::OutpostLayout(), {245, -170}, 0);
  layout.Add(art::RuinsLayout(), {-260, -60}, 0);
  layout.Add(art::DepotLayout(), {240, 100}, 180);
  layout.Add(art::HomesteadLayout(2), {110, 60}, 30);
  return description;
}

float Milliseconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - since).count();
}

const Exhibit kLand("land", [] {
  Sheet sheet(2, 900, 520);
  for (art::Climate climate : {art::Climate::kGreen, art::Climate::kDesert}) {
    const auto start = std::chrono::steady_clock::now();
    art::Land land(SampleLand(climate));
    std::vector<float> stages;
    // Each step is run and timed on its own, in the order given. `planned` runs from before the
    // land was constructed, so it also holds the time the constructor takes.
    for (const auto& step : land.Preparations()) {
      const auto stepStart = std::chrono::steady_clock::now();
      step();
      stages.push_back(Milliseconds(stepStart));
    }
    const float planned = Milliseconds(start);
    // The clock starts before the scene is emptied, so the printed figure covers ClearScene, with
    // the frame it runs, as well as AddToScene.
    const auto added = std::chrono::steady_clock::now();
    ClearScene();
    land.AddToScene();
    // Five stage times are read by index, so Preparations() must give at least five steps. A sixth
    // would count in the total but not be listed.
    fmt::print(
        "Land ({}): planned in {:.0f} ms (stages {:.0f} {:.0f} {:.0f} {:.0f} {:.0f}), added in "
        "{:.0f} ms; "
        "{} props, {} plants, {} cover spots\n",
        climate == art::Climate::kGreen ? "green" : "desert", planned, stages[0], stages[1],
        stages[2], stages[3], stages[4], Milliseconds(added), land.Plan().props.Count(),
        land.Plan().plants.Count(), land.Plan().cover.Count());
    const auto views = {std::tuple{Vec3(-40, 520, -640), Vec3(0, 0, -40), "From 500 m"},
                        std::tuple{Vec3(-30, 2.2f, -40), Vec3(0, 2, 12), "Village at eye level"},
                        std::tuple{Vec3(-210, 3, 110), Vec3(-250, 2, 165), "Farm"},
                        std::tuple{Vec3(215, 9, -230), Vec3(245, 0, -160), "Outpost"}};
    for (const auto& [at, target, caption] : views) {
      // The scene is emptied for every view, which also removes the previous camera and daylight.
      // The land itself is not planned again, only added again.
      ClearScene();
      land.AddToScene();
      art::AddDaylight(climate == art::Climate::kGreen ? art::Daylight::kAfternoon
                                                       : art::Daylight::kDesertNoon);
      const float ground = land.HeightAt({at.x, at.z});
      // Eye heights under 100 are measured from the ground beneath them, while the high view keeps
      // its 520 as it is. Over ground at 5, the farm's eye at 3 ends up at 8. Targets are always
      // raised by the ground below them.
      AddCamera(at + Vec3(0, at.y < 100 ? ground : 0, 0),
                target + Vec3(0, land.HeightAt({target.x, target.z}), 0));
      Advance(0.1f);
      sheet.AddScreen(caption);
    }
    // The map is drawn on a canvas in an otherwise empty scene, with an opaque plate behind it.
    ClearScene();
    const Ref<Node> canvas = ui::Canvas();
    ui::Plate(canvas, "Paper", ui::kPanel.WithAlpha(1));
    ui::Picture(canvas, "Map", ui::SpriteOf(land.MapTexture({-512, -512, 1024, 1024}, 2)))
        .Size(500, 500);
    Advance(0.1f);
    sheet.AddScreen("Map");
    // Four views and the map make five cells, so this adds one blank and lets the next climate
    // start on a row of its own.
    sheet.EndRow();
  }
  sheet.Save("land");
});

const Exhibit kSky("sky", [] {
  Sheet sheet(3, 600, 340);
  for (const auto& [daylight, caption] : {std::pair{art::Daylight::kMorning, "Morning"},
                                          std::pair{art::Daylight::kAfternoon, "Afternoon"},
                                          std::pair{art::Daylight::kSunset, "Sunset"},
                                          std::pair{art::Daylight::kOvercast, "Overcast"},
                                          std::pair{art::Daylight::kDesertNoon, "Desert noon"}}) {
    ClearScene();
    const art::Backdrop backdrop = art::AddMenuBackdrop(
        daylight == art::Daylight::kDesertNoon ? art::Climate::kDesert : art::Climate::kGreen);
    // The name is looked up before AddDaylight adds anything to the freshly cleared scene, so it
    // can only find the backdrop's node.
    engine::FindNode("Sun")->Destroy();  // The backdrop's own, at sunset.
    art::AddDaylight(daylight);
    // The target is the camera's own position plus a direction, so the view turns about 17 degrees
    // to the side and 7 degrees up wherever the backdrop put the camera.
    backdrop.camera->node().LookAt(backdrop.camera->node().Position() + Vec3(0.3f, 0.12f, 1));
    Advance(0.1f);
    sheet.AddScreen(caption);
  }
  ClearScene();
  const auto start = std::chrono::steady_clock::now();
  // This is the sixth backdrop built in this exhibit, so the printed time is not that of a first
  // build.
  const art::Backdrop backdrop = art::AddMenuBackdrop();
  fmt::print("Menu backdrop added in {:.0f} ms\n", Milliseconds(start));
  const art::Person person =
      art::BuildPerson(backdrop.stage, art::Outfit::kWren, art::PersonPhysics::kNone);
  // The weapon hangs from the person's gun socket, so it follows the pose that the clip gives.
  art::AddWeaponRenderer(person.gunSocket, art::Weapon::kWarden);
  backdrop.stage->Add<engine::ClipPlayer>(std::vector{art::PersonClip(art::Motion::kMenuIdle)})
      ->Play();
  const Ref<Node> canvas = ui::Canvas();
  ui::Title(canvas, "Name", "Harrowmarch").At(ui::kTopLeft, {40, 40});
  auto buttons = ui::Column(canvas, "Buttons").Width(320).At(ui::kBottomLeft, {40, 40});
  ui::PrimaryButton(buttons, "Play", "Play", ui::Icon::kPlay);
  ui::Button(buttons, "Armoury", "Armoury", ui::Icon::kRifle);
  ui::Button(buttons, "Settings", "Settings", ui::Icon::kSettings);
  // One second is 60 frames, which lets the idle clip get under way before the picture is taken.
  Advance(1);
  sheet.AddScreen("Menu in front of its backdrop");
  sheet.Save("sky");
});

}  // namespace
}  // namespace gallery
