#pragma once

#include <optional>
#include <vector>

#include "engine/ui/gui.h"

namespace engine {

class Batch2D;

/// What the GUI hooks asked for in the last frame that ran. Internal to the widget library.
struct GuiFrame {
  enum class Kind { kLabel, kBox, kPicture, kButton, kTextField };

  struct Item {
    Kind kind;
    Rect area;  ///< Pixels, Y up.
    std::string text;
    GuiStyle style;
    TexturePtr texture;
    int depth = 0;
  };

  void Begin();
  void Add(Item item);
  void Paint(Batch2D& batch) const;
  /// The area of the topmost button there.
  std::optional<Rect> ButtonAt(Vec2 screen) const;

  std::vector<Item> items;  ///< From the back to the front.
  int depth = 0;
  std::optional<Rect> clicked;
  bool hasTextField = false;
  bool hadTextField = false;
  int caret = 0;
};

}  // namespace engine
