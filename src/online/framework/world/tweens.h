#pragma once

#include "engine/ui/widget.h"

namespace online {

/// Pulses an object's scale: out to `to` and back, `repeatCount` times.
class ScaleTo : public engine::Component {
 public:
  engine::Vec3 from{1, 1, 1};
  engine::Vec3 to{1, 1, 1};
  float duration = 1;  ///< Seconds each way.
  float delay = 0;     ///< Seconds before it begins.
  int repeatCount = 1;

  void OnStart() override;
};

/// Slides an object from one place to another each time it is switched on.
class MoveTo : public engine::Component {
 public:
  bool isLocalPosition = false;
  engine::Vec3 from;
  engine::Vec3 to;
  float duration = 1;
  float delay = 0;

  void OnEnable() override;
};

/// Slides a widget between two anchored positions each time it is switched on.
class UIMoveTo : public engine::Component {
 public:
  engine::Vec2 from;
  engine::Vec2 to;
  float duration = 1;
  float delay = 0;
  engine::Ref<engine::Widget> rectTransform;

  void OnCreate() override;
  void OnEnable() override;
};

}  // namespace online
