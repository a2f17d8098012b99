/*
 * Plays the real menus from launch to mission by taps and keys, and checks what the player sees
 * and what is stored. Preferences are written before a launch, so each test picks its starting
 * balance, guns or missions; keys left out take the game's first-run defaults. Most steps wait for
 * a named widget or scene before going on, because pages open and close over time. OpenShop is the
 * shared way from the main menu to the shop, and the tests continue from there.
 */
#include "content/application.h"
#include "content/art/theme/style.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphic.h"
#include "offline/menu/missionselectionpage.h"
#include "playing/playthrough.h"

namespace {

using playtest::Driver;

/// The game, with an empty stand-in for the mission scene where the build has none yet.
class MenuPlaythrough : public test::Playthrough {
 protected:
  // Adds the scene only when no scene of that name exists, so a real mission scene is used as it
  // is. The builder does nothing, which is enough for a test that waits for the scene's name.
  engine::Application MakeApplication() const override {
    engine::Application game = content::GameApplication();
    const bool hasMission = std::ranges::any_of(
        game.scenes, [](const engine::SceneDefinition& scene) { return scene.name == "Ingame1"; });
    if (!hasMission) game.scenes.push_back({"Ingame1", [] {}});
    return game;
  }
};

// Goes from the main menu through the mode page, and returns once the shop's Next button is there.
// The main menu must be open or opening when it is called.
void OpenShop(Driver& game) {
  game.TapWhenReady("ShowModeselectionpage");
  game.TapWhenReady("Singmodesleected");
  game.UntilWidget("Nextbuttonclicked");
}

engine::Color BuyFace() {
  const engine::Ref<engine::Node> buy = engine::FindNode("Purchasegunnow");
  // Without a buy button this gives the default colour, so callers wait for the button before they
  // compare.
  return buy ? buy->Get<engine::Graphic>()->color : engine::Color{};
}

TEST_F(MenuPlaythrough, PurchasesOutlastARestartAndMissionOneStarts) {
  WritePreferences(R"({"TotalcashNewHarrowmarch": 2000})");
  // Runs a whole earlier session; the launch further down then has only the stored preferences to
  // go by.
  PlayEarlierLaunch(
      [](Driver& game) {
        game.TapWhenReady("EnterHarro");
        game.UntilScene("Menu");
        OpenShop(game);
        game.TapWhenReady("Nextbuttonclicked");
        game.UntilWidget("Purchasegunnow");
        game.Wait(0.2f);
        EXPECT_EQ(BuyFace(), ui::kAccent) << "amber, with the coins there";
        game.TapWhenReady("Purchasegunnow");
        game.UntilWidget("Playbuttonclicked");
        // The second gun costs 600: 2000 - 600 = 1400.
        EXPECT_EQ(game.TextOf("Availablecahtext"), "1400");
        game.Wait(0.2f);
        EXPECT_TRUE(game.Shows("Yours"));

        game.TapWhenReady("ShowStorenow");
        game.TapWhenReady("OpenGreandepoupup");
        game.Wait(0.5f);
        game.Tap("Purchasegrenadesnow", 0);
        // The 2 grenades of a first run and 3 from the pack.
        EXPECT_EQ(game.TextOf("Owned"), "5");
        game.Tap("Close");
        game.TapWhenReady("Showupgradenow");

        game.TapWhenReady("Playbuttonclicked");
        game.TapWhenReady("Challengeclicked");
        game.UntilScene("Ingame1");
      },
      {.scene = "Loading"});

  const engine::Json stored = StoredPreferences();
  // One digit per gun, by index: the first gun was owned from the start and the second was bought.
  EXPECT_EQ(stored["GunsunlockedHarrowmarch"].AsString(), "1100000000000000000");
  // The grenade pack took another 300 from the 1400.
  EXPECT_EQ(stored["TotalcashNewHarrowmarch"].AsInt(), 1100);
  EXPECT_EQ(stored["GrenadesavailableHarrowmarch"].AsInt(), 5);

  Driver& game = Launch({.scene = "ChooseScene"});
  game.TapWhenReady("EnterHarro");
  game.UntilScene("Menu");
  OpenShop(game);
  EXPECT_EQ(game.TextOf("Availablecahtext"), "1100");
  game.TapWhenReady("Nextbuttonclicked");
  game.UntilWidget("Playbuttonclicked");
  // The shop offers Play for the second gun in place of Buy, so the purchase was read back from
  // storage.
  EXPECT_FALSE(game.CanPress("Purchasegunnow"));
}

TEST_F(MenuPlaythrough, BuyingWithTooFewCoinsSaysHowManyAreMissing) {
  WritePreferences(R"({"TotalcashNewHarrowmarch": 500})");
  Driver& game = Launch({.scene = "Menu"});
  OpenShop(game);
  game.Wait(0.5f);
  EXPECT_TRUE(game.Shows("Yours")) << "the first gun is the player's from the start";
  game.TapWhenReady("Nextbuttonclicked");
  game.UntilWidget("Purchasegunnow");
  game.Wait(0.2f);
  EXPECT_FALSE(game.Shows("Yours"));
  EXPECT_NE(BuyFace(), ui::kAccent) << "no amber while the coins are short";
  game.TapWhenReady("Purchasegunnow");
  // The price of 600 less the 500 in hand. The refused purchase leaves both the balance and the
  // button as they were.
  EXPECT_TRUE(game.Shows("100 more coins needed"));
  EXPECT_EQ(game.TextOf("Availablecahtext"), "500");
  EXPECT_TRUE(game.CanPress("Purchasegunnow"));
}

TEST_F(MenuPlaythrough, TheMissionsWayBackLeadsToTheArmouryToStay) {
  Driver& game = Launch({.scene = "Menu"});
  OpenShop(game);
  game.TapWhenReady("Playbuttonclicked");
  game.TapWhenReady("ShowUpgradepage");
  // Long enough for a page change still under way to finish. A shop that opened and was then
  // closed again by a late step would fail the checks below.
  game.Wait(2);
  EXPECT_TRUE(game.CanPress("Playbuttonclicked"));
  EXPECT_TRUE(game.CanPress("ShowModeselectionpage"));
}

TEST_F(MenuPlaythrough, TheWayToTheMissionsGoesByKeysAlone) {
  WritePreferences(R"({"TotalcashNewHarrowmarch": 600})");
  Driver& game = Launch({.scene = "Menu"});
  // Presses a key and waits for the widget that marks the next page. The further half second lets
  // the page settle, so the next key does not arrive during the change.
  const auto press = [&game](engine::Key key, std::string_view then) {
    game.Press(key);
    game.UntilWidget(then);
    game.Wait(0.5f);
  };
  game.UntilWidget("ShowModeselectionpage");
  game.Wait(0.5f);
  press(engine::Key::kReturn, "Singmodesleected");
  press(engine::Key::kReturn, "Nextbuttonclicked");
  press(engine::Key::kRight, "Purchasegunnow");
  press(engine::Key::kB, "Playbuttonclicked");
  // The 600 coins are exactly the price, so B bought the gun and emptied the balance.
  EXPECT_EQ(game.TextOf("Availablecahtext"), "0");
  press(engine::Key::kReturn, "Challengeclicked");
  // Escape leads back from the missions to the shop, and Return must open them again from there.
  press(engine::Key::kEscape, "Playbuttonclicked");
  press(engine::Key::kReturn, "Challengeclicked");
  // Pressed directly, because a scene follows here and not a widget to wait for.
  game.Press(engine::Key::kReturn);
  game.UntilScene("Ingame1");
  // Only the first mission is open on a first run, so the newest open mission is the first.
  EXPECT_EQ(offline::menu::Missionselectionpage::chosenMission, 1);
}

TEST_F(MenuPlaythrough, ReturnOnTheMissionListPlaysTheNewestMissionOpen) {
  WritePreferences(R"({"TotalmissionsunlockedNewHarrowmarch": 3})");
  Driver& game = Launch({.scene = "Menu"});
  OpenShop(game);
  game.TapWhenReady("Playbuttonclicked");
  game.UntilWidget("Challengeclicked");
  game.Wait(0.5f);
  game.Press(engine::Key::kReturn);
  game.UntilScene("Ingame1");
  // With three missions open, Return picks the third and not the first.
  EXPECT_EQ(offline::menu::Missionselectionpage::chosenMission, 3);
}

TEST_F(MenuPlaythrough, TheWelcomeGiftReachesTheShop) {
  Driver& game = Launch();
  game.TapWhenReady("ClaimWelcomeGift", 20);
  game.TapWhenReady("EnterHarro");
  game.UntilScene("Menu");
  OpenShop(game);
  // No balance was written beforehand and a first run starts at 0, so all 500 coins are the gift.
  EXPECT_EQ(game.TextOf("Availablecahtext"), "500");
}

TEST_F(MenuPlaythrough, TheSettingsDialogKeepsThePanelsBesideTheMenuFromBeingPressed) {
  Driver& game = Launch();
  game.TapWhenReady("ClaimWelcomeGift", 20);
  game.TapWhenReady("EnterHarro");
  game.UntilScene("Menu");
  game.UntilWidget("FacebookBtnClick");
  game.TapWhenReady("ShowSettingsnow");
  game.UntilWidget("SettingsDown");
  game.Wait(1);  // It slides in.
  // These buttons stay on screen beside the menu, so the dialog has to keep presses from reaching
  // them.
  for (const char* beside : {"FacebookBtnClick", "HideLCMoreGames", "MGBtnClick"}) {
    EXPECT_FALSE(game.CanPress(beside)) << beside << " under the dialog";
  }
  game.Tap("SettingsDown");
  // Once the dialog is closed, the panels must be usable again.
  game.UntilWidget("FacebookBtnClick");
}

TEST_F(MenuPlaythrough, StoredValuesOutOfRangeAreShownSafely) {
  // Sets a step above the slider's range, a gun string shorter than the shop and more missions
  // than exist. The pages that read them are then opened in turn.
  WritePreferences(R"({"SensitivityvalueNewHarrowmarch": 99, "GunsunlockedHarrowmarch": "10",
                       "TotalmissionsunlockedNewHarrowmarch": 999,
                       "TotalcashNewHarrowmarch": 5000})");
  Driver& game = Launch({.scene = "Menu"});
  game.TapWhenReady("ShowSettingsnow");
  game.TapWhenReady("SettingsDown");
  OpenShop(game);
  // Fourteen steps from index 0 reach the gun at index 14.
  for (int gun = 1; gun < 15; ++gun) game.TapWhenReady("Nextbuttonclicked");
  EXPECT_EQ(game.TextOf("Assignname"), "Longmarch");
  game.TapWhenReady("Purchasegunnow");
  game.UntilWidget("Playbuttonclicked");
  game.Wait(1.5f);  // Preferences reach the disk within a second.
  // The stored "10" grew to 15 digits to hold index 14, with zeros in between and the first gun
  // still owned.
  EXPECT_EQ(StoredPreferences()["GunsunlockedHarrowmarch"].AsString(), "100000000000001");

  // Every mission is open, and the list has scrolled to its end.
  game.TapWhenReady("Playbuttonclicked");
  game.UntilWidget("Challengeclicked");
  game.Wait(1);
  const auto texts = game.Texts();
  // Mission 30 is the last, so the 999 stored has been cut down to the number of missions.
  EXPECT_TRUE(std::ranges::any_of(texts, [](const engine::VisibleText& text) {
    return text.name == "Number" && text.text == "30";
  }));
  EXPECT_EQ(game.TakeStats().faults, 0);
}

}  // namespace
