#pragma once

#include <string_view>

#include "content/art/gear/view_model.h"
#include "engine/animation/animator_graph.h"

/// The motions of a view model. Every clip sets the whole pose, so any can follow any other.
namespace art {

/// Everything that can be held has every motion; one that means nothing to it is a small gesture.
enum class ViewMotion {
  kIdle,  ///< This and the next two loop.
  kWalk,
  kRun,
  kDraw,
  kHolster,
  kFire,    ///< The kick, then the pump or the bolt. Whatever is not a gun strikes or is used.
  kCycle,   ///< Works the action alone.
  kReload,  ///< The whole of it, which also comes in two halves or in three pieces:
  kReloadOut,
  kReloadIn,
  kReloadStart,
  kReloadLoop,  ///< One magazine, or one cartridge of a pump gun. It loops.
  kReloadEnd,
  kMelee,
  kThrow,  ///< 1.5 s, letting go at 1 s. Whoever holds a gun throws with the left hand.
  kUse,    ///< Brings it to the mouth.
};
inline constexpr int kViewMotionCount = 16;

/// The messages, without an argument, that clips send to the view model's root.
namespace view_event {
inline constexpr char kStep[] = "ViewStep";
inline constexpr char kMagazineOut[] = "ViewMagazineOut";
inline constexpr char kMagazineIn[] = "ViewMagazineIn";
inline constexpr char kCycle[] = "ViewCycle";  ///< The action is fully open.
inline constexpr char kStrike[] = "ViewStrike";
inline constexpr char kPinOut[] = "ViewPinOut";
inline constexpr char kRelease[] = "ViewRelease";
inline constexpr char kUsed[] = "ViewUsed";
}  // namespace view_event

/// Without its "k": "ReloadOut". Clips and the states of `ViewModelGraph` have these names.
std::string_view NameOf(ViewMotion motion);

/// Made on first use.
engine::ClipPtr ViewClip(Holding holding, ViewMotion motion);

struct ViewClipOptions {
  std::optional<float> seconds;  ///< Stretches it to this length.
  bool aimed = false;            ///< Plays down the sights while the root stays at the hip.
};

/// A clip of the caller's own, to rename or give more events before sharing it.
engine::Clip MakeViewClip(Holding holding, ViewMotion motion, ViewClipOptions options = {});

/// Draws, then stands, walks or runs as the float "Speed" is 0, 1 or 2. The triggers "Draw",
/// "Holster", "Fire", "Reload", "Melee", "Throw" and "Use" each play their motion once.
engine::AnimatorGraphPtr ViewModelGraph(Holding holding);

/// Sways the animated node itself as the float `parameter` goes from 0, standing, to 1, at full
/// pace: for a node at the eye that holds view models whose own clips do not walk.
engine::AnimatorGraphPtr ViewSwayGraph(std::string parameter);

}  // namespace art
