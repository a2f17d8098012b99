#pragma once

#include "engine/scene/component.h"

namespace ostrel {
using namespace engine::vocabulary;

/// A camera for watching soldiers fight: from above it keeps every registered fighter in view,
/// circling slowly; Tab follows one fighter after another from close behind, and Space goes back
/// to the whole field.
class WatchingCamera : public engine::Component {
 public:
  float height = 0.4f;       ///< Rise of the view for each metre back.
  float margin = 8;          ///< Metres added to the spread of the fighters.
  float orbitSpeed = 2;      ///< Degrees a second.
  float followDistance = 5;  ///< Metres behind the fighter followed.
  float smoothTime = 0.8f;   ///< Seconds.

  void OnStart() override;
  void OnLateFrame() override;

 private:
  void Overlook(Vec3& position, Vec3& lookAt) const;
  bool Follow(Vec3& position, Vec3& lookAt) const;
  void FollowNext();

  float yaw_ = 0;
  /// The fighter followed, kept after its death so that its fall is seen; none overlooks.
  Ref<Node> followed_;
  Vec3 velocity_;
  Vec3 lookVelocity_;
  Vec3 lookAt_;
};

}  // namespace ostrel
