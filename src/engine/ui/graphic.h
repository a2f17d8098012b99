#pragma once

#include <memory>
#include <string>

#include "engine/render/texture.h"
#include "engine/ui/widget.h"

namespace engine {

/// Something drawn in its node's widget.
class Graphic : public Component {
 public:
  Color color = kWhite;
  bool catchesPointers = false;  ///< Whether pointers and UI ray casts stop here.
};

struct Sprite {
  TexturePtr texture;
  Rect uv{0, 0, 1, 1};
  float border = 0;  ///< Pixels at each edge that keep their size when it is stretched.
  float pixelsPerUnit = 1;
};

using SpritePtr = std::shared_ptr<const Sprite>;

inline SpritePtr Share(Sprite sprite) { return std::make_shared<const Sprite>(std::move(sprite)); }

/// A sprite, or a plain rectangle without one.
class Image : public Graphic {
 public:
  enum class Fill { kNone, kFromLeft, kFromRight, kFromBottom, kFromTop, kClockwise };

  explicit Image(SpritePtr sprite = nullptr, Color color = kWhite);

  SpritePtr sprite;
  Fill fill = Fill::kNone;
  bool preserveAspect = false;

  float FillAmount() const;
  /// Kept within 0..1.
  void SetFillAmount(float amount);
  /// Gives the widget the sprite's own size.
  void SetNativeSize();
};

enum class Typeface { kBody, kBold, kHeading, kIcons };
enum class Align { kStart, kCentre, kEnd };

/// UTF-8 text, with `<color=#rrggbb>`, `<color=red>` and `<b>` tags.
class Text : public Graphic {
 public:
  explicit Text(std::string text = {}, float size = 20);

  std::string text;
  float size;
  Typeface typeface = Typeface::kBody;
  Align horizontal = Align::kCentre;
  Align vertical = Align::kCentre;  ///< The start is the top.
  bool wraps = false;
  bool shrinksToFit = true;
  bool readsTags = true;
  Color shadow = kClear;

  /// The units that the text needs; at the widget's width when it wraps.
  Vec2 PreferredSize() const;
};

}  // namespace engine
