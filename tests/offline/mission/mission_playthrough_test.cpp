/*
 * Plays the first mission in the running game through key presses, touches and button taps, from
 * the helicopter ride to the return to the menu. Tests of flight and walking launch straight into
 * the mission scene, while those about Escape and Return come through the menu so that the quit
 * offer can appear. A driver advances the game and waits for a widget, text or scene up to a limit
 * in seconds, so a step that never happens ends as a failure. Positions and flags are read from
 * the live player and diver objects.
 */
#include "content/application.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/ui/graphic.h"
#include "engine/ui/widget.h"
#include "offline/battle/player/playercontroller.h"
#include "offline/battle/player/virtualjoystick.h"
#include "offline/battle/skydive/fly_controls.h"
#include "offline/battle/skydive/player_fly_controller.h"
#include "offline/battle/tutorial/tutorialnew.h"
#include "playing/playthrough.h"

namespace offline::battle {
namespace {

using engine::Key;
using playtest::Driver;

class MissionPlaythrough : public test::Playthrough {
 protected:
  // Usable only while the mission scene is loaded, since both positions come from the objects that
  // the scene sets up.
  static Vec3 DiverPosition() { return Playerflycontroller::Obj->node().Position(); }
  static Vec3 PlayerPosition() { return playercontroller::Obj->node().Position(); }
  // The stick has to exist already, because the result of the search is used unchecked. A test
  // whose stick appears late waits for it first.
  template <class Stick>
  static Vec2 CentreOf() {
    return engine::FindFirst<Stick>()->node().template Get<engine::Widget>()->ScreenRect().Centre();
  }

  /// From the start of the game, past the welcome gift and through the menu into the first
  /// mission, with the services that offer to quit on an Escape that nothing else takes.
  Driver& StartFirstMission() {
    Driver& game = Launch();
    // Buttons are found by the name of the action they trigger. Each tap waits for its button, so
    // the order below has to follow the order of the menu pages.
    game.TapWhenReady("ClaimWelcomeGift", 20);
    game.TapWhenReady("EnterHarro");
    game.TapWhenReady("ShowModeselectionpage");
    game.TapWhenReady("Singmodesleected");
    game.TapWhenReady("Playbuttonclicked");
    game.TapWhenReady("Challengeclicked");
    game.UntilScene("Ingame1", 30);
    return game;
  }
  /// The game's own panel, or the page that the services show when they reach the network.
  static bool OffersToQuit(const Driver& game) {
    return game.Shows("Leave Harrowmarch?") || game.Shows("Before you go");
  }

  /// From the landing on, the same by keys and by thumbs: close the hint, walk, pause, resume,
  /// pause again and go home.
  static void WalkPauseAndGoHome(Driver& game, const std::function<void()>& walk) {
    // The limit of 90 s has to cover the rest of the descent, since the hint opens only after the
    // landing. The world stands still until it is closed, so walking can be tested only
    // afterwards.
    game.TapWhenReady("Hideshootcontrolset", 90);
    const Vec3 landed = PlayerPosition();
    EXPECT_LT(landed.y, 20) << "on the ground near y = 0";
    walk();
    // A distance above 3 tells a real walk from the small shifts of a player who is settling on
    // the ground.
    EXPECT_GT(engine::Distance(PlayerPosition(), landed), 3) << "it walked";
    game.Tap("Showpauseset");
    EXPECT_EQ(engine::Time::Scale(), 0);
    game.Tap("Hidepauseset", 1);
    EXPECT_EQ(engine::Time::Scale(), 1);
    // Going home from a second pause checks that the clock runs again in the menu, although it was
    // stopped when the button was tapped.
    game.Tap("Showpauseset");
    game.Tap("Gotohomenow");
    game.UntilScene("Menu", 30);
    EXPECT_EQ(engine::Time::Scale(), 1);
  }
};

TEST_F(MissionPlaythrough, ByKeysTheDiverRidesJumpsSteersOpensTheCanopyLandsAndWalksHome) {
  Driver& game = Launch({.scene = "Ingame1"});
  game.Wait(4);
  EXPECT_TRUE(game.CanPress("Jumpfromchopper"));
  EXPECT_FALSE(game.CanPress("OpenParachute")) << "no canopy to open aboard";
  // Space jumps while the diver is aboard and opens the canopy once he is falling, so the same key
  // is pressed twice in this test.
  game.Press(Key::kSpace);
  game.Wait(2);
  ASSERT_TRUE(Playerflycontroller::Obj->IsJumped);
  const Vec3 out = DiverPosition();
  game.KeyDown(Key::kD);
  game.Wait(3);
  game.KeyUp(Key::kD);
  // Multiplying by (1, 0, 1) removes the height, so the fall itself does not count as drift.
  EXPECT_GT(engine::Distance(DiverPosition() * Vec3(1, 0, 1), out * Vec3(1, 0, 1)), 2)
      << "it drifted sideways";
  EXPECT_TRUE(game.CanPress("OpenParachute"));
  game.Press(Key::kSpace);
  game.Wait(0.5f);
  EXPECT_EQ(Playerflycontroller::Obj->Flycount, 1) << "the canopy is open";
  EXPECT_FALSE(game.CanPress("OpenParachute")) << "and its button, which has done its work, gone";
  WalkPauseAndGoHome(game, [&] {
    game.KeyDown(Key::kW);
    game.Wait(2);
    game.KeyUp(Key::kW);
  });
}

TEST_F(MissionPlaythrough, TheSkyDiveHintsEveryLineAtItsOwnSize) {
  Driver& game = Launch({.scene = "Ingame1"});
  game.UntilText("Sky-dive", 10);
  const Ref<Node> card = engine::FindFirst<Tutorialnew>()->Flycontrolset;
  int lines = 0;
  for (const Ref<engine::Text>& text : card->GetAllInChildren<engine::Text>()) {
    // Key caps are left out of both the width check and the line count.
    if (text->isKeyCap) continue;
    const float room = text->node().Get<engine::Widget>()->ScreenRect().width;
    // The half unit of tolerance absorbs rounding in the layout.
    EXPECT_LE(text->PreferredSize().x, room + 0.5f) << text->text << " is shrunk to fit";
    ++lines;
  }
  // Guards against a card with little or no text, for which the loop would prove nothing.
  EXPECT_GE(lines, 5);
}

TEST_F(MissionPlaythrough, ByThumbsTheDiverJumpsSteersOpensTheCanopyLandsAndWalksHome) {
  // Written before the launch so that the game starts with touch controls.
  WriteSettings(R"({"touch": true})");
  Driver& game = Launch({.scene = "Ingame1"});
  game.TapWhenReady("Jumpfromchopper");
  game.Until(
      "the free fall", [] { return Playerflycontroller::Obj->IsJumped; }, 3);
  const Vec3 out = DiverPosition();
  // The fly stick comes up some time after the jump button, so its position cannot be read at
  // once.
  game.Until(
      "the fly stick", [] { return bool(engine::FindFirst<Flycontroljoystick>()); }, 5);
  const Vec2 stick = CentreOf<Flycontroljoystick>();
  game.TouchDown(1, stick);
  // The finger stays 60 to the right of the centre for the three seconds, because the stick steers
  // only while it is held.
  game.TouchMove(1, stick + Vec2(60, 0));
  game.Wait(3);
  game.TouchUp(1, stick + Vec2(60, 0));
  EXPECT_GT(engine::Distance(DiverPosition() * Vec3(1, 0, 1), out * Vec3(1, 0, 1)), 2)
      << "it drifted sideways";
  game.Tap("OpenParachute");
  EXPECT_EQ(Playerflycontroller::Obj->Flycount, 1) << "the canopy is open";
  WalkPauseAndGoHome(game, [&] {
    const Vec2 centre = CentreOf<Virtualjoystick>();
    game.TouchDown(1, centre);
    game.TouchMove(1, centre + Vec2(0, 70));
    game.Wait(2);
    game.TouchUp(1, centre);
  });
}

TEST_F(MissionPlaythrough, EscapeOnTheGroundHintClosesItAndThenPausesWithoutOfferingToQuit) {
  // Launching straight into the mission would leave out the services that offer to quit, and the
  // checks below would prove little.
  Driver& game = StartFirstMission();
  game.UntilWidget("Hideshootcontrolset", 90);
  game.Press(Key::kEscape);
  game.Wait(0.5f);
  EXPECT_FALSE(game.CanPress("Hideshootcontrolset")) << "the hint is closed";
  EXPECT_FALSE(OffersToQuit(game)) << "and no offer to quit stands over the fight";
  EXPECT_EQ(engine::Time::Scale(), 1) << "the world moves again";
  // The first Escape was used up by the hint, so only this one reaches the pause.
  game.Press(Key::kEscape);
  game.Wait(0.1f);
  EXPECT_TRUE(game.CanPress("Hidepauseset")) << "the next Escape pauses";
  EXPECT_EQ(engine::Time::Scale(), 0);
}

TEST_F(MissionPlaythrough, EscapeLeavesTheResumeOfferStandingAndTakesTheEndPanelHome) {
  Driver& game = StartFirstMission();
  game.TapWhenReady("Hideshootcontrolset", 90);
  game.UntilWidget("Watchvideobuttonclicked", 180);  // Standing still, the player is shot down.
  game.Press(Key::kEscape);
  game.Wait(0.5f);
  EXPECT_FALSE(OffersToQuit(game));
  EXPECT_TRUE(game.CanPress("Watchvideobuttonclicked")) << "the offer still stands";
  // This text is the button label of a lost mission, so its appearance shows that the offer ended
  // in failure. Ten seconds leave room for the countdown of five.
  game.UntilText("再试一次", 10);  // Its countdown runs out.
  game.Press(Key::kEscape);
  // Checked before any waiting, while the end panel is still giving way to the menu.
  EXPECT_FALSE(OffersToQuit(game));
  game.UntilScene("Menu", 30);
}

TEST_F(MissionPlaythrough, ReturnTakesTheEndPanelsButtonAsOnEveryOtherPanel) {
  Driver& game = StartFirstMission();
  game.TapWhenReady("Hideshootcontrolset", 90);
  game.UntilWidget("Watchvideobuttonclicked", 180);
  game.UntilText("再试一次", 10);
  // The button of the lost mission's panel leads to the menu, so reaching that scene proves that
  // Return pressed it.
  game.Press(Key::kReturn);
  game.UntilScene("Menu", 30);
}

TEST_F(MissionPlaythrough, ReturnStartsTheReviveVideoAndEscapeLeavesItToPlayOut) {
  Driver& game = StartFirstMission();
  game.TapWhenReady("Hideshootcontrolset", 90);
  game.UntilWidget("Watchvideobuttonclicked", 180);
  game.Press(Key::kReturn);
  game.Wait(0.2f);
  ASSERT_TRUE(game.CanPress("SkipVideo")) << "Return starts the video";
  game.Press(Key::kEscape);
  game.Wait(0.5f);
  EXPECT_FALSE(OffersToQuit(game)) << "no offer to quit over the video, with the fight behind";
  EXPECT_TRUE(game.CanPress("SkipVideo")) << "and the video goes on";
  // The fire button can be pressed again only when the video has closed and the fight controls are
  // back, so one condition covers both.
  game.Until(
      "the video's end and the fight", [&] { return game.CanPress("Shootnow"); }, 20);
  EXPECT_FALSE(playercontroller::Obj->IsDead) << "back up";
}

TEST_F(MissionPlaythrough, ADiverWhoDoesNothingStillComesDownNearTheFightUnderACanopy) {
  Driver& game = Launch({.scene = "Ingame1"});
  // From here on the test sends no input, so the jump, the canopy and the landing have to come
  // from the game's own timers and heights.
  game.Until(
      "the jump", [] { return Playerflycontroller::Obj->IsJumped; }, 20);
  game.Until(
      "the canopy", [] { return Playerflycontroller::Obj->Flycount == 1; }, 60);
  // Read as soon as the canopy opens, this shows that it opens with height to spare.
  EXPECT_GT(DiverPosition().y, 60) << "well above the ground";
  game.Until(
      "the landing", [] { return Playerflycontroller::Obj->HasLanded(); }, 60);
  EXPECT_LT(DiverPosition().z, -900) << "by the coast road, where the fight is";
}

}  // namespace
}  // namespace offline::battle
