#pragma once

#include "content/art/theme/piece.h"

/// Controls that hold a value. Listen with `OnChanged`.
namespace ui {

/// A row with a label at the left, for a control to be added at the right.
Piece<Node> Setting(Parent parent, std::string label);

/// A switch, after its label if it has one.
Piece<engine::Toggle> Toggle(Parent parent, std::string name, std::string label = {},
                             bool on = false);

/// A row of tabs, of which exactly one is on: at first, the one added first.
Piece<Node> Tabs(Parent parent, std::string name);
Piece<engine::Toggle> Tab(Parent tabs, std::string name, std::string label);

Piece<engine::Slider> Slider(Parent parent, std::string name, float min = 0, float max = 1,
                             bool wholeNumbers = false);

Piece<engine::TextField> TextField(Parent parent, std::string name, std::string placeholder = {});

}  // namespace ui
