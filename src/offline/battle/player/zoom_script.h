#pragma once

#include "engine/scene/component.h"

namespace offline::battle {

using namespace engine::vocabulary;

/// A vertical zoom slider whose value the look camera's legacy zoom reads.
class ZoomScript : public engine::Component {
 public:
  static inline Ref<ZoomScript> myScript;

  Ref<Node> SliderObj;   ///< The handle.
  float Height_Min = 0;  ///< Viewport heights of the slider's ends.
  float Height_Max = 1;
  bool Touch_Enable = false;  ///< The handle is being dragged.
  int ZoomValue = 0;

  void OnCreate() override;
  void OnDestroy() override;
  void OnFrame() override;

 private:
  float Height_Total = 1;
  Vec2 Pos_Touch;
};

}  // namespace offline::battle
