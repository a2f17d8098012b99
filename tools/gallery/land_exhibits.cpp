#include "content/art/land/plants.h"
#include "content/art/land/prop.h"
#include "engine/render/renderer.h"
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
  for (int index = from; index < to; ++index) {
    const art::Prop& prop = art::GetProp(static_cast<art::PropKind>(index), variant, climate);
    sheet.AddModel(prop.name, [&](Ref<Node> root) { art::DressAsProp(root, prop); },
                   {.viewAngles = {22, 215, 0}});
  }
}

const Exhibit kBuildings("buildings", [] {
  Sheet sheet(6, 320, 280);
  const int buildings = static_cast<int>(art::PropKind::kStoneWall);
  AddProps(sheet, 0, buildings, art::Climate::kGreen, 0);
  sheet.EndRow();
  for (int variant = 1; variant < 3; ++variant)
    AddProps(sheet, 0, 3, art::Climate::kGreen, variant);
  AddProps(sheet, 0, 6, art::Climate::kDesert, 0);
  sheet.Save("buildings");
});

const Exhibit kProps("props", [] {
  Sheet sheet(8, 240, 220);
  AddProps(sheet, static_cast<int>(art::PropKind::kStoneWall),
           static_cast<int>(art::PropKind::kCount), art::Climate::kGreen, 0);
  sheet.EndRow();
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
  for (int index = 0; index < 8; ++index) {
    const art::Plant& plant = art::GetPlant(static_cast<art::PlantKind>(index));
    sheet.AddMesh(std::string(plant.name) + " far", plant.look.farMesh,
                  {.viewAngles = {12, 215, 0}});
  }
  sheet.Save("plants");
});

}  // namespace
}  // namespace gallery
