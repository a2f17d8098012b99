#pragma once

#include "content/art/theme/icons.h"
#include "content/art/theme/piece.h"

/// Buttons. After the label or the icon, each takes what `Action` takes.
namespace ui {

enum class Emphasis { kPrimary, kNormal, kQuiet, kDanger };

/// A row of an icon and a label, either of which may be empty; more can be added to it.
Piece<engine::Button> StyledButton(Parent parent, std::string name, std::string label, Icon icon,
                                   Emphasis emphasis);

/// Amber: the one thing that a page is for.
Piece<engine::Button> PrimaryButton(Parent parent, std::string name, std::string label,
                                    auto... action) {
  return StyledButton(parent, name, label, Icon::kNone, Emphasis::kPrimary).OnClick(action...);
}
Piece<engine::Button> PrimaryButton(Parent parent, std::string name, std::string label, Icon icon,
                                    auto... action) {
  return StyledButton(parent, name, label, icon, Emphasis::kPrimary).OnClick(action...);
}

Piece<engine::Button> Button(Parent parent, std::string name, std::string label, auto... action) {
  return StyledButton(parent, name, label, Icon::kNone, Emphasis::kNormal).OnClick(action...);
}
Piece<engine::Button> Button(Parent parent, std::string name, std::string label, Icon icon,
                             auto... action) {
  return StyledButton(parent, name, label, icon, Emphasis::kNormal).OnClick(action...);
}

/// Square.
Piece<engine::Button> IconButton(Parent parent, std::string name, Icon icon, auto... action) {
  return StyledButton(parent, name, {}, icon, Emphasis::kNormal).OnClick(action...);
}

/// A surface to press, on which pictures and labels are placed freely: a mission, a gun, a mode.
Piece<engine::Button> Tile(Parent parent, std::string name);
Piece<engine::Button> Tile(Parent parent, std::string name, auto first, auto... action) {
  return Tile(parent, std::move(name)).OnClick(first, action...);
}
/// An amber frame around its parent, to show on the chosen tile or slot.
Piece<Node> Highlight(Parent parent, std::string name = "Highlight");
/// A dark veil with a padlock, to show on a tile. Pointers go through it.
Piece<Node> LockVeil(Parent parent, std::string name = "Lock");

/// The label and the icon of a button, a toggle or a tab; none when it has none.
Ref<engine::Text> LabelOf(Parent control);

}  // namespace ui
