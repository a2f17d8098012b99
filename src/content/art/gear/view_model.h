#pragma once

#include <optional>

#include "content/art/gear/weapons.h"
#include "engine/render/renderer.h"

/// What a player sees of their own arms and of what they hold:
///
///     const auto arms = eye->AddChild("Arms");
///     const ViewModel model = BuildViewModel(arms, Weapon::kWarden);
///     arms->Add<engine::Animator>(ViewModelGraph(Weapon::kWarden));  // See view_clips.h.
///     arms->SetLocalPosition(aiming ? model.aimPosition : model.hipPosition);
///
/// Give it a layer of its own, drawn by a second camera at the eye that clears the depth only.
namespace art {

/// The camera that the poses are composed for. Narrow it to zoom in while aiming.
inline constexpr float kViewModelFieldOfView = 50;
inline constexpr float kViewModelNearClip = 0.02f;

/// A weapon, an item of the game's own, or nothing.
struct Holding {
  Holding(Weapon weapon) : weapon(weapon) {}
  static Holding BareHands() { return Holding(false); }
  /// Put the item on `ViewModel::held`; the hand closes round its origin.
  static Holding Item() { return Holding(true); }

  std::optional<Weapon> weapon;
  bool isItem = false;

 private:
  explicit Holding(bool isItem) : isItem(isItem) {}
};

struct ArmColors {
  Color sleeve = Color::Hex(0x6f7649);
  Color glove = Color::Hex(0x6a5640);
  Color skin = Color::Hex(0xd9a47c);
};

/// The pieces that a game switches, or puts things on.
struct ViewModel {
  Vec3 hipPosition;        ///< Of the root, from the eye. The root is not turned.
  Vec3 aimPosition;        ///< Here the sight line runs through the eye.
  Vec3 retractedPosition;  ///< Out of sight.

  Ref<Node> held;                ///< In the weapon's own space.
  Ref<Node> magazine;            ///< Has a renderer when the weapon has one.
  Ref<Node> muzzle;              ///< Looks along the barrel.
  Ref<Node> ejectionPort;        ///< Its +X is outwards.
  Ref<Node> leftPalm;            ///< For the grenade that is thrown while holding a gun.
  List<Ref<Node>> weaponMeshes;  ///< Each has one `MeshRenderer`.
  Ref<engine::SkinnedMeshRenderer> arms;
};

/// Builds below `root`, in the resting pose, and puts `root` at the hip. Clips never move `root`
/// itself, and the component that plays them goes on it.
ViewModel BuildViewModel(Ref<Node> root, Holding holding, const ArmColors& colors = {});

}  // namespace art
