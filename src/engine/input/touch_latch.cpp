/*
 * Queues strokes in the order they began and hands them out one stage for each `Take`: the
 * beginning first, then motion, then the ending. A stroke leaves the queue only once its ending
 * was taken, so even a tap between two looks takes two of them.
 */
#include "engine/input/touch_latch.h"

#include <utility>

namespace engine {

void TouchLatch::Begin(int fingerId, Vec2 position) {
  // At most one stroke of a finger is open at a time, which `FindDown` relies on.
  End(fingerId, TouchPhase::kCanceled);
  strokes_.push_back({.fingerId = fingerId, .start = position, .position = position});
}

void TouchLatch::Move(int fingerId, Vec2 position, Vec2 delta) {
  Stroke* stroke = FindDown(fingerId);
  if (!stroke) return;
  stroke->position = position;
  stroke->untakenDelta += delta;
}

void TouchLatch::End(int fingerId, TouchPhase how) {
  if (Stroke* stroke = FindDown(fingerId)) stroke->ending = how;
}

List<Touch> TouchLatch::Take() {
  List<Touch> touches;
  for (Stroke& stroke : strokes_) {
    // A finger's next stroke waits until the reader has seen the last one end.
    const bool waits =
        std::ranges::find(touches, stroke.fingerId, &Touch::fingerId) != touches.end();
    if (!waits) touches.push_back(TakeFrom(stroke));
  }
  std::erase_if(strokes_, [](const Stroke& stroke) { return stroke.endingTaken; });
  return touches;
}

TouchLatch::Stroke* TouchLatch::FindDown(int fingerId) {
  for (Stroke& stroke : strokes_) {
    if (stroke.fingerId == fingerId && !stroke.ending) return &stroke;
  }
  return nullptr;
}

Touch TouchLatch::TakeFrom(Stroke& stroke) {
  if (!std::exchange(stroke.beginningTaken, true)) {
    // Reports the start without a delta. Motion or an ending that came meanwhile stays in the
    // stroke for the next `Take`.
    return {stroke.fingerId, TouchPhase::kBegan, stroke.start};
  }
  const Vec2 delta = std::exchange(stroke.untakenDelta, Vec2(0));
  const TouchPhase motion = delta == Vec2(0) ? TouchPhase::kStationary : TouchPhase::kMoved;
  stroke.endingTaken = stroke.ending.has_value();
  // An ending takes the place of the motion's phase, but the last delta still goes with it.
  return {stroke.fingerId, stroke.ending.value_or(motion), stroke.position, delta};
}

}  // namespace engine
