#pragma once

#include "content/art/theme/icons.h"
#include "content/art/theme/piece.h"

/// What is shown over the world in play.
namespace ui {

/// Fills its parent, and captures a desktop's mouse while it shows. Add it before the controls.
Piece<engine::LookArea> LookArea(Parent parent, std::string name = "LookArea",
                                 float sensitivity = 1);

/// Round, translucent and silent. Tap: `OnClick`. Hold: `OnPress` and `OnRelease`. Give it its key
/// with `WithKey`.
Piece<engine::Button> HudButton(Parent parent, std::string name, Icon icon, float diameter = 72);
/// A small number on a HUD button's or a slot's left shoulder: the right one holds the key.
Piece<engine::Text> CountBadge(Parent parent, std::string name, std::string text = "0");

struct StickParts {
  Piece<engine::Image> base;  ///< Catches pointers: the handler goes on its node.
  Piece<engine::Image> knob;  ///< Rests at the anchored position (0, 0).
};

/// The look of a thumb stick, `inset` from the parent's lower left corner whatever its pivot.
/// On a desktop it shows the four keys that stand in for it.
StickParts Stick(Parent parent, std::string name, Vec2 pivot = kCentre, Vec2 inset = {56, 56},
                 float diameter = 176);

/// For bars and rings the name and the result are the fill's: call `SetFillAmount` on it.
Piece<engine::Image> Bar(Parent parent, std::string name, Color color = kAccent);
Piece<engine::Image> Ring(Parent parent, std::string name, float diameter = 64,
                          Color color = kAccent, float thickness = 6);

struct SlotParts {
  Piece<engine::Image> frame;  ///< Catches pointers: handlers go on its node.
  Ref<engine::Image> icon;     ///< Keeps its aspect. Its node is off until there is a picture.
  Ref<engine::Text> count;
  Ref<engine::Text> name;
};

/// A square of an inventory.
SlotParts Slot(Parent parent, std::string name, float size = 80);

enum class Reticle { kCross, kDot, kCircle, kHitMarker };

/// White with a dark edge, 64 units square.
engine::SpritePtr ReticleSprite(Reticle reticle);
/// At the parent's centre.
Piece<engine::Image> Crosshair(Parent parent, std::string name, Reticle reticle = Reticle::kCross);

/// An arc that points up from its parent's centre: turn its node towards where a hit came from.
Piece<engine::Image> DamageArc(Parent parent, std::string name);

}  // namespace ui
