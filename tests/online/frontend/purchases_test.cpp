/*
 * These tests check buying, choosing, creating and removing maps and characters through the logic
 * of the menu pages, without a running game. The fixture builds the managers under one root,
 * publishes them through Corvo and gives them a small price list; the pages find their data there.
 * Calling Start again stands for a restart: the managers are rebuilt and learn the state from
 * Preferences. Most tests therefore change something on a page, check coins and buttons, and then
 * check the stored text or a second start.
 */
#include <gtest/gtest.h>
#include <set>

#include "engine/core/random.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene.h"
#include "online/framework/core/character_manager.h"
#include "online/framework/core/corvo.h"
#include "online/framework/core/data_manager.h"
#include "online/framework/core/game_manager.h"
#include "online/framework/save/player_save.h"
#include "online/frontend/change_character_panel.h"
#include "online/frontend/character_creator.h"
#include "online/frontend/character_preset_list.h"
#include "online/frontend/exp_slider.h"
#include "online/frontend/grade_up_panel.h"
#include "online/frontend/level_preset_list.h"
#include "online/frontend/level_select_panel.h"
#include "online/frontend/main_menu_manager.h"
#include "support/frames.h"

namespace online {
namespace {

using engine::Preferences;
using engine::Ref;

/// The front end's managers with four maps and six characters, and a profile of some coins.
class FrontEnd : public testing::Test {
 protected:
  void SetUp() override {
    // The profile is stored before Start because the managers read it while starting. The first
    // number of PlayerInfo is the coins; buying changes that one and leaves the other two.
    Preferences::SetInt("FirstGame", 1);
    Preferences::SetString("PlayerInfo", "1000|1|0");
    Start();
  }

  /// As the front end starts: the managers read what is stored.
  void Start() {
    // The old managers are destroyed and frames run before new ones are made, so that the two sets
    // don't live side by side.
    if (root_) {
      root_->Destroy();
      test::RunFrames();
    }
    const Ref<engine::Node> root = engine::CreateNode("Managers");
    root_ = root;
    // Each start gives Corvo and the fixture's members new managers. A Ref copied earlier, such as
    // a page's creator, still points to the old one, so a test that restarts should make its page
    // afterwards or rely on Corvo.
    Corvo::gameManager = root->Add<GameManager>();
    Corvo::dataManager = root->Add<DataManager>();
    Corvo::playerSave = root->Add<PlayerSave>();
    levels = root->Add<LevelManager>();
    // The place in this list is the map's index: map 1 costs more than the profile's 1000 coins,
    // map 2 less.
    for (const int price : {0, 1200, 800, 1500}) {
      levels->LevelPresets.push_back({.LevelName = "Map", .maxCount = 8, .price = price});
    }
    // One lock flag for each of the four maps; the count has to follow the price list above.
    levels->LevelIsLocked.resize(4);
    Corvo::levelManager = levels;
    characters = root->Add<CharacterManager>();
    for (const int price : {0, 600, 900, 1200, 1600, 2000}) {
      characters->CharacterPresets.push_back({.Name = "Kind", .Price = price});
    }
    Corvo::characterManager = characters;
    creator = root->Add<CharacterCreatorCanvas>();
    // Presets are filled in before the first frame, when the managers and the creator read the
    // stored state against them.
    test::RunFrames();
  }

  /// The character page's logic, with a toggle a preset.
  Ref<ChangeCharacterPanel> CharacterPage() {
    const Ref<engine::Node> node = engine::CreateNode("ChangeCharacter");
    // The page does its opening work when it becomes active. It stays inactive while its fields
    // are filled, and the test decides when to open it.
    node->SetActive(false);
    const auto page = node->Add<ChangeCharacterPanel>();
    page->creator = creator;
    page->NameInputField = node->AddChild("Name")->Add<engine::TextField>();
    for (const char* name : {"Button(Create)", "Button(Select)", "Button(UnLock)"}) {
      page->Buttons.push_back(node->AddChild(name)->Add<engine::Button>());
    }
    const auto group = node->Add<engine::ToggleGroup>();
    // One toggle for each of the six presets, so a toggle's place in CharacterItems is the preset
    // it stands for.
    for (int i = 0; i < 6; ++i) {
      const auto toggle = node->AddChild("CharacterItem")->Add<engine::Toggle>();
      toggle->group = group;
      toggle->node().Add<CharacterItem>();
      // The new on or off value is ignored; the page gets the toggle itself and works out from it
      // which entry is meant.
      toggle->onChanged.Add([page, toggle](bool) { page->OnToggleValueChanged(toggle); });
      page->CharacterItems.push_back(toggle);
    }
    return page;
  }

  // Gives the first active button, or an empty string if none is. It looks at the button's own
  // flag, so the answer holds even while the page around it is inactive.
  static std::string Shown(const engine::List<Ref<engine::Button>>& buttons) {
    for (const Ref<engine::Button>& button : buttons) {
      if (button->node().IsActiveSelf()) return button->node().Name();
    }
    return "";
  }

  // Asks through Corvo each time, so after a restart it reads the new manager.
  int Coins() const { return Corvo::dataManager->playerInfo().Coins; }

  Ref<LevelManager> levels;
  Ref<CharacterManager> characters;
  Ref<CharacterCreatorCanvas> creator;

 private:
  Ref<engine::Node> root_;
};

TEST_F(FrontEnd, AtFirstOnlyTheFirstMapAndCharacterAreOpenAndPurchasesAreStoredDigitByDigit) {
  EXPECT_FALSE(levels->IsLocked(0));
  EXPECT_TRUE(levels->IsLocked(2));
  EXPECT_FALSE(characters->IsLocked(0));
  EXPECT_TRUE(characters->IsLocked(2));

  levels->UnLockLevel(2);
  characters->UnLockCharacter(2);
  // Indices outside the lists, 9 of four maps and -1, are ignored: they change no digit and don't
  // lengthen the text.
  levels->UnLockLevel(9);
  characters->UnLockCharacter(-1);
  // One digit for each entry, 1 for open and 0 for locked: index 0 is free and index 2 was just
  // unlocked, which gives 1010 for four maps.
  EXPECT_EQ(Preferences::GetString("LevelState"), "1010");
  EXPECT_EQ(Preferences::GetString("CharacterState"), "101000");

  Start();
  EXPECT_FALSE(levels->IsLocked(2));
  EXPECT_TRUE(levels->IsLocked(1));
  EXPECT_FALSE(characters->IsLocked(2));
  EXPECT_TRUE(characters->IsLocked(3));
}

TEST_F(FrontEnd, AStoredLockTextOfAnotherLengthLeavesUnmentionedEntriesLocked) {
  // Two digits for four maps open 0 and 1 and leave 2 and 3 locked. Ten digits for six characters
  // open all six, and the surplus is ignored.
  Preferences::SetString("LevelState", "11");
  Preferences::SetString("CharacterState", "1111111111");
  Start();
  EXPECT_FALSE(levels->IsLocked(1));
  EXPECT_TRUE(levels->IsLocked(2));
  EXPECT_FALSE(characters->IsLocked(5));
  // Character 0 is open already; the call is made for the text it writes, which shrinks from ten
  // digits to six.
  characters->UnLockCharacter(0);
  EXPECT_EQ(Preferences::GetString("CharacterState"), "111111") << "always six digits";
}

TEST_F(FrontEnd, AMapIsBoughtWithExactlyItsPriceAndNotWithLess) {
  const Ref<engine::Node> node = engine::CreateNode("SelectMap");
  node->SetActive(false);
  const auto page = node->Add<LevelSelectPanel>();
  for (const char* name : {"Button(Select)", "Button(UnLock)"}) {
    page->buttons.push_back(node->AddChild(name)->Add<engine::Button>());
  }
  const auto group = node->Add<engine::ToggleGroup>();
  for (int i = 0; i < 4; ++i) {
    const auto toggle = node->AddChild("LevelItem")->Add<engine::Toggle>();
    toggle->group = group;
    toggle->node().Add<LevelItem>()->LockImg = toggle->node().AddChild("Lock");
    toggle->onChanged.Add([page, toggle](bool) { page->OnToggleValueChanged(toggle); });
    page->toggles.push_back(toggle);
  }
  // Index 1 is the unlock button, by the order of the names in the loop above.
  page->UnlockLabel = page->buttons[1]->node().Add<engine::Text>();
  // Opening the page comes last, once buttons, toggles and label are in place, because it selects
  // the stored map and sets the buttons.
  node->SetActive(true);
  EXPECT_EQ(Shown(page->buttons), "Button(Select)") << "the stored map, which is open";

  page->toggles[1]->SetOn(true);
  EXPECT_EQ(Shown(page->buttons), "Button(UnLock)");
  EXPECT_EQ(page->UnlockLabel->text, "Unlock for 1200") << "the price is seen before it is paid";
  page->OnButtonClickedHandler("UnLock");
  EXPECT_EQ(Coins(), 1000) << "1200 is too dear";
  EXPECT_TRUE(levels->IsLocked(1));

  // 1000 coins cover the 800 and leave 200. The page updates itself: the button turns to Select
  // and the lock picture goes, with no second tap on the entry.
  page->toggles[2]->SetOn(true);
  EXPECT_EQ(page->UnlockLabel->text, "Unlock for 800");
  page->OnButtonClickedHandler("UnLock");
  EXPECT_EQ(Coins(), 200);
  EXPECT_FALSE(levels->IsLocked(2));
  EXPECT_EQ(Shown(page->buttons), "Button(Select)");
  EXPECT_FALSE(page->toggles[2]->node().FindDescendant("Lock")->IsActiveSelf());
  page->OnButtonClickedHandler("UnLock");
  EXPECT_EQ(Coins(), 200) << "an open map is not paid twice";
  EXPECT_EQ(Preferences::GetString("PlayerInfo"), "200|1|0");

  // The page was made before this restart and is kept. Closing and opening it makes it read the
  // new managers, where map 2 is open because of the stored digits, not because of the coins.
  Preferences::SetString("PlayerInfo", "800|1|0");
  Start();
  node->SetActive(false);
  node->SetActive(true);
  page->toggles[2]->SetOn(true);
  EXPECT_EQ(Shown(page->buttons), "Button(Select)") << "still bought after a restart";
}

TEST_F(FrontEnd, TheMapListOffersEveryMapButPicksOnlyOpenOnes) {
  const Ref<engine::Node> menu = engine::CreateNode("Menu");
  menu->Add<MainMenuManager>();
  const Ref<engine::Node> entry = engine::CreateNode("Entry");
  entry->Add<engine::Widget>()->SetSizeDelta({300, 60});
  entry->Add<GUILevelPresetSelector>();
  const Ref<engine::Node> list = engine::CreateNode("List");
  list->Add<engine::Widget>();
  // A child already in the list, which the loader must clear before it adds its own entries.
  list->AddChild("Stale");
  const auto loader = list->Add<GUILevelPresetsLoader>();
  loader->LevelPrefab = entry;
  loader->Canvas = list;
  test::RunFrames();
  const engine::List<Ref<GUILevelPresetSelector>> shown =
      list->GetAllInChildren<GUILevelPresetSelector>();
  ASSERT_EQ(shown.Count(), 4);
  EXPECT_FALSE(list->Find("Stale")) << "the old entries make way";
  EXPECT_EQ(shown[2]->Index, 2);
  // An entry 60 high with a gap of 5 takes 65, so entry 2 lies 2 * 65 = 130 down and four entries
  // need 4 * 65 = 260.
  EXPECT_EQ(shown[2]->node().Get<engine::Widget>()->AnchoredPosition(), engine::Vec2(5, -130));
  EXPECT_EQ(list->Get<engine::Widget>()->SizeDelta().y, 260);

  shown[1]->Select();
  EXPECT_EQ(Preferences::GetInt("StartScene", 0), 0) << "a locked map is bought first";
  levels->UnLockLevel(1);
  shown[1]->Select();
  EXPECT_EQ(Preferences::GetInt("StartScene", 0), 1);
  // The map seats 8 and one seat is the player's, so 7 are left for bots.
  EXPECT_EQ(Corvo::gameManager->BotNumber, 7);
  EXPECT_EQ(Corvo::gameManager->BotMax, 7) << "the lobby may ask for no more than the map seats";
  // These nodes aren't children of the managers' root, so the fixture's own cleanup in Start
  // doesn't reach them.
  for (const Ref<engine::Node>& made : {menu, entry, list}) made->Destroy();
}

TEST_F(FrontEnd, APlayerWithoutCharactersGetsOneOfTheFirstPresetAtOnce) {
  const Ref<ChangeCharacterPanel> page = CharacterPage();
  // Opening the page is all it takes: with no saved character it creates one of preset 0, selects
  // it and passes its name to the game manager and the stored user name.
  page->node().SetActive(true);
  const engine::List<CharacterSaveData> saved = Corvo::playerSave->LoadAllCharacters();
  ASSERT_EQ(saved.Count(), 1);
  EXPECT_EQ(saved[0].CharacterIndex, 0);
  EXPECT_TRUE(saved[0].PlayerName.starts_with("Player_"));
  EXPECT_EQ(characters->SelectedCharacter.PlayerName, saved[0].PlayerName);
  EXPECT_EQ(Corvo::gameManager->UserName, saved[0].PlayerName);
  EXPECT_EQ(Preferences::GetString("user_name"), saved[0].PlayerName)
      << "the name a line is sent under";
}

TEST_F(FrontEnd, CharactersBoughtOutOfOrderAreFoundByTheirPresetAndRememberedByTheirPlace) {
  Preferences::SetString("PlayerInfo", "5000|1|0");
  Start();
  const Ref<ChangeCharacterPanel> page = CharacterPage();
  page->node().SetActive(true);  // The first character, of preset 0.

  // The first opening made the starting character; the second one finds it and behaves as an
  // ordinary visit.
  page->node().SetActive(false);
  page->node().SetActive(true);
  page->CharacterItems[4]->SetOn(true);
  // The button follows the preset's state: UnLock while it is locked, Create once it is bought but
  // has no character, Select when a character of it exists.
  EXPECT_EQ(Shown(page->Buttons), "Button(UnLock)");
  page->OnButtonClickedHandler("UnLock");
  EXPECT_EQ(Coins(), 5000 - 1600);
  EXPECT_EQ(Shown(page->Buttons), "Button(Create)");
  page->NameInputField->SetValue("Dana");
  page->OnButtonClickedHandler("Create");
  EXPECT_NE(characters->SelectedCharacter.PlayerName, "Dana") << "a new one is not selected";

  // Dana was made second and so has place 1 in the saved list, while her preset is 4. Opening the
  // page again and choosing toggle 4 must find her by the preset; using 4 as a place would run
  // past a list of two.
  page->node().SetActive(false);
  page->node().SetActive(true);
  page->CharacterItems[4]->SetOn(true);
  EXPECT_EQ(Shown(page->Buttons), "Button(Select)") << "the character at place 1 is of preset 4";
  EXPECT_EQ(page->NameInputField->Value(), "Dana");
  page->OnButtonClickedHandler("Select");
  EXPECT_EQ(characters->SelectedCharacter.PlayerName, "Dana");
  EXPECT_EQ(characters->CharacterIndex, 4);
  EXPECT_EQ(Preferences::GetInt("INDEX_CRE_CHAR"), 1) << "its place in the list";

  // The stored 1 is read as a place in the list, which leads to Dana and through her to preset 4.
  Start();
  EXPECT_EQ(characters->SelectedCharacter.PlayerName, "Dana") << "after a restart";
}

TEST_F(FrontEnd, ThePresetRowShowsEveryPresetButGivesOnlyBoughtOnes) {
  CharacterPage()->node().SetActive(true);  // The first character, of preset 0.
  const Ref<engine::Node> menu = engine::CreateNode("Menu");
  menu->Add<MainMenuManager>()->characterCreator = creator;
  const Ref<engine::Node> entry = engine::CreateNode("Entry");
  entry->Add<engine::Widget>()->SetSizeDelta({100, 140});
  const auto template_ = entry->Add<GUICharacterPreset>();
  template_->LockImg = entry->AddChild("Lock")->Add<engine::Image>();
  const Ref<engine::Node> screen = engine::CreateNode("Screen");
  screen->Add<engine::Canvas>();
  const Ref<engine::Node> view = screen->AddChild("View");
  view->Add<engine::Widget>()->Place({0.5f, 0.5f}, {}, {1000, 200});
  const Ref<engine::Node> row = view->AddChild("Row");
  row->Add<engine::Widget>();
  const auto loader = row->Add<GUICharacterPresetLoader>();
  loader->CharacterPresetPrefab = entry;
  loader->Canvas = row;
  loader->View = view->Get<engine::Widget>();
  loader->ChangeCharacter = true;
  test::RunFrames();
  const engine::List<Ref<GUICharacterPreset>> shown = row->GetAllInChildren<GUICharacterPreset>();
  // Six entries of 105 fill 630 of the 1000. Entry 1 stands at 185 + 105 + 50 = 340, where the 50
  // is half an entry's width.
  ASSERT_EQ(shown.Count(), 6);
  // Six of 105 units in a view of 1000: 185 to either side.
  EXPECT_EQ(shown[1]->node().Get<engine::Widget>()->AnchoredPosition(), engine::Vec2(340, 5));
  // The row takes the full width of the view, not just the 630 its entries fill.
  EXPECT_EQ(row->Get<engine::Widget>()->SizeDelta().x, 1000);
  EXPECT_FALSE(shown[0]->isLock());
  EXPECT_TRUE(shown[2]->isLock());
  EXPECT_TRUE(shown[2]->LockImg->node().IsActiveSelf());

  shown[2]->Select();
  EXPECT_EQ(Corvo::playerSave->LoadAllCharacters()[0].CharacterIndex, 0) << "not bought";
  characters->UnLockCharacter(2);
  // Once the preset is open, choosing it rewrites the saved character in place: the same first
  // entry goes from preset 0 to 2, and no new character is added. The unlock above is made
  // directly, so no coins are involved.
  shown[2]->Select();
  EXPECT_EQ(Corvo::playerSave->LoadAllCharacters()[0].CharacterIndex, 2);
  EXPECT_EQ(characters->CharacterIndex, 2);
  for (const Ref<engine::Node>& made : {menu, entry, screen}) made->Destroy();
}

TEST_F(FrontEnd, UnlockingWithTooFewCoinsOrARefusedNameChangesNothing) {
  const Ref<ChangeCharacterPanel> page = CharacterPage();
  page->node().SetActive(true);
  page->node().SetActive(false);
  page->node().SetActive(true);
  // Preset 5 costs 2000 against 1000 coins, so it stays locked. Create is then called although its
  // button isn't shown, and the handler has to refuse by itself.
  page->CharacterItems[5]->SetOn(true);
  page->OnButtonClickedHandler("UnLock");
  EXPECT_EQ(Coins(), 1000);
  EXPECT_TRUE(characters->IsLocked(5));
  page->OnButtonClickedHandler("Create");
  EXPECT_EQ(Corvo::playerSave->LoadAllCharacters().Count(), 1) << "not of a locked preset";

  // Preset 1 costs 600, leaving 400. The preset is now open, so the caret in the name is the one
  // reason left for refusing.
  page->CharacterItems[1]->SetOn(true);
  page->OnButtonClickedHandler("UnLock");
  EXPECT_EQ(Coins(), 400);
  page->NameInputField->SetValue("Ann^1");
  page->OnButtonClickedHandler("Create");
  EXPECT_EQ(Corvo::playerSave->LoadAllCharacters().Count(), 1);
}

TEST_F(FrontEnd, RemovingACharacterKeepsTheSelectedOneSelected) {
  for (const char* name : {"Ann", "Bo", "Cy"}) {
    Corvo::playerSave->CreateCharacter(
        {.PlayerName = name, .CharacterKey = "", .CharacterIndex = 0});
  }
  // The characters were stored behind the creator's back after it had started, so it must load the
  // list again before a place can be selected.
  creator->LoadCharacters();
  creator->SelectCharacter(2);
  // Cy is at place 2. Removing Ann at place 0 shifts the others down, so the stored place must
  // drop to 1 for the selection to stay on Cy.
  creator->RemoveCharacter(0);
  EXPECT_EQ(characters->SelectedCharacter.PlayerName, "Cy");
  EXPECT_EQ(Preferences::GetInt("INDEX_CRE_CHAR"), 1);
  // This removes Cy, the selected one. Only Bo is left, at place 0, so the stored 1 lies past the
  // end and is brought back to the last place.
  creator->RemoveCharacter(1);
  EXPECT_EQ(characters->SelectedCharacter.PlayerName, "Bo") << "the stored place, clamped";
}

TEST_F(FrontEnd, TheGradeUpBannerShowsTheGradeAndHidesItselfAfterThreeSeconds) {
  Corvo::dataManager->playerInfo({.Coins = 0, .Grade = 4, .Exp = 3100});
  const Ref<engine::Node> banner = engine::CreateNode("GradeUpPanel");
  // The banner is inactive while its label is attached, because it writes the grade and starts its
  // three seconds on becoming active.
  banner->SetActive(false);
  const auto panel = banner->Add<GradeUpPanel>();
  panel->GradeLabel = banner->AddChild("GradeLabel")->Add<engine::Text>();
  banner->SetActive(true);
  EXPECT_EQ(panel->GradeLabel->text, "4");
  // The two steps straddle the limit: still shown at 2.9 seconds, hidden at 3.1.
  test::Advance(2.9f);
  EXPECT_TRUE(banner->IsActiveSelf());
  test::Advance(0.2f);
  EXPECT_FALSE(banner->IsActiveSelf());
}

TEST(FrontEndWidgets, PlayerCountsAndExperienceBarsReadAsAPlayerExpects) {
  // Equal limits give a single number, differing ones a range.
  EXPECT_EQ(LevelItem::PlayerCountText({.minCount = 10, .maxCount = 10}), "10");
  EXPECT_EQ(LevelItem::PlayerCountText({.minCount = 2, .maxCount = 10}), "2-10");

  const Ref<engine::Node> node = engine::CreateNode("Exp");
  const auto bar = node->AddChild("Bar")->Add<engine::Widget>();
  const auto slider = node->Add<ExpSlider>();
  slider->Bar = bar;
  // The bar is 100 wide at most: 0.99 gives 99. A value of 1 or more gives an empty bar, not a
  // full one, and so do negative values and NaN, which fails every ordinary comparison and needs a
  // check that catches it.
  for (const auto& [value, width] :
       {std::pair{0.99f, 99.0f}, std::pair{1.0f, 0.0f}, std::pair{1.5f, 0.0f},
        std::pair{-0.2f, 0.0f}, std::pair{std::nanf(""), 0.0f}}) {
    slider->Value(value);
    EXPECT_FLOAT_EQ(bar->SizeDelta().x, width) << value;
  }

  // The name is random, so many draws are checked against the bounds of 100 and 9999. The digits
  // start at position 7, after "Player_".
  for (int i = 0; i < 2000; ++i) {
    const std::string name = ChangeCharacterPanel::RandomName();
    ASSERT_TRUE(name.starts_with("Player_"));
    const int number = std::stoi(name.substr(7));
    ASSERT_GE(number, 100);
    ASSERT_LE(number, 9999);
  }
}

TEST(CharacterNames, DoNotFollowTheGamesSeededGenerator) {
  // Every fresh profile starts the game's generator alike; names drawn from it would all match.
  std::set<std::string> names;
  for (int draw = 0; draw < 50; ++draw) {
    // Seeding before each draw would make a name taken from the engine's generator the same all 50
    // times, leaving one entry in the set.
    engine::SeedRandom(1);
    names.insert(ChangeCharacterPanel::RandomName());
  }
  // More than one is enough to ask for: independent draws may repeat a name, so demanding 50
  // different ones could fail by chance.
  EXPECT_GT(names.size(), 1u);
}

}  // namespace
}  // namespace online
