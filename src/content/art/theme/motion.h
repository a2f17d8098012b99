#pragma once

#include "content/art/theme/piece.h"
#include "engine/animation/animator.h"

/// Movement for pages and labels. All of it goes on while the game is paused.
namespace ui {

/// Slides a page that fills its parent in from an edge whenever it is switched on. The trigger
/// "Setout" slides it away and hides it, and "Setin" brings it back.
Ref<engine::Animator> Slide(Parent page, Vec2 edge = kRight);

/// Fades it in, with a small swell, whenever it is switched on. Dialogs do so by themselves.
void PopIn(Parent thing);
/// Keeps it breathing, to draw the eye.
void Pulse(Parent thing);
/// A turning arc, for a wait of unknown length.
Piece<Node> Spinner(Parent parent, std::string name = "Spinner", float diameter = 48);

}  // namespace ui
