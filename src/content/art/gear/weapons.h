#pragma once

#include <span>
#include <string_view>

#include "engine/core/mesh.h"
#include "engine/core/vocabulary.h"

/// Every weapon is modelled at its real size, with its origin in the middle of the right fist. A
/// gun's barrel runs along +Z; a blade or a haft stands up along +Y with its edge towards +Z.
namespace art {

using namespace engine::vocabulary;

/// The guns come first, family by family, and the launcher straight after them.
enum class Weapon {
  kPipit,      ///< A light service pistol.
  kBailiff,    ///< A heavy steel pistol.
  kMidge,      ///< A machine pistol with a wire stock.
  kTinker,     ///< An old sub-machine gun with a cooling jacket.
  kMoth,       ///< A silenced sub-machine gun.
  kWarden,     ///< A carbine with a dot sight.
  kDrover,     ///< A rifle with wooden furniture.
  kStoat,      ///< A short rifle with its magazine behind the grip.
  kReeve,      ///< A sand-coloured battle rifle with a small scope.
  kThresher,   ///< A pump shotgun.
  kFlail,      ///< An automatic shotgun with a drum.
  kMillstone,  ///< A machine gun with a pan on top.
  kHarrow,     ///< A belt-fed machine gun.
  kHeron,      ///< A bolt-action hunting rifle.
  kLongmarch,  ///< A heavy sniper rifle.
  kLauncher,
  kGrenade,
  kKnife,
  kAxe,
};

/// The guns are the weapons before the launcher.
inline constexpr int kGunCount = static_cast<int>(Weapon::kLauncher);
/// The axe is the last weapon; every table by weapon has this many rows.
inline constexpr int kWeaponCount = static_cast<int>(Weapon::kAxe) + 1;

enum class WeaponFamily {
  kPistol,
  kSubMachineGun,
  kRifle,
  kShotgun,
  kMachineGun,
  kSniper,
  kLauncher,
  kGrenade,
  kMelee,
};

/// What moves when a gun is fired or loaded.
enum class GunAction { kNone, kSlide, kChargingHandle, kPump, kBolt };

enum class Sights { kNotch, kRing, kDot, kScope };

/// The picture that a gun shows through a scope.
enum class Reticle { kDot, kChevron, kCrosshair, kRangefinder, kLadder };

/// What is known about a weapon without building it. Points are in the weapon's own space.
struct WeaponSpec {
  std::string_view name;
  WeaponFamily family;
  GunAction action = GunAction::kNone;
  Sights sights = Sights::kNotch;
  Vec3 leftHand;      ///< The middle of what the left hand closes round.
  Vec3 muzzle;        ///< Or the tip of a blade.
  Vec3 ejectionPort;  ///< Shells leave towards +X.
  Vec3 sight;         ///< The rear sight; the sight line runs from it along +Z.
  Vec3 butt;
  Vec3 magazine;      ///< Where a hand takes hold of it.
  Vec3 actionHandle;  ///< Where a hand works the action.
  Reticle reticle = Reticle::kDot;
};

const WeaponSpec& SpecOf(Weapon weapon);
std::span<const Weapon> AllWeapons();
inline std::span<const Weapon> AllGuns() { return AllWeapons().first(kGunCount); }

/// The whole weapon in one mesh, for shops, pictures and pick-ups.
engine::MeshPtr WeaponMesh(Weapon weapon);
/// The same without its small parts, for other people's hands.
engine::MeshPtr SimpleWeaponMesh(Weapon weapon);
/// The launcher's rocket in flight, centred and pointing along +Z.
engine::MeshPtr RocketMesh();

/// Gives `node` a renderer of the whole weapon, with the sheen of oiled metal, that shows the
/// simple mesh from 15 m.
void AddWeaponRenderer(Ref<Node> node, Weapon weapon);

}  // namespace art
