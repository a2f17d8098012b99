#pragma once

#include <memory>
#include <string>

#include "engine/core/transient.h"
#include "engine/render/font_layout.h"
#include "engine/render/texture.h"
#include "engine/ui/widget.h"

namespace engine {

class Brush;

/// Something drawn in its node's widget.
class Graphic : public Component {
 public:
  Color color = kWhite;
  bool catchesPointers = false;  ///< Whether pointers and UI ray casts stop here.

  /// `shown` is `color` after its groups and its control have had their say.
  virtual void Draw(Brush& brush, const Rect& rect, Color shown) const = 0;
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
  float cornerRadius = 0;  ///< Units; `kInfinity` makes a pill or a disc.
  float outline = 0;       ///< Without a sprite: draws only a line this wide, inside the edge.
  float softness = 0;      ///< Without a sprite: the units over which the edge fades inwards.
  /// Towards the side that `fadeDirection` points at, the colour is multiplied by `fadeTint`.
  Vec2 fadeDirection;
  Color fadeTint = kWhite.WithAlpha(0);

  float FillAmount() const;
  /// Kept within 0..1.
  void SetFillAmount(float amount);
  /// Gives the widget the sprite's own size.
  void SetNativeSize();

  void Draw(Brush& brush, const Rect& rect, Color shown) const override;

 private:
  float fillAmount_ = 1;
};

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
  float tracking = 0;     ///< Ems added between letters.
  bool capitals = false;  ///< Shows it in upper case.
  bool isKeyCap = false;  ///< Names a key, and so is no part of what the screen says.
  int caret = -1;         ///< A text field's: the character before which a bar is drawn.

  /// The units that the text needs; at the widget's width when it wraps.
  Vec2 PreferredSize() const;
  Vec2 PreferredSize(float width) const;

  void Draw(Brush& brush, const Rect& rect, Color shown) const override;

 private:
  struct Setting {
    std::string text;
    TextFormat format;
    bool capitals = false;
    TextBlock block;
  };

  /// The text in lines for that width and size, kept until something about it changes.
  const TextBlock& Block(float width, float fontSize) const;
  float FittingSize(Vec2 room) const;

  mutable Transient<std::vector<Setting>> settings_;
};

}  // namespace engine
