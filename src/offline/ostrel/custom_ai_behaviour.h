#pragma once

#include "offline/ostrel/base_script.h"

namespace ostrel {

/// The base of every behaviour: a component on the soldier's node that keeps, in `targetVector`,
/// the point where it wants the soldier to be. The brain sends that point to the agent.
class CustomAIBehaviour : public engine::Component {
 public:
  enum class BehaviourLevel { None = 0, Idle = 1, Combat = 2 };

  BehaviourLevel behaveLevel = BehaviourLevel::None;
  Vec3 targetVector;

  /// Copies the companions from the brain.
  virtual void Initiate();
  virtual void AICycle() {}
  virtual void EachFrame() {}
  virtual void OnEndBehaviour() {}

  void OnStart() override;
  /// Ends the behaviour and removes its component.
  void KillBehaviour();
  bool IsDying() const { return dying_; }

  Ref<BaseScript> baseScript;
  Ref<GunScript> gunScript;
  Ref<SoundScript> soundScript;
  Ref<RotateToAimGunScript> rotateToAimGunScript;
  Ref<AnimationScript> animationScript;
  Ref<CoverFinderScript> coverFinderScript;
  Ref<Node> myTransform;
  Ref<NavmeshInterface> navI;
  engine::LayerMask layerMask = engine::Layers(engine::kDefaultLayer);

 protected:
  /// The soldier's drawn body, which turns apart from its node; the node when it has none.
  Ref<Node> Body() const;
  /// Holds the soldier where it stands for a move of its own: no path, no aim and no turning.
  void StandStill();
  /// After such a move, puts the soldier's node where its body ended up and lets it walk, aim and
  /// turn again at a run. Needs the brain.
  void MoveOnFromTheBody();

  bool initiated_ = false;

 private:
  bool dying_ = false;
};

/// An empty behaviour for authors to start from.
class CustomAIBehaviourTemplate : public CustomAIBehaviour {};

}  // namespace ostrel
