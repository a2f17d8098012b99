/*
 * Hurts whatever a car's trigger touches by sending its root node a DirectDamage message scaled by
 * the car's speed. OnCreate finds the car that OnTriggerEnter needs; the latter reads the velocity
 * from that car's body, plays the clash sound and names the driver as the source of the damage.
 */
#include "online/framework/vehicles/car_damage.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "online/framework/character/character_system.h"
#include "online/framework/damage/damage_package.h"
#include "online/framework/vehicles/car.h"
#include "online/framework/vehicles/character_driver.h"
#include "online/framework/vehicles/seat.h"

namespace online {

using namespace engine;

void CarDamage::OnCreate() {
  if (!Root) Root = node().GetInParents<Car>();
}

// At 5 points, 12.5 m/s gives 62.5, cut to 62, while 60 m/s would give 300 and is held at 255.
// Both limits must come before the cast, as converting a float outside the type's range is
// undefined.
std::uint8_t CarDamage::DamageAt(float speed) const {
  // A clash harder than the field holds hurts as much as the field holds.
  const float damage = std::min(ClashDamage * speed, 255.0f);
  return static_cast<std::uint8_t>(std::max(damage, 0.0f));
}

void CarDamage::OnTriggerEnter(Ref<Collider> other) {
  if (!Root || !other) return;
  const Ref<RigidBody> body = Root->node().Get<RigidBody>();
  if (!body) return;
  const Ref<Node> target = other->node().Root();
  // Its own riders and body sit inside the bumper's reach.
  if (target == Root->node().Root()) return;
  const Vec3 velocity = body->Velocity();
  const float speed = Length(velocity);
  const Ref<AudioSource> audio = Root->node().Get<AudioSource>();
  // The threshold gates only the sound; the damage message below goes out at any speed.
  if (audio && ClashSound && speed > VelocityThreshold && IsAudioOn()) {
    audio->PlayOneShot(ClashSound);
  }
  // The first seat stands for the driver's. With no seat, no passenger or no character, the ID
  // sent is -1.
  const Ref<Seat> first = Root->Seats.empty() ? nullptr : Root->Seats[0];
  const Ref<CharacterDriver> rider = first ? first->passenger : nullptr;
  const int driver = rider && rider->character ? *rider->character->NetID : -1;
  target->Send("DirectDamage", DamagePackage{.Position = node().Position(),
                                             .Direction = velocity * 2.0f,
                                             .Normal = Normalize(velocity),
                                             .Damage = DamageAt(speed),
                                             .ID = driver,
                                             .Team = kCarTeam,
                                             .DamageType = 0});
}

}  // namespace online
