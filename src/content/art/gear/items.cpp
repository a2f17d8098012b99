/*
 * Turns an Item into its label or its finished mesh by using the enum value as an index into one
 * table. ItemMesh builds through that table, stands the result on the ground and hands it to
 * CachedMesh.
 */
#include "content/art/gear/items.h"

#include "content/art/gear/item_shapes.h"

namespace art {
namespace {

using namespace item_shapes;

struct Model {
  std::string_view name;
  Shape (*build)();
};

// Rows must follow the order of Item, as nothing checks a name against its value. With too few
// rows the array still compiles, and the last ones hold a null `build`. The names also form cache
// keys, so keep them distinct.
constexpr std::array<Model, kItemCount> kModels = {{
    {"Pistol ammo", PistolAmmo},
    {"Rifle ammo", RifleAmmo},
    {"Shotgun shells", ShotgunAmmo},
    {"Sniper ammo", SniperAmmo},
    {"Light helmet", [] { return Helmet(0); }},
    {"Combat helmet", [] { return Helmet(1); }},
    {"Heavy helmet", [] { return Helmet(2); }},
    {"Light armour", [] { return Armour(0); }},
    {"Combat armour", [] { return Armour(1); }},
    {"Heavy armour", [] { return Armour(2); }},
    {"Backpack", Backpack},
    {"Tinned food", TinnedFood},
    {"Apple", Apple},
    {"Raw meat", RawMeat},
    {"Cooked meat", CookedMeat},
    {"Water", Water},
    {"Energy drink", EnergyDrink},
    {"Bandage", Bandage},
    {"Pills", Pills},
    {"Medical kit", MedicalKit},
    {"Wood", Wood},
    {"Stone", Stone},
    {"Scrap", Scrap},
    {"Cloth", Cloth},
    {"Rope", Rope},
    {"Gunpowder", Gunpowder},
    {"Fuel", Fuel},
    {"Cardboard box", CardboardBox},
    {"Storage box", StorageBox},
    {"Treasure box", TreasureBox},
    {"Coin", Coin},
    {"Stack of coins", CoinStack},
    {"Pile of coins", CoinPile},
    {"Sack of coins", CoinSack},
    {"Chest of coins", CoinChest},
}};

// Builders may leave a model below or above the ground; Wood, for one, starts about 0.075 under
// it. The shading counts from height 0, so it has to follow the lift.
Shape Grounded(Shape shape) {
  const engine::Bounds bounds = shape.Bounds();
  return shape.At(0, -bounds.min.y, 0).ShadeUpwards(0, bounds.Size().y * 0.6f, 0.18f);
}

}  // namespace

// A value outside the table makes `at` throw std::out_of_range.
std::string_view ItemName(Item item) { return kModels.at(static_cast<int>(item)).name; }

engine::MeshPtr ItemMesh(Item item) {
  const Model& model = kModels.at(static_cast<int>(item));
  return CachedMesh("Item/" + std::string(model.name), [&] { return Grounded(model.build()); });
}

}  // namespace art
