#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/net/net_behaviour.h"
#include "online/framework/world/object_trigger.h"

namespace online {

/// A door that opens and shuts for whoever works it with the right key. The server decides;
/// every peer's animator follows the shared state.
class DoorFrame : public engine::NetBehaviour {
 public:
  engine::Ref<engine::Animator> animator;  ///< Its node's when not set.
  engine::Synced<bool> IsOpen = false;
  float timeTemp = -1e9f;  ///< When it last moved.
  float Cooldown = 0.5f;   ///< Seconds between two moves.
  std::string DoorKey;     ///< Empty for a door that anybody works.
  engine::Ref<engine::AudioSource> audioSource;

  void Declare(engine::NetSchema& schema) const override;
  void OnStart() override;
  void OnStartClient() override;

  /// The server's: opens or shuts when the key fits and the door has stood still long enough.
  void AccessDoor(const std::string& key);
  void Access(engine::Ref<CharacterSystem> character);
  void OnDoorOpen(bool open);
};

/// The handle of a key door: working it works the door.
class DoorOpener : public ObjectTrigger {
 public:
  engine::Ref<DoorFrame> Door;

  void Pickup(engine::Ref<engine::Node> character) override;
};

}  // namespace online
