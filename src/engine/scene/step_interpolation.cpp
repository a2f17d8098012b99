/*
 * Records the pose that a node had before a physics step first moved it, and for drawing places
 * the node between that pose and its current one. `Apply` and `Undo` must come in pairs: `Undo`
 * restores the stepped pose, which the next `Apply` would otherwise mistake a drawn pose for. The
 * bits in `interpolation_` tell which channels are still smoothed.
 */
#include "engine/scene/step_interpolation.h"

#include <vector>

#include "engine/core/immortal.h"

namespace engine {
namespace {

/// Metres in one step beyond which a move is taken for a jump.
constexpr float kLongestMotion = 25;

struct Motion {
  Ref<Node> node;
  Vec3 fromPosition;
  Quat fromRotation;
  Vec3 toPosition;
  Quat toRotation;
};

std::vector<Motion>& Motions() { return Immortal<std::vector<Motion>>(); }

bool applied = false;

}  // namespace

void StepInterpolation::BeginStep() {
  for (const Motion& motion : Motions()) {
    // Clears the recorded bit too, so that the next write in a step records a new starting pose.
    if (motion.node) motion.node->interpolation_ = 0;
  }
  Motions().clear();
}

void StepInterpolation::Apply(float fraction) {
  applied = true;
  for (Motion& motion : Motions()) {
    Node* node = motion.node.Get();
    if (!node) continue;
    motion.toPosition = node->localPosition_;
    motion.toRotation = node->localRotation_;
    // After a jump of 30 metres, `Skip` clears both channels and `Place` then leaves the node
    // where it is.
    if (Distance(motion.fromPosition, motion.toPosition) > kLongestMotion) Skip(*node);
    // From 0 to 4, a fraction of 0.25 draws the node at 1.
    Place(*node, Lerp(motion.fromPosition, motion.toPosition, fraction),
          Lerp(motion.fromRotation, motion.toRotation, fraction));
  }
}

void StepInterpolation::Undo() {
  for (const Motion& motion : Motions()) {
    if (motion.node) Place(*motion.node, motion.toPosition, motion.toRotation);
  }
  applied = false;
}

void StepInterpolation::Skip(Node& node) {
  // Within a step this records the node first. Its recorded bit then keeps later writes of that
  // step from switching smoothing on again.
  BeforeWrite(node, 0);
  node.interpolation_ &= kRecorded;
}

void StepInterpolation::Record(Node& node) {
  node.interpolation_ = kRecorded | kPosition | kRotation;
  Motions().push_back({node, node.localPosition_, node.localRotation_});
}

void StepInterpolation::Place(Node& node, Vec3 position, Quat rotation) {
  if (node.interpolation_ & kPosition) node.localPosition_ = position;
  if (node.interpolation_ & kRotation) node.localRotation_ = rotation;
  if (node.interpolation_ & (kPosition | kRotation)) node.MarkMoved();
}

}  // namespace engine
