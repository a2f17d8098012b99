/*
 * Drives the loading bar through a real scene change and checks that full screen is forced only on
 * a first start. The fixture registers two scenes and builds the bar on a switched-off node in the
 * first. A test that wants a load writes the static Loadinganim::Levelname and only then activates
 * the node, because activation sets the bar going.
 */
#include "engine/core/screen.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/widget.h"
#include "offline/menu/loadinganim.h"
#include "offline/menu/start_scenes.h"
#include "support/frames.h"

namespace offline::menu {
namespace {

class LoadingBarTest : public testing::Test {
 protected:
  LoadingBarTest() {
    // Ten slices of preparation, so that the load is seen on its way.
    engine::SetSceneList({{"Menu", [this] { AddBar(); }},
                          {"Ingame1", [] {}, std::vector<std::function<void()>>(10, [] {})}});
    engine::LoadScene("Menu");
    test::RunFrames();
  }

  void AddBar() {
    screen = engine::CreateNode("Loadingset");
    screen->Add<engine::Canvas>();
    // Off before the component is added, so the bar cannot start while its slider and label are
    // still unset.
    screen->SetActive(false);
    bar = screen->Add<Loadinganim>();
    bar->_ProgressBarSlider = engine::AddWidget(screen, "Bar")->node().Add<engine::Image>();
    bar->_Loadingnumbertext = engine::AddWidget(screen, "Number")->node().Add<engine::Text>();
  }

  Ref<Node> screen;
  Ref<Loadinganim> bar;
};

TEST_F(LoadingBarTest, WithNoSceneNamedItShowsNothingAndLoadsNothing) {
  screen->SetActive(true);
  test::RunFrames(20);
  EXPECT_FLOAT_EQ(bar->_ProgressBarSlider->FillAmount(), 0);
  EXPECT_FALSE(engine::IsSceneLoading());
  EXPECT_EQ(engine::CurrentSceneName(), "Menu");
}

TEST_F(LoadingBarTest, TheBarRunsAheadOfTheLoadUntilTheSceneStands) {
  Loadinganim::Levelname = "Ingame1";
  screen->SetActive(true);
  std::vector<int> shown;
  // The limit of 100 samples ends the loop if the load never finishes.
  while (engine::CurrentSceneName() == "Menu" && shown.size() < 100) {
    test::RunFrames();
    // The bar goes away with the menu scene, so the reference is tested again after every frame.
    if (bar) shown.push_back(std::stoi(bar->_Loadingnumbertext->text));
  }
  EXPECT_EQ(engine::CurrentSceneName(), "Ingame1");
  ASSERT_GE(shown.size(), 3u);
  EXPECT_EQ(shown.front(), 10);
  EXPECT_TRUE(std::ranges::is_sorted(shown));
  EXPECT_GE(shown.back(), 90);
}

TEST(FullScreen, IsForcedOnceASecondAfterTheFirstStart) {
  engine::Preferences::DeleteAll();
  engine::Screen::fullScreen = true;
  engine::CreateNode("FullScreen")->Add<FullScreenController>();
  test::RunFrames();
  EXPECT_FALSE(engine::Screen::fullScreen);
  test::Advance(1.1f);
  EXPECT_TRUE(engine::Screen::fullScreen);
  EXPECT_EQ(engine::Preferences::GetInt(FullScreenController::kForcedKey), 1);

  // The second controller finds the stored key and leaves the window as the player set it.
  engine::Screen::fullScreen = false;
  engine::CreateNode("FullScreen")->Add<FullScreenController>();
  test::Advance(1.1f);
  EXPECT_FALSE(engine::Screen::fullScreen);
}

}  // namespace
}  // namespace offline::menu
