#include "online/framework/vehicles/airplane.h"

#include "engine/core/random.h"
#include "online/framework/core/corvo.h"
#include "online/framework/network/game_network.h"

namespace online {

using namespace engine;

void Airplane::Declare(NetSchema& schema) const {
  Vehicle::Declare(schema);
  schema.ServerCommand("CmdDrop", &Airplane::CmdDrop);
  schema.ServerCommand("CmdRemove", &Airplane::CmdRemove);
  schema.Rpc("RpcRemove", &Airplane::RpcRemove);
}

void Airplane::OnStart() {
  Vehicle::OnStart();
  initialPos = node().Position();
  dropped = false;
  ejected = false;
  audioSource = node().Get<AudioSource>();
  if (!Audiosource) Audiosource = audioSource;
}

void Airplane::OnEnable() {
  if (const Ref<AudioSource> engine = node().Get<AudioSource>(); engine && IsAudioOn()) {
    engine->Play();
  }
}

void Airplane::OnFrame() {
  node().Move(node().Forward() * Speed * Time::Delta());
  if (!IsServer()) {
    // The server's pose comes a few times a second. Between its reports the pose it told flies on
    // as the server's plane does, so that closing in on it moves the plane evenly, not in jumps.
    positionSync = *positionSync + *rotationSync * kForward * Speed * Time::Delta();
  } else {
    const Vec3 position = node().Position();
    const Vec2 across(position.x - dropPos.x, position.z - dropPos.z);
    if (DropSupply && Length(across) <= kDropReach) Raise(&Airplane::CmdDrop);
    const float flown = Distance(initialPos, position);
    if (flown >= EjectDistance && !ejected) {
      EjectAllSeat();
      ejected = true;
    }
    if (flown >= FlyDistance) Raise(&Airplane::CmdRemove);
  }
  Vehicle::OnFrame();
}

void Airplane::CmdDrop() {
  if (std::exchange(dropped, true) || !DropObject || !Corvo::gameNetwork) return;
  Corvo::gameNetwork->RequestSpawnObject(DropObject, node().Position(),
                                         DropObject->LocalRotation());
}

void Airplane::CmdRemove() { Raise(&Airplane::RpcRemove); }

void Airplane::RpcRemove() {
  // The server's destruction reaches every client.
  if (IsServer()) node().Destroy();
}

Vec3 AirplaneSpawner::SpawnPoint() const {
  // A point of the disc, not of the square around it, so that every bearing is as likely.
  Vec2 direction = Normalize(SharedRandom().InsideUnitCircle());
  if (direction == Vec2(0)) direction = Vec2(1, 0);
  const float radius = node().LocalScale().x;
  return node().Position() + Vec3(direction.x, 0, direction.y) * radius + Offset;
}

}  // namespace online
