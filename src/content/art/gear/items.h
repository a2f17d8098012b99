#pragma once

#include <string_view>

#include "engine/core/mesh.h"

namespace art {

/// What can lie on the ground, sit in an inventory or be sold in a store.
enum class Item {
  kPistolAmmo,
  kRifleAmmo,
  kShotgunAmmo,
  kSniperAmmo,
  kLightHelmet,
  kCombatHelmet,
  kHeavyHelmet,
  kLightArmour,
  kCombatArmour,
  kHeavyArmour,
  kBackpack,
  kTinnedFood,
  kApple,
  kRawMeat,
  kCookedMeat,
  kWater,
  kEnergyDrink,
  kBandage,
  kPills,
  kMedicalKit,
  kWood,
  kStone,
  kScrap,
  kCloth,
  kRope,
  kGunpowder,
  kFuel,
  kCardboardBox,
  kStorageBox,
  kTreasureBox,
  kCoin,
  kCoinStack,
  kCoinPile,
  kCoinSack,
  kCoinChest,
};

inline constexpr int kItemCount = 35;

/// It stands on the origin with its front towards +Z. Small things are larger than life, 0.25 m
/// at least, so that they are seen in the grass.
engine::MeshPtr ItemMesh(Item item);
/// In English, for a label.
std::string_view ItemName(Item item);

}  // namespace art
