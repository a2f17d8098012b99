#pragma once

#include <optional>

#include "engine/animation/animator.h"
#include "engine/core/geometry.h"
#include "engine/core/layer_mask.h"
#include "engine/physics/contacts.h"
#include "engine/render/renderer.h"

namespace offline::battle {
using namespace engine::vocabulary;

/// A soldier on its way down from the helicopter: it falls through a free-fall pose cycle, opens
/// its canopy 100 m up, drifts off the mission area's border, and on touching the ground hands
/// over to its `CreateAIplayer`. Shot in the air, it falls as a ragdoll and counts as a kill.
class AIplayerflycontroller : public Component {
 public:
  enum class AIanimstate { Fly = 0, Downlean = 1, Parachute = 2, None = 3, Createplayer = 4 };

  static constexpr int kIgnoredLayer = 27;     ///< The divers' own; no ray or landing sees it.
  static constexpr int kBoundaryLayer = 31;    ///< The mission area's border.
  static constexpr float kCanopyHeight = 100;  ///< Metres, above the world's zero or the ground.
  /// No diver leaves this, in x and z.
  static constexpr engine::Rect kHeldArea{-1100, -940, 3100, 1590};

  /// Where the mission's soldiers are to come down, in x and z. A diver let go before the
  /// helicopter is over it waits aboard for as long as the flight there takes at
  /// `kHelicopterSpeed`, and then jumps over it, so that all of them fight where the player lands.
  /// None: they jump wherever the helicopter lets them go.
  static inline std::optional<engine::Rect> Dropzone;
  static constexpr float kHelicopterSpeed = 100;  ///< Metres a second.
  /// Divers that wait aboard.
  static inline List<Ref<AIplayerflycontroller>> Aboard;
  /// Moves the drop zone, keeping its size, so that it is centred on that point as far as the held
  /// area allows, and lets every diver that waits aboard jump over it now.
  static void CentreDropzoneOn(Vec2 centre);

  Ref<engine::Animator> _AIplayeranim;  ///< Triggers "Fly", "Downlean", "Parachute".
  Ref<engine::RigidBody> _Playerrigidbody;
  Ref<Node> Parachuteobj;  ///< Scale 0 folded, 1 open.
  Ref<Node> Leftpoint;     ///< Origins of the feelers that look ahead for the border.
  Ref<Node> Rightpoint;
  List<engine::MeshPtr> Allparachutemats;  ///< One is chosen for the canopy.
  Ref<engine::MeshRenderer> Parchutematobj;
  List<Ref<engine::RigidBody>> _Allbodyparts;  ///< The ragdoll.

  int Health = 100;
  bool IsDead = false;
  int Created = 0;  ///< 1 once the ground soldier stands in its place.
  AIanimstate _Playeranimatestate = AIanimstate::Fly;
  AIanimstate _Prevstate = AIanimstate::Fly;
  engine::LayerMask _Layermaskval = ~engine::Layers(kIgnoredLayer);

  /// Damage in the air; the player's rays and rockets call it by message.
  void CheckHealth(int Damagevalue);
  void Resetcharacter();
  void MakeDownlean();
  void MakeFly();
  /// Parts kinematic with colliders off (true), or limp with colliders on (false).
  void Ragdollstatus(bool status);
  bool IsFalling() const { return !IsDead && Created != 1; }

  void OnStart() override;
  void OnDestroy() override;
  void OnPhysicsStep() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void ListMessages(engine::MessageTable& table) const override;

 private:
  void Jump();
  void JumpOverDropzone();
  void EnterState();
  void FreeFallStep();
  void CanopyStep();
  void Nudge(Vec3 direction);
  std::optional<engine::RayHit> Down(float length) const;
  void Land();

  bool aboard_ = false;
};

}  // namespace offline::battle
