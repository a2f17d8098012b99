#pragma once

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"

namespace online {

/// Watches a dead body, or whatever it is pointed at, from a little above and behind.
class SpectreCamera : public engine::Component {
 public:
  static constexpr float kFollowGlide = 10;  ///< Share of the turn a second.
  static constexpr float kFirstLook = 10;    ///< Metres ahead that it looks at first.

  engine::Vec3 LookAtPosition;
  engine::Vec3 PositionOffset{0, 2, 3};
  engine::Ref<engine::Node> LookAtObject;
  bool useragdoll = false;
  bool lookAtSomething = false;
  engine::Ref<engine::AudioListener> audioList;

  void OnStart() override;
  void OnLateFrame() override;

  void LookingAt(engine::Vec3 position);
  void LookingAtObject(engine::Ref<engine::Node> target);
  void Active(bool active);
};

}  // namespace online
