/*
 * Builds a small menu scene from plain widgets, so that the menu pages can be tested without the
 * game's own layout. The constructor registers the scene builders, and loading "Menu" runs the one
 * that creates the pages, wires their fields and stores them in the fixture's members. Tests that
 * depend on stored values at start-up must write them before calling BuildMenu. Each new load of
 * the menu replaces those members, so a Ref copied from an earlier load belongs to the old scene.
 */
#pragma once

#include "engine/platform/preferences.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/widget.h"
#include "offline/menu/menupage.h"
#include "offline/menu/missionselectionpage.h"
#include "offline/menu/modeselectionpage.h"
#include "offline/menu/settingspage.h"
#include "offline/menu/storepage.h"
#include "offline/menu/upgradepage.h"
#include "support/frames.h"

namespace offline::menu {

/// A bare menu of plain widgets: a main menu, a shop of `kGuns` guns at 100 coins apart, a store,
/// a settings pop-up and a mission list of `kMissions`, in a scene list that has "Ingame1".
class MenuTest : public testing::Test {
 protected:
  // With prices of 100 times the index, the guns cost 0, 100 and 200.
  static constexpr int kGuns = 3;
  static constexpr int kMissions = 30;

  MenuTest() {
    // The builder captures this, so the menu can be loaded only while the fixture lives. The
    // mission scene is empty: tests need just its name to see that it was reached.
    engine::SetSceneList(
        {{"Menu", [this] { AddMenu(); }}, {Missionselectionpage::kMissionScene, [] {}}});
  }

  static Ref<Node> Widget(Ref<Node> parent, std::string name) {
    return engine::AddWidget(parent, std::move(name))->node();
  }

  /// Loads the menu scene and runs its first frame.
  void BuildMenu() {
    engine::LoadScene("Menu");
    test::RunFrames(2);
  }

  /// Leaves for a mission and comes back.
  void ReturnFromMission() {
    // The mission scene gets to run before the menu is loaded again, so the menu really starts
    // anew.
    engine::LoadScene(Missionselectionpage::kMissionScene);
    test::RunFrames();
    BuildMenu();
  }

  static int Stored(const std::string& key) { return engine::Preferences::GetInt(key); }

  Ref<Node> canvas;
  Ref<Menupage> menu;
  Ref<Upgradepage> shop;
  Ref<Storepage> store;
  Ref<Settingspage> settings;
  Ref<Missionselectionpage> missions;

 private:
  void AddMenu() {
    {
      canvas = engine::CreateNode("Canvas");
      canvas->Add<engine::Canvas>();
      menu = Widget(canvas, "Menupage")->Add<Menupage>();
      menu->Bgimage = Widget(canvas, "Bgimage")->Add<engine::Image>();
      menu->Fadeobj = Widget(canvas, "Fade");
      menu->Fadeobj->SetActive(false);
      menu->Loadingset = Widget(canvas, "Loading");
      // Hidden at the start, so a test can tell that starting a mission has shown it.
      menu->Loadingset->SetActive(false);

      shop = Widget(canvas, "Upgradepage")->Add<Upgradepage>();
      shop->Buytbutton = Widget(shop->node(), "Buy");
      shop->Playbutton = Widget(shop->node(), "Play");
      shop->_Pricetext = Widget(shop->node(), "Price")->Add<engine::Text>();
      shop->Availablecahtext = Widget(shop->node(), "Coins")->Add<engine::Text>();
      shop->Previousbutton = Widget(shop->node(), "Previous")->Add<engine::Image>();
      shop->Nextbutton = Widget(shop->node(), "Next")->Add<engine::Image>();
      for (int gun = 0; gun < kGuns; ++gun) {
        shop->Gunprices.push_back(100 * gun);
        shop->UpgradeWeapons.push_back({.Powervalue = gun, .Damage = 10 * gun, .Bullets = 5});
        shop->Allguns.push_back(engine::CreateNode("Gun"));
        // Hidden like the others, so a visible gun is one that the shop has chosen to show.
        shop->Allguns.back()->SetActive(false);
      }

      // Not kept in a member; tests reach this page through its static Obj.
      Widget(canvas, "Modeselectionpage")->Add<Modeselectionpage>();
      store = Widget(canvas, "Storepage")->Add<Storepage>();
      store->Availablecashtext = Widget(store->node(), "Coins")->Add<engine::Text>();

      settings = Widget(canvas, "Settingspage")->Add<Settingspage>();
      settings->Soundon = Widget(settings->node(), "Soundonfunc");
      settings->Soundoff = Widget(settings->node(), "Soundofffunc");

      missions = Widget(canvas, "Missionselectionpage")->Add<Missionselectionpage>();
      for (int mission = 1; mission <= kMissions; ++mission) {
        // Missions count from 1 but the lists from 0: mission 4 has its lock and its button at
        // index 3.
        missions->Totallocks.push_back(Widget(missions->node(), "Lock"));
        missions->Totalunlocks.push_back(Widget(missions->node(), "Challengeclicked"));
      }
    }
  }
};

}  // namespace offline::menu
