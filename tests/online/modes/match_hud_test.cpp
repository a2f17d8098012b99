/*
 * Checks what a player sees during a battle royale match: the view, the pages over it, the end
 * screen, the scoreboard, the maps and the chat. The fixture builds a tree of widgets under one
 * node, hands its managers to the static pointers in Corvo and then spawns the rules as a
 * networked object. Tests spawn characters, act on them or on the HUD, and as a rule let frames or
 * seconds pass before they look, so that the components' updates have run. The sums for grades,
 * rings and the clock are static functions and are tested without the fixture.
 */
#include <gtest/gtest.h>

#include "engine/ui/widget.h"
#include "online/character/yard.h"
#include "online/framework/chat/chat_log.h"
#include "online/framework/control/mouse_lock.h"
#include "online/framework/core/character_manager.h"
#include "online/framework/core/data_manager.h"
#include "online/framework/hud/crosshair.h"
#include "online/framework/hud/game_menu_canvas.h"
#include "online/framework/hud/minimap.h"
#include "online/framework/hud/player_hud_canvas.h"
#include "online/framework/hud/screen_damage.h"
#include "online/framework/players/player_manager.h"
#include "online/framework/players/players_manager.h"
#include "online/framework/score/gui_score_bar_loader.h"
#include "online/framework/score/score_manager.h"
#include "online/modes/battle_royale_game_play.h"
#include "online/modes/end_match_hud.h"

namespace online {
namespace {

using namespace engine;

// The rules take this value and the tests add it to their waits, so a change here moves both
// together.
constexpr float kCountdown = 2;

/// Rules of a battle that starts two seconds in, without a plane.
void BuildRules(Ref<Node> root) {
  root->Add<NetIdentity>();
  root->Add<PlayersManager>();
  root->Add<ScoreManager>();
  root->Add<ChatLog>();
  root->Add<BattleRoyaleGamePlay>()->CountdownToPlane = kCountdown;
}

// The scoreboard test knows a player's row by the bar on its root and reads the three texts
// through it, so they have to be assigned here.
void BuildScoreRow(Ref<Node> root) {
  root->Add<Widget>()->SetSizeDelta({300, 30});
  const Ref<GUIScoreBar> bar = root->Add<GUIScoreBar>();
  bar->Name = root->AddChild("Name")->Add<Text>();
  bar->Kills = root->AddChild("Kills")->Add<Text>();
  bar->Deads = root->AddChild("Deads")->Add<Text>();
}

void BuildTeamRow(Ref<Node> root) {
  root->Add<Widget>()->SetSizeDelta({300, 20});
  root->Add<GUITeamBar>()->TeamName = root->Add<Text>();
}

/// The yard's host with the front end's managers and a HUD of the match's pages: the view with
/// its small map, the pause menu, "Lose", the end screen and the scoreboard.
class MatchHud : public Yard {
 protected:
  // Order matters: templates are registered before LoadTemplate asks for them, hud is set before
  // the first call to Page, and the static pointers and score values are in place before the rules
  // are spawned.
  MatchHud() {
    RegisterTemplate("Rules", BuildRules);
    RegisterTemplate("ScoreRow", BuildScoreRow);
    RegisterTemplate("TeamRow", BuildTeamRow);
    Network::RegisterSpawnable("Rules");
    BuildWhole([&] {
      const Ref<Node> root = CreateNode("Managers");
      root->Add<Canvas>();
      players = root->Add<PlayerManager>();
      players->SavePlayer = false;
      data = root->Add<DataManager>();
      hud = root->Add<PlayerHUDCanvas>();
      // The view and the pages are siblings under the root, so switching the view off at a death
      // cannot hide an open page with it.
      hud->Canvas = AddWidget(root, "Canvas")->node();
      hud->MiniMap = AddWidget(hud->Canvas, "MiniMap")->node();
      const Ref<Widget> info = AddWidget(hud->Canvas, "Info");
      hud->Info = info->node().Add<Text>();
      hud->Crosshair = AddWidget(hud->Canvas, "Crosshair")->node().Add<Image>();
      hud->CrosshairHit = AddWidget(hud->Canvas, "CrosshairHit")->node().Add<Image>();
      menu = Page(root, "InGameMenu")->node().Add<GameMenuCanvas>();
      // Nothing drives this page here; it exists so that a test can ask by name whether it was
      // opened.
      Page(root, "Lose");
      end = Page(root, "GameOverPanel")->node().Add<EndMatchHUD>();
      end->ScoreLabel = AddWidget(end->node(), "ScoreLabel")->node().Add<Text>();
      end->RankSmallLabel = AddWidget(end->node(), "RankSmallLabel")->node().Add<Text>();
      const Ref<PanelInstance> scores = Page(root, "Scoreboard");
      // This page alone sets LockMouse, which is why opening it leaves the small map and the mouse
      // lock as they are, while "InGameMenu" takes both away.
      scores->LockMouse = true;
      board = scores->node().Add<GUIScoreBarLoader>();
      board->Canvas = AddWidget(scores->node(), "Rows");
      board->PlayerBar = LoadTemplate("ScoreRow");
      board->TeamBar = LoadTemplate("TeamRow");
    });
    Corvo::playerManager = players;
    Corvo::dataManager = data;
    game->IsPlaying = true;
    // These values fix the pay. A win without a kill gives 100 + 0 * 5 + 3 * 50 = 250, the figure
    // the end screen tests count on.
    game->PrimaryScore = 100;
    game->KillScore = 5;
    game->RankingScore = 50;
    // The component is taken from the spawned instance, so a later change such as rules->safeArea
    // acts on the running match.
    const Ref<Node> rulesNode = Instantiate(LoadTemplate("Rules"), kZero, Quat());
    Network::Spawn(rulesNode);
    rules = rulesNode->Get<BattleRoyaleGamePlay>();
    test::RunFrames(3);
  }
  // The time scale is static and outlives the fixture. A test that stopped while the pause menu
  // held it at 0 would leave the next one with a standing clock.
  ~MatchHud() override { Time::SetScale(1); }

  // Makes a closed page, enters it in hud->Pages so that it can be opened by the name given here,
  // and returns it so that the caller can put the page's own component on the same node.
  Ref<PanelInstance> Page(Ref<Node> root, std::string name) {
    const Ref<PanelInstance> page = AddWidget(root, std::move(name))->node().Add<PanelInstance>();
    page->node().SetActive(false);
    hud->Pages.push_back(page);
    return page;
  }

  Ref<PlayerManager> players;
  Ref<DataManager> data;
  Ref<PlayerHUDCanvas> hud;
  Ref<GameMenuCanvas> menu;
  Ref<EndMatchHUD> end;
  Ref<GUIScoreBarLoader> board;
  Ref<BattleRoyaleGamePlay> rules;
};

// The small map is the witness for what pages do to the view, and the whole canvas for life and
// death.
TEST_F(MatchHud, TheViewShowsForALivingCharacterAndGoesWithItsDeathOrAPageThatFreesTheMouse) {
  const Ref<HumanCharacter> mine = Spawn("me", 1);
  test::RunFrames(2);
  EXPECT_TRUE(hud->Canvas->IsActiveSelf());
  EXPECT_TRUE(MouseLock::MouseLocked());
  EXPECT_FALSE(hud->MiniMap->IsActiveSelf()) << "the rules keep it away until the battle";
  test::Advance(kCountdown + 0.2f);
  EXPECT_TRUE(hud->MiniMap->IsActiveSelf());

  hud->OpenPanelByName("Scoreboard");  // It keeps the mouse for the look.
  test::RunFrames(2);
  EXPECT_TRUE(hud->MiniMap->IsActiveSelf());
  EXPECT_TRUE(MouseLock::MouseLocked());
  hud->OpenPanelByName("InGameMenu");
  test::RunFrames(2);
  EXPECT_FALSE(hud->MiniMap->IsActiveSelf());
  EXPECT_FALSE(MouseLock::MouseLocked());
  hud->CloseAllPanels();
  test::RunFrames(2);
  EXPECT_TRUE(MouseLock::MouseLocked());

  // 255 is more than the 100 health of a fresh character, so one hit kills, and -1 names no
  // killer. The countdown has to be over by now, since nobody is hurt before the battle.
  mine->ApplyDamage(255, kUp, -1, 0);
  test::RunFrames(3);
  EXPECT_FALSE(hud->Canvas->IsActiveSelf());
  EXPECT_FALSE(MouseLock::MouseLocked());
}

TEST_F(MatchHud, InfoThatIsNotRepeatedGoesAfterATenthOfASecond) {
  Spawn("me", 1);
  test::RunFrames(2);
  // One call keeps the line up for a tenth of a second: it shows a frame later and is gone after
  // 0.15 s more. A caller that wants it to stay has to repeat the call.
  hud->ShowInfo("Open the box", {0, 1, 3});
  test::RunFrames(1);
  EXPECT_TRUE(hud->Info->node().IsActiveSelf());
  EXPECT_EQ(hud->Info->text, "Open the box");
  test::Advance(0.15f);
  EXPECT_FALSE(hud->Info->node().IsActiveSelf());
}

TEST_F(MatchHud, TheHitMarkerShowsOnTheShootersSightForAMomentOnly) {
  const Ref<HumanCharacter> mine = Spawn("me", 1);
  const Ref<HumanCharacter> theirs = Spawn("them", 2, {0, 0, 4});
  // 1 is the net ID given to "me". The hits below carry the shooter's ID, and the marker must
  // answer only to the one that equals this.
  game->PlayerNetID = 1;
  const Ref<Crosshair> sight = mine->node().Add<Crosshair>();
  sight->CrosshairImg = Share(Sprite{});
  sight->CrosshairHit = Share(Sprite{});
  test::RunFrames(2);
  EXPECT_TRUE(hud->Crosshair->node().IsActiveSelf());
  EXPECT_FALSE(hud->CrosshairHit->node().IsActiveSelf());
  // The hits are handed straight to the other character's body without a shot, so the ID is the
  // only thing that differs between them.
  const Ref<HitMark> chest = theirs->node().GetInChildren<HitMark>();
  chest->OnHitTest({.Damage = 10, .ID = 2});  // Somebody else's shot.
  test::RunFrames(2);
  EXPECT_FALSE(hud->CrosshairHit->node().IsActiveSelf());
  chest->OnHitTest({.Damage = 10, .ID = 1});
  test::RunFrames(2);
  EXPECT_TRUE(hud->CrosshairHit->node().IsActiveSelf());
  test::Advance(sight->HitDuration + 0.1f);
  EXPECT_FALSE(hud->CrosshairHit->node().IsActiveSelf());
}

TEST_F(MatchHud, TheEndScreenPaysOnceAMatchAndKeepsTheFirstPlace) {
  const Ref<HumanCharacter> mine = Spawn("me", 1);
  mine->node().SetTag("Player");  // Counted by the rules.
  // Two waits in a row: the countdown runs out, the lone survivor wins, and the end page follows
  // kGameOverDelay later. The half second is slack.
  test::Advance(kCountdown + NetworkGameplayManager::kGameOverDelay + 0.5f);
  ASSERT_TRUE(hud->IsPanelOpened("GameOverPanel")) << "alone, the player has won";
  // A winner with no kills: the base and three times the first place's bonus.
  EXPECT_EQ(end->ScoreLabel->text, "250");
  EXPECT_EQ(data->playerInfo().Coins, 250);
  EXPECT_EQ(data->playerInfo().Exp, 250);

  mine->ApplyDamage(255, kUp, -1, 0);  // The zone catches the winner later.
  // A second full delay passes, so a "Lose" page or a second payment set off by this death would
  // have had time to appear.
  test::Advance(NetworkGameplayManager::kGameOverDelay + 0.5f);
  EXPECT_TRUE(hud->IsPanelOpened("GameOverPanel"));
  EXPECT_FALSE(hud->IsPanelOpened("Lose")) << "the dead player's page does not close the end";
  EXPECT_EQ(data->playerInfo().Coins, 250) << "paid once";
  EXPECT_EQ(end->RankSmallLabel->text, "1");
}

/// The end screen's pictures after a lone win, paid into a profile at `grade` with `exp`: the
/// preset's two and the grade's, with the next grade's when there is a picture for it.
class EndPictures : public MatchHud {
 protected:
  // Presets, icons, pictures and profile are all set before the clock moves, because the end
  // screen uses them when it opens during the wait.
  void WinFrom(int grade, int exp) {
    const Ref<CharacterManager> characters = CreateNode("Characters")->Add<CharacterManager>();
    characters->CharacterPresets.push_back({.Avatar = Sprite(), .TypeIcon = Sprite()});
    characters->SelectedCharacter = {.PlayerName = "Annika", .CharacterIndex = 0};
    Corvo::characterManager = characters;
    // Icons are indexed by grade less one: grade 1 has [0] and grade 3 has [2]. There is no [3],
    // so grade 3 has no next picture.
    for (int i = 0; i < 3; ++i) players->gradeIcons.push_back(Sprite());
    // The loop goes over pointers to the fields of the end screen, so each assignment lands in the
    // field itself. The pictures start switched off, so one that is on later was switched on by
    // the screen.
    for (Ref<Image>* picture :
         {&end->PlayerShorcut, &end->_characterTypeIcon, &end->curGradeIcon, &end->nextGradeIcon}) {
      *picture = AddWidget(end->node(), "Picture")->node().Add<Image>();
      (*picture)->node().SetActive(false);
    }
    data->playerInfo({.Grade = grade, .Exp = exp});
    const Ref<HumanCharacter> mine = Spawn("me", 1);
    mine->node().SetTag("Player");
    test::Advance(kCountdown + NetworkGameplayManager::kGameOverDelay + 0.5f);
    ASSERT_TRUE(hud->IsPanelOpened("GameOverPanel"));
    preset = characters->CharacterPresets[0];
  }

  // Inside this class the name Sprite means this function, so the engine's type needs its
  // qualifier. Each call makes a new object, which lets Shows tell pictures apart by comparing
  // pointers.
  static SpritePtr Sprite() { return Share(engine::Sprite{}); }
  static bool Shows(const Ref<Image>& picture, const SpritePtr& sprite) {
    return picture->node().IsActiveSelf() && picture->sprite == sprite;
  }

  CharacterPreset preset;
};

TEST_F(EndPictures, ARisenGradeShowsItsPictureAndTheNextOnesBesideTheCharactersOwn) {
  WinFrom(1, 900);  // 250 more reach grade 2.
  EXPECT_TRUE(Shows(end->PlayerShorcut, preset.Avatar));
  EXPECT_TRUE(Shows(end->_characterTypeIcon, preset.TypeIcon));
  EXPECT_EQ(data->playerInfo().Grade, 2);
  // 900 + 250 = 1150 passes the 1000 that ends grade 1. Grade 2 then has icon [1], and grade 3,
  // the next, has [2].
  EXPECT_TRUE(Shows(end->curGradeIcon, players->gradeIcons[1]));
  EXPECT_TRUE(Shows(end->nextGradeIcon, players->gradeIcons[2]));
}

TEST_F(EndPictures, TheLastGradeWithAPictureShowsNoNextOne) {
  // 2000 + 250 = 2250 does not lift grade 3, so the missing next picture is due to the list of
  // icons alone.
  WinFrom(3, 2000);
  EXPECT_EQ(data->playerInfo().Grade, 3);
  EXPECT_FALSE(end->nextGradeIcon->node().IsActiveSelf());
}

// RaiseGrade changes the grade in place and returns whether it rose. Experience is a total that is
// not spent on the way: with a step of 1000, grade 1 ends at 1000 and grade 2 at 2000, so 900 +
// 1250 = 2150 passes both in one call.
TEST(EndMatch, ExperienceRaisesTheGradeByAStepOfItsOwnForEachGrade) {
  struct Case {
    PlayerInfo before;
    int gained;
    int grade;
  };
  const Case cases[] = {
      {{.Grade = 1, .Exp = 900}, 1250, 3},  // 2150 of the 2000 that grade 3 takes.
      {{.Grade = 1, .Exp = 0}, 999, 1},
      {{.Grade = 1, .Exp = 0}, 1000, 2},
      {{.Grade = 4, .Exp = 3500}, 0, 4},
  };
  for (const Case& each : cases) {
    PlayerInfo info = each.before;
    info.Exp += each.gained;
    EXPECT_EQ(EndMatchHUD::RaiseGrade(info, 1000), each.grade != each.before.Grade);
    EXPECT_EQ(info.Grade, each.grade) << each.before.Exp << " + " << each.gained;
  }
  // With a step of 0 no grade costs anything, so climbing while the experience suffices would
  // never stop by itself. The test gets past this call only if there is another end to it.
  PlayerInfo info{.Grade = 1, .Exp = 10};
  EXPECT_TRUE(EndMatchHUD::RaiseGrade(info, 0)) << "a step of nothing still ends";
}

TEST_F(MatchHud, ThePauseMenuStopsTheClockAndItRunsAgainHoweverTheMenuCloses) {
  Spawn("me", 1);
  test::RunFrames(2);
  hud->OnPauseBtnClicked();
  EXPECT_EQ(Time::Scale(), 0);
  // This bypasses menu->Resume(), so the clock must start again because the page has closed, not
  // because a button was pressed. The frames below run even though the scale is 0.
  hud->ClosePanelByName("InGameMenu");  // As Escape closes it.
  test::RunFrames(2);
  EXPECT_EQ(Time::Scale(), 1);
  hud->OnPauseBtnClicked();
  menu->Resume();
  test::RunFrames(2);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(hud->IsPanelOpened("InGameMenu"));
}

TEST_F(MatchHud, AHealthDropFlashesTheScreenAtFullStrengthAndItFades) {
  const Ref<HumanCharacter> mine = Spawn("me", 1);
  const Ref<ScreenDamage> flash = CreateNode("Flash")->Add<ScreenDamage>();
  flash->DamageSprite = CreateNode("Sprite")->Add<Image>();
  test::Advance(kCountdown + 0.2f);  // Nobody is hurt before the battle.
  // A zero here also shows that the character's arrival with full health was not taken for a drop.
  EXPECT_FLOAT_EQ(flash->alpha, 0);
  mine->ApplyDamage(10, kUp, -1, 0);
  test::RunFrames(1);
  // The bound lies below 1 to leave room for the fade in the frame that has just run.
  EXPECT_GT(flash->alpha, 0.6f);
  test::Advance(0.5f);
  EXPECT_LT(flash->DamageSprite->color.a, 0.01f);
}

TEST_F(MatchHud, TheScoreboardListsEveryPlayerUnderItsTeamAndThoseWithoutOneWithoutAHeading) {
  const Ref<PlayersManager> registry = rules->playersManager;
  // Neither 3 nor 7 has a character: the rows come from the registry alone. Ann enters with 0
  // kills and 1 death, and AddScore adds 2 and 0, hence "Ann 2 1".
  registry->UpdatePlayerInfo(3, 0, 1, "Ann", "A", "", true);
  registry->UpdatePlayerInfo(7, 0, 0, "Bo", "", "", true);
  registry->AddScore(3, 2, 0);
  test::RunFrames(2);
  hud->OpenPanelByName("Scoreboard");
  test::RunFrames(2);
  List<std::string> shown;
  // Rows are read in the order of the children, so the list below checks the order too: a heading,
  // its member, then the player without a team.
  for (const Ref<Node>& row : board->Canvas->node().Children()) {
    if (const Ref<GUITeamBar> team = row->Get<GUITeamBar>())
      shown.push_back("team " + team->TeamName->text);
    if (const Ref<GUIScoreBar> bar = row->Get<GUIScoreBar>()) {
      shown.push_back(bar->Name->text + " " + bar->Kills->text + " " + bar->Deads->text);
    }
  }
  EXPECT_EQ(shown, (List<std::string>{"team A", "Ann 2 1", "Bo 0 0"}));

  registry->AddScore(7, 1, 0);
  test::RunFrames(2);
  // Three are the heading and two players. Rows kept from the first drawing would come on top of
  // these.
  EXPECT_EQ(board->Canvas->node().Children().size(), 3u) << "drawn again, not added to";
}

TEST_F(MatchHud, APlaceInTheWorldLandsOnTheMapInProportion) {
  const Ref<Minimap> map = CreateNode("Map")->Add<Minimap>();
  map->WorldRealSize = {1000, 1000};
  // The map's y comes from the world's z: 500 / 1000 * 200 = 100 and 250 / 1000 * 200 = 50. The
  // height is ignored.
  EXPECT_EQ(map->WorldPositionToMap({200, 200}, {500, 0, 250}), Vec2(100, 50));
  EXPECT_EQ(Minimap::resize({200, 200}, {1000, 500}), Vec2(0.2f, 0.4f));
}

// Only the line counts, not the area within it. The edges are 100 from the middle and the corners
// about 141, so a radius of 150 misses the picture while 125 cuts across its corners. The ring at
// 130 with radius 50 spans 80 to 180 and so crosses the edge at 100.
TEST(Minimap, ARingDrawsOnThePictureOnlyWhereItsLineCrossesIt) {
  struct Case {
    Vec2 centre;
    float diameter;
    bool drawn;
  };
  // On a picture 200 across, from its middle.
  const Case cases[] = {
      {{0, 0}, 50, true},       // wholly inside
      {{0, 0}, 300, false},     // encloses the whole picture, whose corners are 141 away
      {{0, 0}, 250, true},      // beyond the edges' middles, short of the corners
      {{400, 0}, 100, false},   // wholly outside
      {{130, 0}, 100, true},    // over the right edge
      {{130, 130}, 60, false},  // off the corner: 42 from it, radius 30
      {{0, 0}, 0, false},       // no ring
  };
  for (const Case& each : cases) {
    EXPECT_EQ(Minimap::RingCrossesPicture(each.centre, each.diameter, {200, 200}), each.drawn)
        << each.centre.x << "," << each.centre.y << " across " << each.diameter;
  }
}

TEST_F(MatchHud, TheBigMapNamesARingOnlyWhileItIsDrawnOnThePicture) {
  const Ref<Node> page = CreateNode("MapPage");
  const Ref<MiniMapBig> big = page->Add<MiniMapBig>();
  big->WorldRealSize = {1000, 1000};
  big->MapSize = {200, 200};
  big->SafeArea = AddWidget(page, "SafeArea");
  big->DeadArea = AddWidget(page, "DeadArea");
  big->SafeLegend = page->AddChild("SafeLegend");
  big->DeadLegend = page->AddChild("DeadLegend");
  const Ref<Node> safe = CreateNode("Safe", {500, 0, 500});
  rules->safeArea = safe;
  // Without a boundary the big map must cope with a null ring and keep that legend off.
  rules->lastDeadArea = nullptr;

  // 200 map units for 1000 of the world make 0.2, so this ring is 400 across on the map. Its
  // radius of 200 passes the corners, 141 away.
  safe->SetLocalScale({2000, 1, 2000});  // Around the whole map, as before the first shrink.
  test::RunFrames(2);
  EXPECT_TRUE(big->SafeArea->node().IsActiveSelf());
  EXPECT_FALSE(big->SafeLegend->IsActiveSelf()) << "the ring lies outside the picture";
  EXPECT_FALSE(big->DeadLegend->IsActiveSelf()) << "no boundary yet";

  // Now 400 * 0.2 = 80 across, wholly inside the picture, so the name comes back.
  safe->SetLocalScale({400, 1, 400});
  test::RunFrames(2);
  EXPECT_TRUE(big->SafeLegend->IsActiveSelf());
  EXPECT_FALSE(big->DeadLegend->IsActiveSelf());
}

// Rounding has to come first: 59.6 split before rounding would read "0:60". Seconds get no leading
// zero, and a time below zero counts as zero.
TEST(Minimap, TheClockRoundsToWholeSecondsBeforeItSplitsThem) {
  const std::pair<float, const char*> cases[] = {
      {59.6f, "1:0"}, {65.4f, "1:5"}, {0, "0:0"}, {125, "2:5"}, {-3, "0:0"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(Minimap::ClockText(seconds), text);
}

TEST_F(MatchHud, AChatLineIsNamedByTheServerAndReachesTheLog) {
  const Ref<HumanCharacter> mine = Spawn("me", 1);
  // Submit is given the text alone, so the name in the log has to come from the character.
  mine->UserName = "Annika";
  test::RunFrames(2);
  const Ref<ChatLog> chat = ChatLog::Current();
  ASSERT_TRUE(chat);
  chat->Submit("");
  test::RunFrames(2);
  EXPECT_EQ(chat->Log, "") << "an empty line is not sent";
  // The angle brackets are taken out of what the player typed, so the tags turn into plain words.
  // The yellow ones around the name survive because they are not part of the typed text.
  chat->Submit("over <color=red>here</color>");
  test::RunFrames(3);
  EXPECT_EQ(chat->Log, "\n<color=yellow>Annika : </color>over color=redhere/color");
  EXPECT_TRUE(chat->showLog);
  test::Advance(chat->ShowTextDuration + 0.5f);
  EXPECT_FALSE(chat->showLog);
}

}  // namespace
}  // namespace online
