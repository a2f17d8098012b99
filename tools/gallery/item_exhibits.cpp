/*
 * Puts every item and then every fixture on one sheet, by counting through their enumerations from
 * zero, with a ladder at the end.
 */
#include "content/art/gear/fixtures.h"
#include "content/art/gear/items.h"
#include "gallery/gallery.h"

namespace gallery {
namespace {

const Exhibit kItems("items", [] {
  Sheet sheet(9, 220, 220);
  for (int index = 0; index < art::kItemCount; ++index) {
    const auto item = static_cast<art::Item>(index);
    sheet.AddMesh(std::string(art::ItemName(item)), art::ItemMesh(item));
  }
  // No row is ended here, so the fixtures carry on in the row where the items stop.
  for (int index = 0; index < art::kFixtureCount; ++index) {
    const auto fixture = static_cast<art::Fixture>(index);
    sheet.AddMesh(std::string(art::FixtureName(fixture)), art::FixtureMesh(fixture));
  }
  sheet.AddMesh("Ladder", art::LadderMesh(3));
  sheet.Save("items");
});

}  // namespace
}  // namespace gallery
