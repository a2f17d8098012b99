#pragma once

#include "content/art/theme/piece.h"

/// Things that hold others. In a column, a child is as wide as the column unless it is given a
/// width; elsewhere things have their natural size, at their parent's centre, until placed.
namespace ui {

/// A new top-level canvas.
Ref<Node> Canvas(std::string name = "Canvas", int sortOrder = 0);

/// Fills its parent and draws nothing: for showing, hiding or scaling things together.
Piece<Node> Group(Parent parent, std::string name);

/// Lines and grids take the size of their content unless they are given one.
Piece<Node> Row(Parent parent, std::string name, float spacing = kWideGap);
Piece<Node> Column(Parent parent, std::string name, float spacing = kWideGap);
/// With 0 columns, as many as fit its width, which is then its parent's.
Piece<Node> Grid(Parent parent, std::string name, Vec2 cellSize, int columns = 0,
                 float spacing = kWideGap);
/// Empty room in a line; with no length, all that is left.
Piece<Node> Spacer(Parent parent, float length = 0);
Piece<Node> Divider(Parent parent);

/// A dark rounded surface on which things are placed freely. Give it a size.
Piece<Node> Panel(Parent parent, std::string name);
/// A panel that is a padded column, as tall as its content and 400 wide at first.
Piece<Node> Card(Parent parent, std::string name, float spacing = kWideGap);
/// A lighter row of a list, 56 high.
Piece<Node> ListRow(Parent parent, std::string name);
/// A translucent pill that is a row, for a HUD's counters.
Piece<Node> Chip(Parent parent, std::string name);

enum class Flow {
  kColumn,
  kRow,   ///< Scrolls sideways.
  kFree,  ///< Code places the rows from the content's top left corner, and sets its height.
};

/// A masked list that fills its parent. `list->content` holds what is added to it; for a scrolling
/// grid, add a `Grid`.
Piece<engine::ScrollView> ScrollList(Parent parent, std::string name, Flow flow = Flow::kColumn,
                                     float spacing = kGap);

}  // namespace ui
