#pragma once

#include <array>

#include "content/art/gear/weapons.h"
#include "offline/menu/gun_table.h"

/// How each of the player's guns handles: the shop's table gives price, damage and clip; this one
/// gives what the hands feel.
namespace content {

struct GunHandling {
  art::Weapon weapon;
  /// Plays whole clips, so its fire rate is its fire clip's length; aims through a scope that
  /// hides the gun and the arms.
  bool clipDriven = false;
  /// Aims through a scope that hides the gun and the arms (assault-family guns).
  bool scoped = false;
  float shotDelay = 0.12f;  ///< Seconds between shots at the least.
  float aimFieldOfView = 45;
  int rays = 1;        ///< Per shot.
  int spareClips = 6;  ///< Carried in reserve, though never fewer rounds than `kLeastReserve`.
  float reloadSeconds = 1.35f;
};

/// Rounds in reserve at the least. Nothing in a mission hands out rounds, and a newcomer who
/// misses most shots empties six clips of the first pistol long before a mission's soldiers are
/// down; a gun carries 200 unless its own clips come to more.
inline constexpr int kLeastReserve = 200;

/// The rounds a gun carries besides the loaded clip.
constexpr int ReserveOf(int clip, int spareClips) {
  return clip * spareClips > kLeastReserve ? clip * spareClips : kLeastReserve;
}

inline constexpr auto kGunHandling = std::to_array<GunHandling>({
    {.weapon = art::Weapon::kPipit, .shotDelay = 0.2f, .aimFieldOfView = 50},
    {.weapon = art::Weapon::kBailiff, .shotDelay = 0.32f, .aimFieldOfView = 50},
    {.weapon = art::Weapon::kMidge, .shotDelay = 0.1f, .aimFieldOfView = 50},
    {.weapon = art::Weapon::kTinker, .shotDelay = 0.11f, .aimFieldOfView = 48},
    {.weapon = art::Weapon::kMoth, .shotDelay = 0.1f, .aimFieldOfView = 45},
    {.weapon = art::Weapon::kWarden, .shotDelay = 0.11f, .aimFieldOfView = 42},
    {.weapon = art::Weapon::kDrover, .shotDelay = 0.14f, .aimFieldOfView = 42},
    {.weapon = art::Weapon::kStoat, .scoped = true, .shotDelay = 0.12f, .aimFieldOfView = 30},
    {.weapon = art::Weapon::kReeve, .scoped = true, .shotDelay = 0.22f, .aimFieldOfView = 26},
    {.weapon = art::Weapon::kThresher,
     .shotDelay = 0.85f,
     .aimFieldOfView = 50,
     .rays = 3,
     .reloadSeconds = 1.8f},
    {.weapon = art::Weapon::kFlail, .shotDelay = 0.3f, .aimFieldOfView = 50, .rays = 2},
    // Its pan stands over the sights, so it aims through a scope like the rifles that have one.
    {.weapon = art::Weapon::kMillstone,
     .scoped = true,
     .shotDelay = 0.1f,
     .aimFieldOfView = 45,
     .spareClips = 4,
     .reloadSeconds = 2},
    {.weapon = art::Weapon::kHarrow,
     .shotDelay = 0.1f,
     .aimFieldOfView = 45,
     .spareClips = 3,
     .reloadSeconds = 2.2f},
    {.weapon = art::Weapon::kHeron, .clipDriven = true, .aimFieldOfView = 20},
    {.weapon = art::Weapon::kLongmarch, .clipDriven = true, .aimFieldOfView = 14},
});

// Shop gun i is the art kit's gun i: one handling for each, in the kit's order.
static_assert(offline::menu::kShopGunCount == art::kGunCount);
static_assert(kGunHandling.size() == offline::menu::kShopGunCount);
static_assert([] {
  for (std::size_t i = 0; i < kGunHandling.size(); ++i) {
    if (kGunHandling[i].weapon != static_cast<art::Weapon>(i)) return false;
  }
  return true;
}());

}  // namespace content
