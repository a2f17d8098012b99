#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"

namespace offline::battle {

using namespace engine::vocabulary;

class playercontroller;

/// What both gun classes share: the clip and the reserve, hip and aim, the two fields of view,
/// the meshes hidden while aiming, and the shells. A gun fires by sending "fire" to `rayfirer`.
class Shooter : public engine::Component {
 public:
  Vec3 normalposition, aimposition, retractPos;   ///< Local positions.
  float speed = 0.6f;                             ///< Hip-aim movement, m/s.
  float aimFOV = 45, normalFOV = 65;              ///< Look camera, degrees.
  float weaponaimFOV = 20, weaponnormalFOV = 32;  ///< Gun camera, degrees.
  Ref<engine::Camera> Cam, weaponcamera;
  Ref<Node> player;
  Ref<Node> weaponRoot;
  bool twohanded = true;
  Ref<engine::AudioSource> myAudioSource, fireAudioSource;
  engine::SoundPtr emptySound, fireSound, readySound, reloadSound;
  int ammoToReload = 20;  ///< The clip's size; a short last refill shrinks it for good.
  int ammo = 200;         ///< In reserve.
  int currentammo = 20;   ///< In the clip.
  int projectilecount = 1;
  Ref<Node> shell, shellPos;
  float shellejectdelay = 0.1f;
  List<Ref<Node>> Bulletshells;
  Ref<Node> muzzle, clipShell, rayfirer;
  List<Ref<Node>> GunMesh;  ///< Hidden while aiming.
  Ref<Node> Hands;
  bool canaim = true, canfire = true, canreload = true, isreloading = false, retract = false;
  bool Is_Fire = false, Is_ReadyShoot = true;
  float DelayForShoot = 0.1f;
  bool Ignorenow = false, Weapondeselected = false;
  bool Is_ZoomMode = false;

  void CheckFire(bool value);
  void SetZoom(bool value) { Is_ZoomMode = value; }
  void doRetract() { retract = true; }
  void doNormal();
  void Muteallsounds(bool mute);
  virtual void Checkweaponrootanimtype();
  virtual void onstart();
  virtual void fire() = 0;
  virtual void reload() = 0;
  void OnShoot();

  /// Whether the gun is aiming this frame.
  bool IsAiming() const;

 protected:
  Shooter() = default;
  Shooter(const Shooter&) = default;

  /// The steps of a frame that both classes share, with the mesh state for aiming.
  void Frame(float weaponFieldRate, float aimRate, bool aimMeshesShown);
  virtual void ShowMeshes(bool shown) = 0;
  virtual void StopAnimation() = 0;
  virtual bool MayReload() const { return true; }
  int TakeRefill();
  void SendFire();
  void PlayFireSound();
  /// From where the sound had got when a reload was cut short.
  void PlayReloadSound();
  void SetMeshesShown(bool shown) const;
  void SetHandsShown(bool shown) const;
  static void SetScopeShown(bool shown);
  /// `shared`: the player's `IsReloading` follows this gun's.
  engine::Routine ReloadState(float wait, bool shared);
  engine::Routine Magazine(float wait);
  engine::Routine Shell(float wait);
  engine::Routine Meshes(bool shown);

  Ref<playercontroller> playerscript;
  Ref<engine::Animator> RootAnimator() const;
  float nextField = 65, weaponnextfield = 32;
  float audioTime = 0;

 private:
  bool wasShooting_ = false;
};

}  // namespace offline::battle
