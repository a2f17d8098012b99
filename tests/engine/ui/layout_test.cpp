/*
 * Checks where widgets end up: anchors under a resized screen or a new parent, columns, rows and
 * grids, and the breaking and tagging of text. Most layout tests read a position or rectangle
 * straight after a change, without running a frame, so layout has to be up to date whenever it is
 * asked for.
 */
#include "engine/ui/layout.h"

#include "engine/core/screen.h"
#include "engine/render/graphics.h"
#include "engine/ui/ui_fixture.h"

namespace engine {
namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, AWidgetKeepsToItsCornerAsSoonAsTheScreenIsResized) {
  const auto widget = AddWidget(AddWidget(canvas, "Page")->node(), "Corner");
  widget->Place({1, 1}, {-10, -20}, {100, 50});
  EXPECT_EQ(widget->node().Position(), Vec3(1270, 700, 0));
  Screen::width = 3360;
  Screen::height = 1440;
  // Twice the height doubles the scale. The corner lies at 3360 - 20 and 1440 - 40, and the size
  // of 200 by 100 reaches back from there to (3140, 1300).
  EXPECT_EQ(widget->ScreenRect(), (Rect{3140, 1300, 200, 100}));
  EXPECT_EQ(widget->ScreenToLocal({3140, 1400}), Vec2(-100, 0));
}

TEST_F(LayoutTest, MovingTheNodeMovesTheAnchoredPositionEvenAcrossAResize) {
  const auto widget = Box(canvas, "Box", {10, 10, 100, 100});
  widget->node().SetPosition({200, 300, 0});
  Screen::width = 1680;
  EXPECT_EQ(widget->AnchoredPosition(), Vec2(200, 300));
  EXPECT_EQ(widget->node().Position(), Vec3(200, 300, 0));
}

TEST_F(LayoutTest, ACopyOfATemplateTakesItsAnchorsFromItsNewParent) {
  const auto row = CreateSceneTemplate("Row");
  row->Add<Widget>()->Place({0, 1}, {5, -5}, {50, 20});
  const auto list = Box(canvas, "List", {100, 100, 300, 200});
  EXPECT_EQ(Instantiate(row, list->node())->Position(), Vec3(105, 295, 0));

  const auto late = Instantiate(row);
  // Passing false keeps the anchored placement instead of the world pose, so the result matches a
  // copy made under the list: its top left corner (100, 300) moved by (5, -5).
  late->SetParent(list->node(), false);
  EXPECT_EQ(late->Position(), Vec3(105, 295, 0));
}

TEST_F(LayoutTest, AColumnFitsItsActiveChildrenAndARowSharesWhatIsLeft) {
  const auto column = Box(canvas, "Column", {0, 0, 300, 0});
  const auto layout = column->node().Add<LineLayout>(LineLayout::Direction::kColumn, 10);
  layout->padding = Padding::All(20);
  layout->fitsHeight = true;
  const auto top = Box(column->node(), "Top", {0, 0, 100, 40});
  Box(column->node(), "Off", {0, 0, 100, 500})->node().SetActive(false);
  const auto row = AddWidget(column->node(), "Row");
  row->node().Add<LineLayout>(LineLayout::Direction::kRow, 5)->fitsHeight = true;
  Box(row->node(), "Fixed", {0, 0, 55, 30});
  const auto rest = AddWidget(row->node(), "Rest");

  // The padding leaves a row of 260. Less 55 for "Fixed" and 5 for the gap, 200 remain, from x =
  // 20 + 55 + 5.
  EXPECT_EQ(rest->ScreenRect(), (Rect{80, 20, 200, 30}));
  EXPECT_EQ(top->ScreenRect(), (Rect{100, 60, 100, 40}));
  // 20 + 30 + 10 + 40 + 20; the inactive child of 500 is not counted.
  EXPECT_EQ(column->Size(), Vec2(300, 120));
}

TEST_F(LayoutTest, AGridWrapsAtItsWidth) {
  const auto grid = Box(canvas, "Grid", {0, 0, 230, 0});
  grid->node().Add<GridLayout>(Vec2(100, 50), 10)->fitsHeight = true;
  Ref<Widget> last;
  for (int cell = 0; cell < 3; ++cell) last = AddWidget(grid->node(), "Cell");
  // Two cells and a gap take 210 of 230, and a third would not fit. The 20 left over are halved,
  // so the lower row starts at x = 10.
  EXPECT_EQ(last->ScreenRect(), (Rect{10, 0, 100, 50}));
}

TEST(TextLayoutTest, LinesBreakAtSpacesAndBetweenChineseCharacters) {
  const auto lines = [](std::string_view text, float width) {
    return RoundToInt(SetText(text, {.wrapWidth = width}).size.y / LineHeight(Typeface::kBody));
  };
  EXPECT_EQ(lines("one two\nthree", kInfinity), 2);
  EXPECT_EQ(lines("alpha beta gamma", 4), 3);
  EXPECT_EQ(lines("退出游戏吗", 2), 3);
  // No letter fits the width, yet each line still takes one, so that the breaking comes to an end.
  EXPECT_EQ(lines("mmm", 0.1f), 3);
  // Index 0 is the glyph that fonts keep for missing characters.
  EXPECT_NE(FindGlyph(Typeface::kHeading, U'退').index, 0u);
}

TEST(TextLayoutTest, OnlyTagsThatAreUnderstoodDisappear) {
  EXPECT_EQ(WithoutTags("<color=yellow>a</color> <b>b</b> 1<2 <color=#zz>"), "a b 1<2 <color=#zz>");
  const TextBlock block = SetText("<color=#ff0000>a</color>b", {});
  EXPECT_EQ(block.glyphs[0].color, Color::Hex(0xff0000));
  EXPECT_EQ(block.glyphs[1].color, std::nullopt);
  const TextBlock quoted = SetText("<color='#F0C200FF'>a</color><color=\"red\">b</color>", {});
  EXPECT_EQ(quoted.glyphs[0].color, Color::Hex(0xF0C200));
  EXPECT_TRUE(quoted.glyphs[1].color.has_value());
  // A quote that is not closed makes the tag unreadable, so it stays in the text.
  EXPECT_EQ(WithoutTags("<color='#F0C200FF'>a</color> <color='red>b"), "a <color='red>b");
}

TEST(TextLayoutTest, AMissingFontNamesItsPackage) {
  try {
    LoadFonts("/nowhere");
    FAIL();
  } catch (const StartupError& error) {
    EXPECT_NE(std::string(error.what()).find("fonts-inter"), std::string::npos);
  }
}

}  // namespace
}  // namespace engine
