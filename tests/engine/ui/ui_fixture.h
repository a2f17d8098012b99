/*
 * Sets up a canvas for UI tests, places boxes on it in pixels and simulates fingers and keys. A
 * test builds its widgets under `canvas`, then calls a gesture, which feeds its events to
 * `InputFeed` and runs the frames itself, so the outcome can be checked as soon as the call
 * returns.
 */
#pragma once

#include "engine/input/input_feed.h"
#include "engine/ui/controls.h"
#include "engine/ui/widget_query.h"
#include "support/frames.h"

namespace engine {

/// An empty canvas on a 1280 × 720 screen, where a unit is a pixel.
class UiTest : public testing::Test {
 protected:
  UiTest() { canvas->Add<Canvas>(); }

  /// `area` is from the parent's lower left corner.
  static Ref<Widget> Box(Ref<Node> parent, std::string name, Rect area) {
    const Ref<Widget> widget = AddWidget(parent, std::move(name));
    // The anchor is the parent's lower left corner, so an area of 10, 20, 100 by 50 starts 10
    // right of it and 20 above.
    widget->Place({0, 0}, area.Min(), area.Size());
    widget->node().Add<Image>()->catchesPointers = true;
    return widget;
  }

  template <class T>
  static Ref<T> Make(Ref<Node> parent, std::string name, Rect area) {
    return Box(parent, std::move(name), area)->node().Add<T>();
  }

  static void Swipe(Vec2 from, Vec2 to) {
    // Frames run between press and move, and again before the lift, so the drag is seen in stages.
    InputFeed::FingerDown(0, from);
    test::RunFrames();
    InputFeed::FingerMove(0, to);
    test::Advance(1);
    InputFeed::FingerUp(0, to);
    test::RunFrames();
  }

  static void Tap(Vec2 at) {
    // Press and lift are both fed before a frame runs, unlike in `Swipe`.
    InputFeed::FingerDown(0, at);
    InputFeed::FingerUp(0, at);
    test::RunFrames(2);
  }

  static void Strike(Key key) {
    InputFeed::SetKey(key, true);
    InputFeed::SetKey(key, false);
    test::RunFrames();
  }

  static constexpr Rect kWholeScreen{0, 0, 1280, 720};

  Ref<Node> canvas = CreateNode("Canvas");
};

inline void PrintTo(const Rect& rect, std::ostream* out) {
  *out << rect.x << ", " << rect.y << ", " << rect.width << " by " << rect.height;
}

}  // namespace engine
