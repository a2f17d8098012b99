#include "online/framework/items/item_equipment.h"

#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "online/framework/character/character_system.h"
#include "online/framework/core/corvo.h"
#include "online/framework/core/data_manager.h"
#include "online/framework/network/game_network.h"

namespace online {

using namespace engine;

namespace {

constexpr float kMuzzleLife = 2;        ///< Seconds a muzzle flash lasts.
constexpr float kSpreadScale = 0.001f;  ///< Of one step of spread, in direction units.

bool SoundOn() { return Corvo::dataManager && Corvo::dataManager->AudioOn(); }

/// The nearest character above the model: its wearer, also while seated in a vehicle.
Ref<CharacterSystem> Wearer(const Node& model) { return model.GetInParents<CharacterSystem>(); }

}  // namespace

void ItemEquipment::Action(Vec3, std::uint8_t, std::uint8_t, std::uint8_t) {}

void ItemWeaponEquipment::OnCreate() {
  audioSource = node().Get<AudioSource>();
  character = Wearer(node());
  if (character) character->DamageSound = DamageSound;
}

List<Vec3> ItemWeaponEquipment::SpreadDirections(Vec3 direction, std::uint8_t num,
                                                 std::uint8_t spread, std::uint8_t seed) {
  List<Vec3> directions;
  Random random(seed);
  for (int each = 0; each < num; ++each) {
    const int x = random.Range(-spread, spread);
    const int y = random.Range(-spread, spread);
    const int z = random.Range(-spread, spread);
    directions.push_back(direction + Vec3(x, y, z) * kSpreadScale);
  }
  return directions;
}

void ItemWeaponEquipment::Action(Vec3 direction, std::uint8_t num, std::uint8_t spread,
                                 std::uint8_t seed) {
  if (audioSource && SoundFire && audioSource->IsEnabled() && node().IsActive() && SoundOn()) {
    audioSource->PlayOneShot(SoundFire);
  }
  // The flash and the tracer are for the eye, and a tracer looks along its line for where to end.
  if (OnDedicatedServer()) return;
  const Ref<Node> from = muzzle ? muzzle : Ref<Node>(node());
  if (MuzzleFX) {
    const Ref<Node> flash = Instantiate(MuzzleFX, kZero, node().Rotation(), Ref<Node>(node()));
    flash->SetLocalPosition(from->LocalPosition());
    flash->Destroy(kMuzzleLife);
  }
  // A tracer for a single bullet only: pellets of a shotgun would be a cloud of lines.
  if (!ProjectileFX || num != 1) return;
  for (const Vec3& way : SpreadDirections(direction, num, spread, seed)) {
    const Ref<Node> tracer = Instantiate(ProjectileFX, node().Position(), node().Rotation());
    tracer->SetForward(way);
  }
}

void ItemToggleEquipment::OnCreate() {
  audioSource = node().Get<AudioSource>();
  character = Wearer(node());
  if (character) character->DamageSound = DamageSound;
}

void ItemToggleEquipment::Action(Vec3, std::uint8_t, std::uint8_t, std::uint8_t) {
  if (audioSource && SoundFire && audioSource->IsEnabled() && SoundOn()) {
    audioSource->PlayOneShot(SoundFire);
  }
  if (ItemToggle) ItemToggle->SetActive(IsActive);
}

}  // namespace online
