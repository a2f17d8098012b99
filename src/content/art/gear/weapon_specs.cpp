/*
 * Holds the fixed table of what is known about each weapon and looks it up by the enum's value.
 * The rows must stand in the order of Weapon, since SpecOf turns a weapon straight into an index;
 * the assertion under the table compares only the number of rows. At takes a point as a side view
 * gives it, forward first, then up, then sideways, and turns it into metres: the Pipit's muzzle,
 * At(15, 6.4), becomes {0, 0.064, 0.15}. Sights is spelled out in the rows because it shares the
 * name kDot with Reticle.
 */
#include <array>

#include "content/art/gear/weapons.h"

namespace art {
namespace {

using enum GunAction;
using enum Reticle;
using enum WeaponFamily;

/// A point of the side view, in centimetres.
constexpr Vec3 At(float z, float y, float x = 0) { return {x / 100, y / 100, z / 100}; }

// clang-format off
constexpr auto kSpecs = std::to_array<WeaponSpec>({
    // Name, family, action, sights,
    // left hand, muzzle, ejection port, sight, butt, magazine, action handle, reticle.
    {"Pipit", kPistol, kSlide, Sights::kNotch,
     At(1, -1.5, -1.5), At(15, 6.4), At(5, 7.5, 1), At(-3, 8.9), At(-4, 5), At(-1.5, -6), At(-2, 6.6)},
    {"Bailiff", kPistol, kSlide, Sights::kNotch,
     At(1, -1.5, -1.5), At(21, 6.8), At(5, 8, 1), At(-3.5, 9.7), At(-5, 5), At(-1.5, -6), At(-2, 7)},
    {"Midge", kSubMachineGun, kChargingHandle, Sights::kRing,
     At(15, 5.5), At(28, 7.5), At(2, 8.5, 2), At(-8, 12.2), At(-30, 5), At(-2.5, -11), At(8, 8.5, -3)},
    {"Tinker", kSubMachineGun, kChargingHandle, Sights::kNotch,
     At(26, 7.5), At(43, 8), At(13, 9, 2), At(-5, 12.2), At(-31, 4), At(14, -4), At(6, 8.5, -3)},
    {"Moth", kSubMachineGun, kChargingHandle, Sights::kDot,
     At(23, 7), At(50, 8), At(11, 9, 2), At(0, 14.4), At(-28, 6), At(13, -3), At(17, 10, -3)},
    {"Warden", kRifle, kChargingHandle, Sights::kDot,
     At(29, 8.2), At(56, 8.5), At(11, 8.8, 2), At(3, 15), At(-28, 5), At(13, -3), At(9, 9, -3)},
    {"Drover", kRifle, kChargingHandle, Sights::kNotch,
     At(30, 7), At(61, 8), At(13, 9, 2), At(15, 13), At(-30, 3), At(15, -4), At(12, 8.5, -3)},
    {"Stoat", kRifle, kChargingHandle, Sights::kScope,
     At(20, 7), At(45, 9), At(-13, 10, 2.5), At(-3, 17), At(-31, 6), At(-13, -3), At(13, 11, -3), kChevron},
    {"Reeve", kRifle, kChargingHandle, Sights::kScope,
     At(30, 8), At(66, 8.5), At(12, 9, 2), At(-2, 15.6), At(-30, 5), At(13, -2), At(20, 9.5, -3), kChevron},
    {"Thresher", kShotgun, kPump, Sights::kNotch,
     At(34, 4.6), At(68, 7.6), At(14, 7, 2), At(3, 10.6), At(-32, 0), At(14, 3), At(34, 4.6)},
    {"Flail", kShotgun, kChargingHandle, Sights::kRing,
     At(31, 7.5), At(55, 8.5), At(13, 9, 2.5), At(-2, 15), At(-29, 5), At(15, -5), At(20, 10, -3.5)},
    {"Millstone", kMachineGun, kChargingHandle, Sights::kRing,
     At(30, 7.5), At(74, 8), At(13, 6, 2), At(-3, 15.6), At(-32, 3), At(14, 12.5), At(8, 7, -3.5), kCrosshair},
    {"Harrow", kMachineGun, kChargingHandle, Sights::kRing,
     At(32, 6.5), At(76, 9), At(13, 7, 3), At(-3, 15.6), At(-32, 5), At(15, -3, -2), At(22, 9, -3.5), kLadder},
    {"Heron", kSniper, kBolt, Sights::kScope,
     At(30, 4.2), At(80, 7), At(11, 8, 1.5), At(-4, 12.6), At(-32, 0), At(14, 0), At(3, 5, 5), kCrosshair},
    {"Longmarch", kSniper, kBolt, Sights::kScope,
     At(32, 7.8), At(96, 8.5), At(13, 9.5, 2), At(-6, 15.6), At(-34, 5), At(15, -1), At(1, 7, 5.5), kRangefinder},
    {"Mallet", kLauncher, kNone, Sights::kScope,
     At(20, 1), At(44, 10), At(-52, 10), At(-2, 14.5, -7.5), At(-22, 6), At(55, 10), At(0, 0), kLadder},
    {.name = "Grenade", .family = kGrenade, .muzzle = At(0, 6)},
    {.name = "Knife", .family = kMelee, .muzzle = At(0, 25), .butt = At(0, -7)},
    {.name = "Axe", .family = kMelee, .leftHand = At(0, 12), .muzzle = At(13, 44), .butt = At(0, -12)},
});
// clang-format on
static_assert(kSpecs.size() == kWeaponCount, "one spec for each weapon");

// Filled at compile time by casting 0 to 18 to Weapon, which relies on the enum's values running
// on without gaps. The order is the enum's own, so AllGuns can take the first 15 entries and stop
// just before the launcher.
constexpr auto kAllWeapons = [] {
  std::array<Weapon, kWeaponCount> weapons{};
  for (int i = 0; i < kWeaponCount; ++i) weapons[i] = static_cast<Weapon>(i);
  return weapons;
}();

}  // namespace

// A value outside the enum makes at() throw instead of reading past the table. The reference is to
// static data, so callers may keep it.
const WeaponSpec& SpecOf(Weapon weapon) { return kSpecs.at(static_cast<std::size_t>(weapon)); }

// The span looks into a static array and so stays valid for the whole run.
std::span<const Weapon> AllWeapons() { return kAllWeapons; }

}  // namespace art
