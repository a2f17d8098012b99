/*
 * Plays taps, swipes, mouse moves and keys into the UI and checks which widget answers and in what
 * order. Buttons and handlers append to one log in the fixture, and TakeLog empties it between
 * steps. Input is taken up when frames run, so input fed directly through InputFeed needs
 * RunFrames before its effect can be checked.
 */
#include "engine/ui/gui.h"
#include "engine/ui/ui_fixture.h"

namespace engine {
namespace {

using test::RunFrames;

class PointerTest : public UiTest {
 protected:
  /// A button that writes what happens to it into `log`.
  Ref<Button> Logged(Ref<Node> parent, std::string name, Rect area) {
    const auto button = Make<Button>(parent, name, area);
    // Copies the name, since the callbacks outlive this call, but reaches the log through the
    // fixture.
    button->onPress.Add([=, this] { log += name + " down, "; });
    button->onRelease.Add([=, this] { log += name + " up, "; });
    button->onClick.Add([=, this] { log += name + " click, "; });
    return button;
  }

  std::string TakeLog() { return std::exchange(log, {}); }

  std::string log;
};

TEST_F(PointerTest, AButtonThatIsCoveredLockedMaskedOrFlattenedCannotBeTapped) {
  const std::function<void(Ref<Node>, Ref<Button>)> obstacles[] = {
      [&](auto page, auto) { Box(page, "Cover", kWholeScreen); },
      [](auto, auto button) { button->interactable = false; },
      [](Ref<Node> page, auto) { page->Add<CanvasGroup>()->interactable = false; },
      [](Ref<Node> page, auto) { page->Add<Mask>(); },
      [](auto page, auto) { page->SetLocalScale(0); },
  };
  for (const auto& obstruct : obstacles) {
    const Ref<Node> page = Box(canvas, "Page", {0, 0, 50, 50})->node();
    const auto button = Logged(page, "A", {100, 100, 100, 100});
    button->node().Add<KeyBinding>(Key::kG);
    // Proves that the button works before the obstacle is set up; otherwise the empty log below
    // could have another cause.
    Tap({150, 150});
    EXPECT_EQ(TakeLog(), "A down, A up, A click, ");
    EXPECT_EQ(PressableWidgets().size(), 1u);
    obstruct(page, button);
    Tap({150, 150});
    Strike(Key::kG);
    EXPECT_EQ(TakeLog(), "");
    EXPECT_TRUE(PressableWidgets().empty());
    // Takes this page out of the way, so that the next obstacle meets a button of its own.
    page->SetActive(false);
  }
}

TEST_F(PointerTest, AReleaseReachesAButtonThatHasBeenHidden) {
  const auto button = Logged(canvas, "A", {0, 0, 100, 100});
  button->onPress.Add([button] { button->node().SetActive(false); });
  Tap({50, 50});
  // The button that got the press also gets the release, but no click, as it is hidden by then.
  EXPECT_EQ(TakeLog(), "A down, A up, ");
}

TEST_F(PointerTest, AHigherCanvasIsAskedFirst) {
  const auto front = CreateNode("Front");
  front->Add<Canvas>(1);
  Box(front, "Top", kWholeScreen);
  const auto later = CreateNode("Later");
  // Made later but without an order, so it would win if age alone decided.
  later->Add<Canvas>();
  Box(later, "Under", kWholeScreen);
  ASSERT_EQ(RaycastUi({5, 5}).Count(), 2);
  EXPECT_EQ(RaycastUi({5, 5})[0]->Name(), "Top");
}

TEST_F(PointerTest, AListScrollsUnderItsButtonsAndStopsAtItsEnd) {
  const auto list = Make<ScrollView>(canvas, "List", {0, 0, 200, 200});
  list->content = AddWidget(list->node(), "Content");
  list->content->Place({0, 1}, {0, 0}, {200, 400});
  Logged(list->content->node(), "Row", {0, 0, 200, 400});
  Swipe({100, 50}, {100, 150});
  EXPECT_EQ(TakeLog(), "Row down, Row up, ");
  // The content is 200 taller than the list. Dragging it by 100 covers half of that, and the row
  // gets no click because the press became a scroll.
  EXPECT_NEAR(list->Position().y, 0.5f, 1e-3f);

  InputFeed::MoveMouse({100, 100}, {});
  InputFeed::Scroll(-50);
  RunFrames();
  // Scrolling far past the end stops at 400 - 200. Content shorter than the list then goes back to
  // 0.
  EXPECT_NEAR(list->content->AnchoredPosition().y, 200, 0.01f);
  list->content->SetSizeDelta({200, 100});
  RunFrames();
  EXPECT_NEAR(list->content->AnchoredPosition().y, 0, 0.01f);
}

struct Dragger : PointerHandler {
  bool TakesDrags() const override { return true; }
  void OnDrag(const PointerEvent& event) override { moved += event.delta; }
  void OnEndDrag(const PointerEvent&) override { *log += "end, "; }
  // The event names what was dropped, while the handler called is that of the target.
  void OnDrop(const PointerEvent& event) override {
    *log += "drop " + event.dragged->Name() + ", ";
  }

  std::string* log = nullptr;
  Vec2 moved;
};

TEST_F(PointerTest, ADropPassesAButtonToReachItsSlotBeforeTheDragEnds) {
  Make<Dragger>(canvas, "Item", {0, 0, 100, 100})->log = &log;
  const auto slot = Make<Dragger>(canvas, "Slot", {200, 0, 100, 100});
  slot->log = &log;
  Logged(slot->node(), "Use", {0, 0, 100, 100});
  Swipe({50, 50}, {250, 50});
  // The button "Use" is hit first but does not take drops, so the search goes on to its parent,
  // the slot.
  EXPECT_EQ(TakeLog(), "drop Item, end, ");
}

TEST_F(PointerTest, ALookAreaCapturesTheMouseUntilAPageCoversIt) {
  const auto pad = Make<Dragger>(canvas, "Look", kWholeScreen);
  pad->log = &log;
  pad->node().Add<LookArea>()->sensitivity = 2;
  Logged(canvas, "Fire", {1100, 50, 100, 100})->node().Add<KeyBinding>(Key::kMouseLeft);
  RunFrames();
  EXPECT_TRUE(InputFeed::WantsMouseCaptured());
  InputFeed::SetKey(Key::kMouseLeft, true);
  InputFeed::MoveMouse({}, {10, 0});
  RunFrames(3);
  // A key clicks at the press, not at the release as a finger does.
  EXPECT_EQ(TakeLog(), "Fire down, Fire click, ");
  EXPECT_EQ(Input::Touches().Count(), 1);
  // 10 times the sensitivity of 2. Three frames have run, so the movement is counted once and not
  // again in the later ones.
  EXPECT_EQ(pad->moved, Vec2(20, 0));

  Box(canvas, "Page", kWholeScreen);
  InputFeed::SetKey(Key::kMouseLeft, false);
  RunFrames(3);
  // The page covers the button while the key is held, yet the button still gets its release, so it
  // cannot stay pressed. The drag ends as well and the mouse is let go.
  EXPECT_EQ(TakeLog(), "Fire up, end, ");
  EXPECT_FALSE(InputFeed::WantsMouseCaptured());
  EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(PointerTest, EscapeGoesToTheTopmostWidgetOnlyAndTakesTheBackKey) {
  Logged(canvas, "Pause", {0, 0, 100, 100})->node().Add<KeyBinding>(Key::kEscape);
  const auto resume = Logged(canvas, "Resume", {200, 0, 100, 100});
  resume->node().Add<KeyBinding>(Key::kReturn);
  resume->node().Add<KeyBinding>(Key::kEscape);
  resume->onClick.Add([resume] { resume->node().SetActive(false); });
  Strike(Key::kEscape);
  // The button has used up the key, so nothing is left for a game that asks for "back".
  EXPECT_FALSE(Input::TakeBack());
  RunFrames();
  // "Pause" is silent even though "Resume" hides itself during the click: one press goes to one
  // widget.
  EXPECT_EQ(TakeLog(), "Resume down, Resume click, Resume up, ");
}

TEST_F(PointerTest, OneToggleOfAGroupStaysOn) {
  const auto first = Make<Toggle>(canvas, "First", {0, 0, 100, 100});
  const auto second = Make<Toggle>(canvas, "Second", {100, 0, 100, 100});
  first->group = second->group = canvas->Add<ToggleGroup>();
  first->SetOn(true);
  Tap({150, 50});
  // The second tap on the toggle that is on must not switch it off, or the group would have none.
  Tap({150, 50});
  EXPECT_FALSE(first->IsOn());
  EXPECT_TRUE(second->IsOn());
}

TEST_F(PointerTest, ASliderFollowsTheFingerInWholeSteps) {
  const auto slider = Make<Slider>(canvas, "Slider", {100, 0, 200, 40});
  slider->fill = AddWidget(slider->node(), "Fill");
  slider->max = 10;
  slider->wholeNumbers = true;
  std::vector<float> values;
  slider->onChanged.Add([&](float value) { values.push_back(value); });
  Swipe({163, 20}, {900, 300});
  slider->SetValue(5);
  // 63 of 200 pixels make 3.15, rounded to 3. The end lies far outside the slider and is held at
  // 10, and setting the value from code is reported too.
  EXPECT_EQ(values, (std::vector<float>{3, 10, 5}));
  EXPECT_EQ(slider->fill->ScreenRect(), (Rect{100, 0, 100, 40}));
}

TEST_F(PointerTest, ATextFieldKeepsTheKeysFromTheGameWhileItHasTheFocus) {
  const auto field = Make<TextField>(canvas, "Name", {0, 0, 200, 40});
  field->maxLength = 3;
  field->onSubmit.Add([this](std::string text) { log += text; });
  Logged(canvas, "Grenade", {500, 0, 100, 100})->node().Add<KeyBinding>(Key::kG);
  Tap({10, 10});
  // The limit counts characters, not bytes, so "a好好" remains.
  InputFeed::Type("a好好好");
  Strike(Key::kG);
  EXPECT_FALSE(Input::WasPressed(Key::kG));
  Strike(Key::kLeft);
  // With the cursor moved one to the left, this removes the first of the two equal characters, and
  // the "b" takes its place.
  Strike(Key::kBackspace);
  InputFeed::Type("b");
  Strike(Key::kReturn);
  // Return has submitted the text and given up the focus, so the same key now reaches the button.
  Strike(Key::kG);
  EXPECT_EQ(TakeLog(), "ab好Grenade down, Grenade click, ");
}

struct Shop : Component {
  void OnGui() override { purchases += Gui::Button({0, 620, 100, 100}, "Buy"); }

  int purchases = 0;
};

TEST_F(PointerTest, AGuiButtonIsClickedOnceAndCoversTheCanvas) {
  Logged(canvas, "Under", {0, 0, 100, 100});
  const auto shop = canvas->Add<Shop>();
  RunFrames();
  // The canvas button is covered and therefore not listed; the one entry is the button drawn by
  // OnGui.
  ASSERT_EQ(PressableWidgets().size(), 1u);
  Tap(PressableWidgets()[0].screenRect.Centre());
  RunFrames(3);
  // Three more frames call OnGui again, but the click is reported a single time.
  EXPECT_EQ(shop->purchases, 1);
  EXPECT_EQ(TakeLog(), "");
}

}  // namespace
}  // namespace engine
