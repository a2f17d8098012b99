#pragma once

#include "engine/scene/component.h"

namespace ostrel {
using namespace engine::vocabulary;

/// Pool entries that the soldiers take from.
namespace pool {
inline constexpr int kFirstGrenade = 9;
inline constexpr int kSecondGrenade = 10;
inline constexpr int kMuzzleFlash = 12;  ///< Also the miss effect.
inline constexpr int kHitEffect = 13;    ///< Also a missile's detonation.
inline constexpr int kRobotHitEffect = 14;
inline constexpr int kExplosion = 15;
inline constexpr int kMissileMiss = 18;
}  // namespace pool

/// The scene's pool of bullets, effects, grenades and explosions, handed out by index. Copies are
/// made up to each entry's limit and switched off when done, never destroyed.
class ObjectPool : public engine::Component {
 public:
  static inline Ref<ObjectPool> Obj;

  struct Entry {
    Ref<Node> Objecttoinstantiate;
    int Maximumvalue = 10;
    List<Ref<Node>> Objectpool;
  };

  List<Entry> Allbulletobjects;  ///< By pool index.

  void OnCreate() override { Obj = this; }
  void OnDestroy() override {
    if (Obj == this) Obj = nullptr;
  }

  /// A copy that was switched off, switched on; none when the entry is empty or all are in use.
  virtual Ref<Node> GetPoolobject(int index);
};

/// Whether there is a pool to take from.
bool PoolExists();
/// A pooled object, switched on; none when the pool has none to spare.
Ref<Node> TakeFromPool(int index);

/// Switches a pooled effect off a while after each hand-out.
class TimedSwitchOff : public engine::Component {
 public:
  float lifetime = 1;  ///< Seconds.

  void OnEnable() override;
  void OnDisable() override { CancelCalls(); }

 private:
  void SwitchOff() { node().SetActive(false); }
};

}  // namespace ostrel
