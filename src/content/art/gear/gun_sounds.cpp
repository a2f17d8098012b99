#include "content/art/gear/gun_sounds.h"

#include <array>

#include "content/art/sounds/sounds.h"

namespace art {
namespace {

using enum Sfx;

/// A shot's variants are, in order: plain, heavy, sharp and harsh.
struct GunSounds {
  Sfx shot;
  int variant;
  Sfx reload;
};

constexpr auto kSounds = std::to_array<GunSounds>({
    {kPistolShot, 0, kPistolReload},          // Pipit
    {kPistolShot, 1, kPistolReload},          // Bailiff
    {kSmgShot, 2, kSmgReload},                // Midge
    {kSmgShot, 1, kSmgReload},                // Tinker
    {kSilencedShot, 0, kSmgReload},           // Moth
    {kRifleShot, 0, kRifleReload},            // Warden
    {kRifleShot, 3, kRifleReload},            // Drover
    {kRifleShot, 2, kRifleReload},            // Stoat
    {kRifleShot, 1, kRifleReload},            // Reeve
    {kShotgunShot, 1, kShotgunReload},        // Thresher
    {kShotgunShot, 2, kRifleReload},          // Flail
    {kMachineGunShot, 1, kMachineGunReload},  // Millstone
    {kMachineGunShot, 3, kMachineGunReload},  // Harrow
    {kSniperShot, 2, kSniperReload},          // Heron
    {kSniperShot, 1, kSniperReload},          // Longmarch
    {kLauncherShot, 0, kLauncherReload},
    {kGrenadeThrow, 0, kDraw},
    {kMeleeSwing, 2, kDraw},  // Knife
    {kMeleeSwing, 1, kDraw},  // Axe
});
static_assert(kSounds.size() == kWeaponCount, "sounds for each weapon");

const GunSounds& SoundsOf(Weapon weapon) { return kSounds.at(static_cast<int>(weapon)); }

}  // namespace

engine::SoundPtr ShotSoundOf(Weapon weapon) {
  return SoundOf(SoundsOf(weapon).shot, SoundsOf(weapon).variant);
}

engine::SoundPtr ReloadSoundOf(Weapon weapon) { return SoundOf(SoundsOf(weapon).reload); }

}  // namespace art
