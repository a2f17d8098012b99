#pragma once

#include "content/art/theme/icons.h"
#include "content/art/theme/piece.h"

/// Text. A label grows with its text until it is given a size; then the text shrinks to fit.
namespace ui {

/// In the heading face and in capitals, from the largest down.
Piece<engine::Text> Display(Parent parent, std::string name, std::string text = {});
Piece<engine::Text> Title(Parent parent, std::string name, std::string text = {});
Piece<engine::Text> Heading(Parent parent, std::string name, std::string text = {});

Piece<engine::Text> Label(Parent parent, std::string name, std::string text = {});
/// Bold and shadowed, to be read over the world.
Piece<engine::Text> HudLabel(Parent parent, std::string name, std::string text = {},
                             float size = 22);
/// Small, muted capitals.
Piece<engine::Text> Caption(Parent parent, std::string name, std::string text = {});
/// Wraps at its width, which is its parent's unless it is given one.
Piece<engine::Text> Paragraph(Parent parent, std::string name, std::string text = {});

Piece<engine::Text> Symbol(Parent parent, std::string name, Icon icon, float size = 28);

/// These are framed: the name and the result are the text's.
/// A small coloured tag, such as "NEW" or "Equipped".
Piece<engine::Text> Badge(Parent parent, std::string name, std::string text, Color color = kAccent);
/// An icon and a number on a chip.
Piece<engine::Text> Counter(Parent parent, std::string name, Icon icon, std::string text = "0");
Piece<engine::Text> CoinChip(Parent parent, std::string name, std::string text = "0");
/// A row with a muted caption at the left and the value at the right.
Piece<engine::Text> Readout(Parent parent, std::string name, std::string caption,
                            std::string text = {});

/// A key as it looks on the keyboard or the mouse.
Piece<Node> KeyCap(Parent parent, Key key);
/// Key caps followed by what they do. It is hidden on a touch screen.
Piece<Node> KeyHint(Parent parent, const List<Key>& keys, std::string text);

}  // namespace ui
