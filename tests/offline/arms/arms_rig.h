/*
 * Builds the player that the arms tests drive: a body that moves, a chain of camera nodes beneath
 * it and a holder with the guns. The constructor wires the references between them but runs no
 * frame. The key helpers change the engine's input state and then run frames, so that the
 * components see each change; TakeRifle uses them to bring a test to the point where the rifle
 * answers the keys.
 */
#pragma once

#include "engine/animation/animator.h"
#include "engine/input/input_feed.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "offline/arms/camera_controller.h"
#include "offline/arms/grenade_slot.h"
#include "offline/arms/gun_controller.h"
#include "offline/arms/player_movement.h"
#include "offline/arms/weapon_selection.h"
#include "support/frames.h"

/// A walker on flat ground with mouse look and a holder of three weapons: bare hands, a rifle
/// (30 + 90) and a shotgun (6 + 12).
namespace offline::arms::test {
using ::test::Advance;
using ::test::RunFrames;

class ArmsRig : public testing::Test {
 protected:
  ArmsRig() {
    const Ref<Node> ground = engine::CreateNode("Ground");
    // The box is 1 high and centred at -0.5, so its top face lies at y = 0.
    ground->Add<engine::BoxCollider>(Vec3(200, 1, 200), Vec3(0, -0.5f, 0));
    ground->SetTag("Grass");
    body = engine::CreateNode("Player", {0, 0.05f, 0});
    body->Add<engine::CharacterController>();
    walker = body->Add<PlayerMovement>();
    walker->walkSpeed = 4;
    // Added to walkSpeed, not used in its place: running goes at about 4 + 3 = 7.
    walker->runSpeed = 3;
    walker->crouchSpeed = 2;
    body->Add<engine::AudioSource>();
    // Crouching moves this node and shaking moves its child, so neither overwrites the other's
    // local position.
    const Ref<Node> crouch = body->AddChild("Eyes", {0, 1.6f, 0})->AddChild("CameraHeight");
    walker->cam = crouch;
    const Ref<Node> eye = crouch->AddChild("Look");
    eye->SetTag("MainCamera");
    camera = eye->Add<engine::Camera>();
    look = eye->Add<CameraController>();
    look->playerBody = body;
    grenades = engine::CreateNode("Grenades")->Add<GrenadeSlot>();
    grenades->grenadeQuantity = 2;
    const Ref<Node> holder = eye->AddChild("Holder");
    holder->SetActive(false);  // Until the weapons are all there.
    selection = holder->Add<WeaponSelection>();
    // The order of these calls gives the slot numbers that the keys select: hands 0, rifle 1,
    // shotgun 2.
    hands = AddGun(holder, "Hands", 0, 0);
    hands->isUnarmed = true;
    rifle = AddGun(holder, "Rifle", 30, 90);
    shotgun = AddGun(holder, "Shotgun", 6, 12);
    holder->SetActive(true);
  }

  Ref<Gun_Controller> AddGun(Ref<Node> holder, std::string name, int magazine, int reserve) {
    const Ref<Node> node = holder->AddChild(std::move(name));
    const auto gun = node->Add<Gun_Controller>();
    gun->animator = node->Add<engine::Animator>(engine::Share(engine::AnimatorGraph{}));
    gun->AmmoQuantity = magazine;
    gun->AmmoReserve = reserve;
    gun->mainCamera = look;
    gun->weaponCamera = camera;
    gun->Player = walker;
    gun->GrenadeSlot = grenades->node();
    return gun;
  }

  /// Down and up again, a frame each.
  static void Press(engine::Key key) {
    Hold(key);
    Release(key);
  }
  static void Hold(engine::Key key) {
    // The key stays down afterwards, so later frames see it as held.
    engine::InputFeed::SetKey(key, true);
    RunFrames();
  }
  static void Release(engine::Key key) {
    engine::InputFeed::SetKey(key, false);
    RunFrames();
  }
  /// The rifle in hand, drawn.
  void TakeRifle() {
    // The first frame selects the hands; the key then makes a real switch.
    RunFrames();
    Press(engine::Key::k1);
    // Ends the draw by a direct call, then gives the rifle a frame to act on it.
    rifle->DisableSelectAnim();
    RunFrames();
  }

  Ref<Node> body;
  Ref<PlayerMovement> walker;
  Ref<engine::Camera> camera;
  Ref<CameraController> look;
  Ref<GrenadeSlot> grenades;
  Ref<WeaponSelection> selection;
  Ref<Gun_Controller> hands;
  Ref<Gun_Controller> rifle;
  Ref<Gun_Controller> shotgun;
};

}  // namespace offline::arms::test
