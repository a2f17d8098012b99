/*
 * Tests the menu pages on the bare menu by calling their methods directly and advancing time in
 * small steps. Page changes take time, so the tests check both what shows during a change and what
 * is left after it. The mission tests store a count of unlocked missions and see which buttons
 * open and which missions start. SensitivityTest builds its own small page instead of the menu,
 * because there the order of creation matters.
 */
#include "engine/audio/audio_source.h"
#include "engine/ui/controls.h"
#include "menu_fixture.h"
#include "offline/battle/mission/ui_control.h"
#include "offline/menu/checkslidervalue.h"
#include "offline/menu/loadinganim.h"

namespace offline::menu {
namespace {

using engine::Preferences;

TEST_F(MenuTest, TheFirstEntryShowsTheMainMenuAndAReturnOpensTheShop) {
  BuildMenu();
  test::Advance(1.5f);
  EXPECT_TRUE(menu->node().IsActiveSelf());
  EXPECT_FALSE(shop->node().IsActiveSelf());
  // A static flag, so it outlasts the scene and is still set when the menu is built again.
  EXPECT_TRUE(Menupage::Isstarted);

  ReturnFromMission();
  test::Advance(0.1f);
  // The shop opens between 0.1 and 0.2 seconds after the return, and the main menu goes away later
  // still.
  EXPECT_FALSE(shop->node().IsActiveSelf());
  test::Advance(0.1f);
  EXPECT_TRUE(shop->node().IsActiveSelf());
  test::Advance(1);
  EXPECT_FALSE(menu->node().IsActiveSelf());
}

TEST_F(MenuTest, APageReopenedWhileClosingStaysOpen) {
  BuildMenu();
  test::Advance(0.5f);
  menu->ShowModeselectionpage();
  test::Advance(0.3f);
  // Comes 0.3 seconds into the change, while the main menu is still closing. The closing step
  // already under way must not hide the page that has just been asked for again.
  Modeselectionpage::Obj->ShowMenunow();
  // Well past the end of both changes, so a late hide would show here.
  test::Advance(2);
  EXPECT_TRUE(menu->node().IsActiveSelf());
  EXPECT_FALSE(Modeselectionpage::Obj->node().IsActiveSelf());
}

TEST_F(MenuTest, TheShopsWayBackClosesTheShop) {
  BuildMenu();
  menu->ShowUpgradenow(true);
  test::Advance(1.2f);
  ASSERT_TRUE(shop->node().IsActiveSelf());
  shop->ShowMenunow();
  test::Advance(0.5f);
  EXPECT_FALSE(shop->node().IsActiveSelf());
  EXPECT_TRUE(menu->node().IsActiveSelf());
  // The background belongs to the main menu and has to come back with it.
  EXPECT_TRUE(menu->Bgimage->node().IsActiveSelf());
}

TEST_F(MenuTest, OnlyUnlockedMissionsStart) {
  // Stored before the menu is built, so the pages start with three missions open.
  Preferences::SetInt(Upgradepage::Totalmissionsunlocked, 3);
  BuildMenu();
  missions->Missionselectionup();
  // Index 3 is mission 4, the first one locked; index 2 below is mission 3, the last one open.
  EXPECT_FALSE(missions->Totalunlocks[3]->IsActiveSelf());
  EXPECT_TRUE(missions->Totallocks[3]->IsActiveSelf());
  EXPECT_TRUE(missions->Totalunlocks[2]->IsActiveSelf());

  missions->Challengeclicked(4);
  test::RunFrames(3);
  EXPECT_EQ(engine::CurrentSceneName(), "Menu");
  // The refused mission must not be recorded either, so the selection stays at 1.
  EXPECT_EQ(battle::UIcontrol::Levelselected, 1);

  missions->Challengeclicked(3);
  EXPECT_TRUE(menu->Loadingset->IsActiveSelf());
  EXPECT_EQ(Loadinganim::Levelname, "Ingame1");
  EXPECT_TRUE(test::AdvanceUntil([] { return engine::CurrentSceneName() == "Ingame1"; }, 2));
  EXPECT_EQ(battle::UIcontrol::Levelselected, 3);
}

TEST_F(MenuTest, AStoredCountBelowOneStillOpensTheFirstMission) {
  // A negative count is treated as one open mission: index 0 opens and index 1 stays locked.
  Preferences::SetInt(Upgradepage::Totalmissionsunlocked, -2);
  BuildMenu();
  missions->Missionselectionup();
  EXPECT_TRUE(missions->Totalunlocks[0]->IsActiveSelf());
  EXPECT_FALSE(missions->Totalunlocks[1]->IsActiveSelf());
  missions->Challengeclicked(1);
  EXPECT_TRUE(test::AdvanceUntil([] { return engine::CurrentSceneName() == "Ingame1"; }, 2));
}

TEST_F(MenuTest, TheListScrollsToTheUnlockedMissionsFromFourOn) {
  struct Case {
    int unlocked;
    float position;
  };
  BuildMenu();
  const Ref<engine::ScrollView> list = Widget(missions->node(), "List")->Add<engine::ScrollView>();
  list->horizontal = true;
  list->content = engine::AddWidget(list->node(), "Content");
  // Content 12000 wide gives the list room to scroll; a list that fits its view would have no
  // position to test.
  list->content->Place({0, 0}, {0, 0}, {12000, 100});
  missions->_scrollrectref = list;
  missions->node().SetActive(true);
  test::RunFrames();
  // Three missions leave the list at its start, four move it to 4/30, about 0.133, and 999 is held
  // at the end, 1.
  for (const Case& test : {Case{3, 0}, Case{4, 4.0f / 30}, Case{999, 1}}) {
    // Put back to the start, so that a case which should not scroll cannot pass or fail on the
    // previous position.
    missions->_scrollrectref->SetPosition({0, 1});
    Preferences::SetInt(Upgradepage::Totalmissionsunlocked, test.unlocked);
    missions->Missionselectionup();
    EXPECT_FLOAT_EQ(missions->_scrollrectref->Position().x, test.position) << test.unlocked;
  }
  EXPECT_TRUE(missions->Totalunlocks[29]->IsActiveSelf());
}

TEST_F(MenuTest, SoundSwitchedOffStaysOffAfterTheMenu) {
  BuildMenu();
  menu->ShowSettingsnow();
  test::RunFrames();
  EXPECT_TRUE(settings->node().IsActiveSelf());
  // The button shown is the one for the change still possible: Soundoff while sound is on, Soundon
  // once it is off.
  EXPECT_TRUE(settings->Soundoff->IsActiveSelf());
  settings->Soundofffunc();
  EXPECT_TRUE(settings->Soundon->IsActiveSelf());
  EXPECT_FALSE(settings->Soundoff->IsActiveSelf());
  engine::LoadScene(Missionselectionpage::kMissionScene);
  test::RunFrames();
  // Volume and flag are read in the next scene, where the settings page no longer exists.
  EXPECT_FLOAT_EQ(engine::ListenerVolume(), 0);
  EXPECT_TRUE(Settingspage::IsMute);
}

class SensitivityTest : public MenuTest {
 protected:
  /// A slider on a page that hides itself as it is created, as the settings pop-up does.
  void BuildSlider() {
    engine::BuildWhole([this] {
      canvas = engine::CreateNode("Canvas");
      canvas->Add<engine::Canvas>();
      page = Widget(canvas, "Settings");
      slider = Widget(page, "Sensitivity")->Add<engine::Slider>();
      slider->max = 10;
      const Ref<Checkslidervalue> check = slider->node().Add<Checkslidervalue>();
      check->_Slidervalue = slider;
      // Captures the Ref by value, because the callback runs long after this local variable is
      // gone.
      slider->onChanged.Add([check](float) { check->CheckSlidervaluefunc(); });
      // Added last, when the slider and its check are in place, as it hides the page above them.
      page->Add<Settingspage>();
    });
    test::RunFrames();
  }

  Ref<Node> page;
  Ref<engine::Slider> slider;
};

TEST_F(SensitivityTest, TheStoredStepIsReadAlthoughThePageStartsHidden) {
  Preferences::SetInt(Upgradepage::Sensitivityvalue, 8);
  BuildSlider();
  EXPECT_FALSE(page->IsActiveSelf());
  // The hidden page has not been opened, yet the stored step is already in use.
  EXPECT_EQ(Checkslidervalue::Sensitivityvalue, 8);
}

TEST_F(SensitivityTest, AMovedSliderStoresTheCeiling) {
  BuildSlider();
  page->SetActive(true);
  // 4.2 rounds up to 5, while the whole numbers 5 and 0 stay as they are. The stored value and the
  // one in use must agree.
  for (const auto& [value, stored] : {std::pair{4.2f, 5}, {5.0f, 5}, {0.0f, 0}}) {
    slider->SetValue(value);
    EXPECT_EQ(Stored(Upgradepage::Sensitivityvalue), stored) << value;
    EXPECT_EQ(Checkslidervalue::Sensitivityvalue, stored) << value;
  }
}

TEST_F(SensitivityTest, AStoredStepOutOfRangeIsKeptWithinTheTable) {
  Preferences::SetInt(Upgradepage::Sensitivityvalue, 99);
  BuildSlider();
  EXPECT_EQ(Checkslidervalue::Sensitivityvalue, 10);
  page->SetActive(true);
  // Showing the page brings the slider into play, and that must not bring the 99 back.
  EXPECT_EQ(Checkslidervalue::Sensitivityvalue, 10);
  EXPECT_FLOAT_EQ(slider->Value(), 10);
}

}  // namespace
}  // namespace offline::menu
