/*
 * Builds menus and HUD parts with the theme's functions, runs frames so that they are laid out,
 * and checks what a player would see, press and hear. Input goes in through InputFeed and takes
 * effect in the frames that follow. Taps find their widget by name among the pressable ones, at
 * its place on the screen. The counters in the fixture record the callbacks that buttons fire.
 */
#include "content/art/theme/theme.h"

#include "engine/audio/audio_device.h"
#include "engine/core/screen.h"
#include "engine/input/input_feed.h"
#include "engine/ui/widget_query.h"
#include "support/frames.h"

namespace ui {
namespace {

class ThemeTest : public testing::Test {
 protected:
  // The screen size is static and outlives a test, so it is put back here even when an assertion
  // has ended the test early.
  ~ThemeTest() override {
    engine::Screen::width = 1280;
    engine::Screen::height = 720;
  }

  static void Tap(const std::string& name) {
    for (const engine::PressableWidget& widget : engine::PressableWidgets()) {
      if (widget.name != name) continue;
      const Vec2 at = widget.screenRect.Centre();
      // Down and up both come before the next frame, so a press this short has to count. Only the
      // first widget of that name is tapped.
      engine::InputFeed::FingerDown(0, at);
      engine::InputFeed::FingerUp(0, at);
      test::RunFrames(2);
      return;
    }
    ADD_FAILURE() << name << " cannot be pressed";
  }

  Ref<Node> canvas = Canvas();
  int backs = 0;
  int plays = 0;
};

TEST_F(ThemeTest, APageGoesBackOnATapAndOnEscape) {
  auto page = Page(canvas, "Settingspage", "Settings");
  BackButton(page, "ShowMenunow", [this] { ++backs; });
  test::RunFrames(2);
  EXPECT_EQ(TitleOf(page)->text, "Settings");
  Tap("ShowMenunow");
  engine::InputFeed::SetKey(Key::kEscape, true);
  engine::InputFeed::SetKey(Key::kEscape, false);
  test::RunFrames(2);
  // One for the tap and one for the Escape key.
  EXPECT_EQ(backs, 2);
}

TEST_F(ThemeTest, ExactlyOneTabIsOnAndItIsTheFirstAtFirst) {
  auto tabs = Tabs(canvas, "Modes");
  const auto solo = Tab(tabs, "Solo", "Solo");
  const auto team = Tab(tabs, "Team", "Team");
  test::RunFrames(2);
  EXPECT_TRUE(solo->IsOn());
  EXPECT_FALSE(team->IsOn());
  Tap("Team");
  EXPECT_FALSE(solo->IsOn());
  EXPECT_TRUE(team->IsOn());
  // A second tap on the tab that is on must not turn it off, or no tab would be left on.
  Tap("Team");
  EXPECT_TRUE(team->IsOn());
}

TEST_F(ThemeTest, ASwitchOrTabClicksWhenATapTurnsIt) {
  ASSERT_TRUE(engine::OpenLoopbackAudioDevice());
  auto tabs = Tabs(canvas, "Modes");
  Tab(tabs, "Solo", "Solo");
  Tab(tabs, "Team", "Team");
  Toggle(canvas, "Invert").At(kBottom);
  test::RunFrames(2);
  // Mixes away what is already sounding, so that the first tap is judged by its own sound.
  engine::MixLoopback(0.2f);
  const auto heard = [](const std::string& name) {
    Tap(name);
    // The peak of the next 0.15 s decides; a level up to 0.01 counts as silence.
    float peak = 0;
    for (float sample : engine::MixLoopback(0.15f)) peak = std::max(peak, std::abs(sample));
    return peak > 0.01f;
  };
  EXPECT_TRUE(heard("Team"));
  EXPECT_FALSE(heard("Team")) << "a tab that stays on";
  EXPECT_TRUE(heard("Invert"));
  EXPECT_TRUE(heard("Invert"));
}

TEST_F(ThemeTest, AHudButtonsCountLeavesItsKeyInSight) {
  const auto grenade = HudButton(canvas, "Throw", Icon::kGrenade, 56).At(kBottomRight, {300, 70});
  grenade.WithKey(Key::kG);
  const Ref<engine::Text> count = CountBadge(grenade, "Count", "2");
  test::RunFrames(2);
  const Ref<Node> cap = canvas->FindDescendant("KeyCap");
  ASSERT_TRUE(cap);
  const engine::Rect capRect = cap->Get<engine::Widget>()->ScreenRect();
  const engine::Rect countRect = count->node().Get<engine::Widget>()->ScreenRect();
  const engine::Rect shared = capRect.Intersection(countRect);
  // Rects that merely touch can share a sliver, so they collide only when both sides of the shared
  // part exceed 0.5: 20 by 0.3 passes, 20 by 2 fails.
  EXPECT_TRUE(shared.width <= 0.5f || shared.height <= 0.5f);
}

TEST_F(ThemeTest, NothingOverlapsOrIsCutOffFromFourThreeToTwentyOneNine) {
  auto page = Page(canvas, "Shop", "Armoury");
  BackButton(page, "Back");
  CoinChip(TitleBar(page), "Coins", "12,450");
  auto card = Card(page, "Controls").Width(520).At(kLeft);
  Slider(Setting(card, "Sensitivity"), "Sensitivity", 0, 10, true);
  Toggle(Setting(card, "Invert look"), "Invert");
  TextField(Setting(card, "Name"), "Name", "Your name").Width(240);
  auto buttons = Column(page, "Buttons").Width(420).At(kRight);
  PrimaryButton(buttons, "Play", "Play", Icon::kPlay, [this] { ++plays; });
  Button(buttons, "Store", "Store", Icon::kStore);
  auto icons = Row(buttons, "Icons", kGap);
  for (int i = 0; i < 5; ++i) IconButton(icons, "Icon", Icon::kSettings);
  HudButton(canvas, "Fire", Icon::kAim).At(kBottomRight, {40, 40});
  Stick(canvas, "Move");
  for (const glm::ivec2& size :
       {glm::ivec2(1024, 768), glm::ivec2(1280, 720), glm::ivec2(2520, 1080)}) {
    engine::Screen::width = size.x;
    engine::Screen::height = size.y;
    test::RunFrames(2);
    const std::vector<engine::PressableWidget> widgets = engine::PressableWidgets();
    // Keeps the loops below from passing on a nearly empty list.
    ASSERT_GE(widgets.size(), 11u);
    const engine::Rect screen{0, 0, float(size.x), float(size.y)};
    for (std::size_t i = 0; i < widgets.size(); ++i) {
      const engine::Rect rect = widgets[i].screenRect;
      SCOPED_TRACE(widgets[i].name + " at " + std::to_string(size.x));
      // Cutting a rect to the screen leaves it unchanged only if it lies wholly inside.
      EXPECT_EQ(screen.Intersection(rect), rect);
      for (std::size_t j = i + 1; j < widgets.size(); ++j) {
        const engine::Rect shared = rect.Intersection(widgets[j].screenRect);
        EXPECT_TRUE(shared.width <= 0.5f || shared.height <= 0.5f) << widgets[j].name;
      }
      // Thumb-sized: at least 44 units of the canvas, which fits 1280 by 720 into the screen.
      const float scale = std::min(size.x / 1280.0f, size.y / 720.0f);
      // At 1024 by 768 the scale is 0.8 and the least side 34.2; at 2520 by 1080 it is 1.5 and 65.
      EXPECT_GE(std::min(rect.width, rect.height), 44 * scale - 1);
    }
  }
  Tap("Play");
  EXPECT_EQ(plays, 1);
}

TEST_F(ThemeTest, ASlidingPageComesInAndGoesAwayOnItsTriggers) {
  auto page = Page(canvas, "Mission", "Mission");
  const Ref<engine::Animator> slide = Slide(page, kRight);
  const auto widget = page.Widget();
  // The second round shows that the page can come in again after it has gone.
  for (int round = 0; round < 2; ++round) {
    // As a menu shows a page: switched on, and told to come in.
    page.Frame()->SetActive(true);
    slide->SetTrigger("Setin");
    test::RunFrames(2);
    EXPECT_GT(widget->AnchoredPosition().x, 100);
    test::Advance(0.5f);
    EXPECT_NEAR(widget->AnchoredPosition().x, 0, 1);
    slide->SetTrigger("Setout");
    float last = 0;
    for (int frame = 0; frame < 15 && page.Frame()->IsActiveSelf(); ++frame) {
      test::RunFrames();
      EXPECT_GE(widget->AnchoredPosition().x, last);  // Away, without turning back.
      last = widget->AnchoredPosition().x;
    }
    // The test never switches the page off; the slide has to do that once it is out.
    test::Advance(0.3f);
    EXPECT_FALSE(page.Frame()->IsActiveSelf());
  }
}

TEST_F(ThemeTest, AToastFadesAwayByItself) {
  Toast("Saved", 1);
  test::RunFrames(2);
  EXPECT_TRUE(engine::FindNode("Toast"));
  test::Advance(1.3f);
  EXPECT_FALSE(engine::FindNode("Toast"));
}

}  // namespace
}  // namespace ui
