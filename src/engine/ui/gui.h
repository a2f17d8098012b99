#pragma once

#include <string>
#include <string_view>

#include "engine/core/geometry.h"
#include "engine/render/font_layout.h"
#include "engine/render/texture.h"

namespace engine {

struct GuiStyle {
  float size = 16;  ///< Pixels.
  Color color = kWhite;
  Typeface typeface = Typeface::kBody;
  Align horizontal = Align::kStart;
  Align vertical = Align::kStart;  ///< The start is the top.
  bool readsTags = true;
};

/// The immediate-mode GUI, for `OnGui` hooks: a call shows its thing for this frame, over all
/// canvases. Its rectangles are in pixels **from the screen's top left corner**.
class Gui {
 public:
  /// For the calls that follow in this frame: greater depths lie behind. It starts at 0.
  static void SetDepth(int depth);

  /// Wraps at the rectangle's width.
  static void Label(const Rect& area, std::string_view text, const GuiStyle& style = {});
  /// From the screen's top left corner, at any length.
  static void Label(std::string_view text, const GuiStyle& style = {});
  static void Box(const Rect& area, std::string_view title = {});
  /// Stretched over the rectangle. Without a texture it is plain `tint`.
  static void Picture(const Rect& area, TexturePtr texture, Color tint = kWhite);

  /// True in the frame in which it was clicked.
  static bool Button(const Rect& area, std::string_view label, TexturePtr picture = nullptr);

  /// Edits `text`, and has the keyboard for as long as it is shown: `Input` sees no keys meanwhile.
  enum class Edit { kTyping, kSubmitted, kCanceled };
  static Edit TextField(const Rect& area, std::string& text, int maxLength = 200);
};

}  // namespace engine
