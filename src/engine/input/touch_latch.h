#pragma once

#include <vector>

#include "engine/input/input.h"

namespace engine {

/// Keeps what fingers do until a reader takes it, so that the reader sees every touch begin and
/// end in turns of its own, and every movement once.
class TouchLatch {
 public:
  void Begin(int fingerId, Vec2 position);
  /// These two do nothing for a finger that is not down.
  void Move(int fingerId, Vec2 position, Vec2 delta);
  void End(int fingerId, TouchPhase how);

  List<Touch> Take();

 private:
  struct Stroke {
    int fingerId = 0;
    Vec2 start;
    Vec2 position;
    Vec2 untakenDelta;
    bool beginningTaken = false;
    std::optional<TouchPhase> ending;
    bool endingTaken = false;
  };

  Stroke* FindDown(int fingerId);
  static Touch TakeFrom(Stroke& stroke);

  std::vector<Stroke> strokes_;
};

}  // namespace engine
