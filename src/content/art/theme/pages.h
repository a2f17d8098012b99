#pragma once

#include "content/art/theme/piece.h"

/// Screens. Each fills its parent and catches pointers, so that it covers the controls under it and
/// frees the mouse. The result is the node to show and hide.
namespace ui {

/// Draws nothing of its own: for a main menu or a splash screen.
Piece<Node> Screen(Parent parent, std::string name);

/// A title bar over a free area within the page margins. `dim` darkens what is behind it.
Piece<Node> Page(Parent parent, std::string name, std::string title, float dim = 0.45f);
/// The row at the right end of a page's title bar.
Ref<Node> TitleBar(Parent page);

/// A titled column on a panel, in the middle of a dimmed screen. An empty title takes no room.
Piece<Node> Dialog(Parent parent, std::string name, std::string title, float width = 480);

/// Of a page or a dialog.
Ref<engine::Text> TitleOf(Parent page);

/// The arrow before a page's title, or the cross in a dialog's corner. Escape presses it.
Piece<engine::Button> BackButton(Parent page, std::string name);
Piece<engine::Button> BackButton(Parent page, std::string name, auto first, auto... action) {
  return BackButton(page, std::move(name)).OnClick(first, action...);
}

/// A short message that fades by itself, low on the screen and over everything.
void Toast(std::string text, float seconds = 2.5f);

}  // namespace ui
