/*
 * Hooks the widget library into the frame loop and draws it as an overlay. The first call of
 * Instance registers the work: routing pointers, beginning the immediate-mode GUI and, at the
 * frame's end, telling the input about typing. Drawing paints the entries of one display list in
 * order and the GUI after them, all into one shared batch.
 */
#include "engine/ui/ui_system.h"

#include "engine/core/immortal.h"
#include "engine/scene/frame_loop.h"
#include "engine/ui/brush.h"
#include "engine/ui/layout_pass.h"

namespace engine {
namespace {

constexpr float kLockedAlpha = 0.38f;
constexpr float kHoverLight = 0.14f;
constexpr float kPressedShade = 0.78f;
constexpr float kPressedSink = 1.5f;  ///< Units.

bool IsFaceOf(const Control& control, const Graphic& graphic) {
  // Without a face of its own choosing, a control is represented by the graphics on its own node.
  return control.face ? control.face == graphic : &control.node() == &graphic.node();
}

/// A dark face lights up when pressed, since it could hardly grow darker.
Color PressedColor(Color face) {
  // Grey 0.3 sums to 0.9 and is lit; grey 0.4 sums to 1.2 and is shaded.
  const bool isDark = face.r + face.g + face.b < 1;
  return isDark ? Lerp(face, kWhite, 2 * kHoverLight) : face.Shaded(kPressedShade);
}

Color ShownColor(const Shown& shown, const Graphic& graphic) {
  Color color = graphic.color;
  if (const Control* control = shown.control) {
    // A lock on the control or on its entry fades its graphics, face or not, and rules out the
    // hover and press colours.
    if (!control->interactable || !shown.interactable) {
      color.a *= kLockedAlpha;
    } else if (IsFaceOf(*control, graphic) && color.a > 0) {
      if (control->IsHovered()) color = Lerp(graphic.color, kWhite, kHoverLight);
      // Starts again from the graphic's own colour, so a press replaces the hover light instead of
      // adding to it.
      if (control->IsPressed()) color = PressedColor(graphic.color);
    }
  }
  return color.WithAlpha(color.a * shown.alpha);
}

void Paint(const Shown& shown, Batch2D& batch) {
  ForEachRunning<Graphic>(*shown.node, [&](const Graphic& graphic) {
    const Color color = ShownColor(shown, graphic);
    if (color.a <= 0 || !shown.IsInView()) return;
    Mat4 toScreen = shown.node->WorldMatrix();
    // Only the picture sinks, as the node's own matrix is left alone. At a scale of 2 the drop is
    // 3 pixels.
    if (shown.control && shown.control->IsPressed() && dynamic_cast<const Button*>(shown.control)) {
      toScreen[3].y -= kPressedSink * CanvasScale();
    }
    Brush brush(batch, toScreen, shown.clip, CanvasScale());
    graphic.Draw(brush, shown.rect, color);
  });
}

DrawStats DrawEverything() {
  Batch2D& batch = Immortal<Batch2D>();
  const DisplayList list;
  const auto fill = [&] {
    batch.Clear();
    for (const Shown& shown : list.Entries()) Paint(shown, batch);
    UiSystem::Instance().gui.Paint(batch);
  };
  fill();
  // An overflow means the atlas had no room for something in this fill, so it is emptied and the
  // batch built again from the same list. This happens once at most in a draw.
  if (batch.Atlas().HasOverflowed()) {
    batch.Atlas().Clear();
    fill();
  }
  return batch.Draw();
}

void JoinFrame(UiSystem& system) {
  InputRouting::Contacts();  // Input must have joined the frame before the pointers ask for it.
  FrameLoop::AddWork(Stage::kPointers, [&system] {
    if (system.pointers.isOn) system.pointers.Route();
  });
  FrameLoop::AddWork(Stage::kPresentation, [&system] { system.gui.Begin(); });
  FrameLoop::AddWork(Stage::kFrameEnd, [&system] { system.RefreshTyping(); });
  Graphics::AddRecordedOverlay(DrawEverything);
}

}  // namespace

UiSystem& UiSystem::Instance() {
  static UiSystem& system = []() -> UiSystem& {
    // Runs once, under the static's initialisation. JoinFrame is handed the system because calling
    // Instance from there would re-enter that initialisation.
    JoinFrame(Immortal<UiSystem>());
    return Immortal<UiSystem>();
  }();
  return system;
}

void UiSystem::RefreshTyping() const { InputRouting::SetTyping(focus || gui.hasTextField); }

}  // namespace engine
