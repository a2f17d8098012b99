#pragma once

#include "content/art/modelling/modelling.h"

/// The models behind `ItemMesh`.
namespace art::item_shapes {

Shape PistolAmmo();
Shape RifleAmmo();
Shape ShotgunAmmo();
Shape SniperAmmo();
/// Grades run from 0, the lightest, to 2.
Shape Helmet(int grade);
Shape Armour(int grade);
Shape Backpack();

Shape TinnedFood();
Shape Apple();
Shape RawMeat();
Shape CookedMeat();
Shape Water();
Shape EnergyDrink();
Shape Bandage();
Shape Pills();
Shape MedicalKit();
Shape Wood();
Shape Stone();
Shape Scrap();
Shape Cloth();
Shape Rope();
Shape Gunpowder();
Shape Fuel();

Shape CardboardBox();
Shape StorageBox();
Shape TreasureBox();
Shape Coin();
Shape CoinStack();
Shape CoinPile();
Shape CoinSack();
Shape CoinChest();

/// Paints the faces whose centres lie between two heights.
inline Shape::FaceTest Between(float low, float high) {
  return [=](Vec3 at, Vec3) { return at.y > low && at.y < high; };
}

}  // namespace art::item_shapes
