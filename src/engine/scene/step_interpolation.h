#pragma once

#include <cstdint>

#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace engine {

/// Smooths what physics steps move. From the late hooks until drawing has ended, a node that the
/// last step moved stands between its last two poses, so that cameras follow what is drawn.
/// Moving it outside a step ends that for the position or the rotation that was set.
class StepInterpolation {
 public:
  static constexpr std::uint8_t kPosition = 1;
  static constexpr std::uint8_t kRotation = 2;

  static void BeginStep();
  /// `fraction` is how far the frame has come from the last step towards the next.
  static void Apply(float fraction);
  static void Undo();

  static void BeforeWrite(Node& node, std::uint8_t channel) {
    if (!Time::InPhysicsStep()) {
      node.interpolation_ &= ~channel;
    } else if (!(node.interpolation_ & kRecorded)) {
      Record(node);
    }
  }
  static void Skip(Node& node);

 private:
  static constexpr std::uint8_t kRecorded = 4;

  static void Record(Node& node);
  static void Place(Node& node, Vec3 position, Quat rotation);
};

}  // namespace engine
