/*
 * Draws the phone's own screens as nodes on PhoneCanvas, above the game and the services' pop-ups.
 * Each Show method builds a screen and gives its buttons lambdas that end in Dismiss, which
 * removes the screen before it reports the answer. The video, the web page and the notice have
 * fixed node names, so that a later call can find and replace them. Toasts are passed straight to
 * the theme.
 */
#include "content/services/phone_screens.h"

#include <fmt/core.h>

#include "content/art/theme/theme.h"
#include "content/services/maker_games.h"
#include "content/services/service_canvas.h"
#include "engine/animation/tween.h"
#include "engine/scene/scene.h"

namespace content {
namespace {

using engine::Node;
using engine::Ref;
using ui::Icon;

// These names are the only link between a Show call and a later Hide or replacement, which look
// the screen up on PhoneCanvas.
constexpr char kVideo[] = "VideoAd";
constexpr char kWebPage[] = "WebPage";
constexpr char kNotice[] = "Notification";

/// Hides it at once and removes it at the frame's end, then reports.
void Dismiss(Ref<Node> screen, const std::function<void()>& report = {}) {
  // Lets the Hide methods pass on a failed search. The report is skipped as well, since nothing
  // was closed.
  if (!screen) return;
  screen->SetActive(false);
  screen->Destroy();
  // Runs last, so a report that opens another screen finds this one already hidden.
  if (report) report();
}

/// A full page, as the phone's own: it hides the game behind it.
Ref<Node> PhonePage(const char* name, std::string title) {
  const Ref<Node> page = ui::Page(PhoneCanvas(), name, std::move(title), 0);
  // The plate is added after the page has its own parts, so it would cover them if it were not
  // moved to the first place.
  Ref<Node>(ui::Plate(ui::Over(page), "Backdrop", ui::kNight))->SetSiblingIndex(0);
  return page;
}

/// A screen of that name that is still there, which a new one replaces.
void RemoveOld(const char* name) {
  // No report is passed on, so replacing a web page or a notice calls neither its onClose nor its
  // onEnd.
  if (const Ref<Node> old = PhoneCanvas()->Find(name)) Dismiss(old);
}

}  // namespace

// Plays no film: a still picture stands beside a timer. onEnd gets true when the time has run out
// and false when the player skips. `seconds` must be above zero, because the progress is divided
// by it.
void PhoneScreens::ShowVideo(float seconds, std::function<void(bool)> onEnd) {
  RemoveOld(kVideo);
  const Ref<Node> screen = ui::Screen(PhoneCanvas(), kVideo);
  ui::Plate(screen, "Backdrop", ui::kNight.WithAlpha(0.94f));
  // The video takes Escape and does nothing with it, so that the key cannot open the offer to
  // quit over it while the game goes on behind; Skip is the way out.
  const auto card =
      ui::Card(screen, "Player").Width(640).At(ui::kCentre).HiddenKey(ui::Key::kEscape);
  ui::Caption(card, "Sponsor", "Sponsored video");
  ui::Picture(card, "Still", BundledPicture("services/pictures/menu_ad.png")).Size(576, 324);
  ui::Paragraph(card, "Pitch", "Watchtower: hold the ridge until dawn. Coming soon.");
  const auto row = ui::Row(card, "Controls");
  const auto bar = ui::Bar(row, "Progress").Height(8).Grow();
  const auto left =
      ui::Label(row, "TimeLeft", fmt::format("{:.0f} s", seconds)).Tinted(ui::kMutedText);
  // Shared by Skip and the timer. The tween is stopped first, so that after a skip it cannot run
  // to its end and report a second time.
  const auto finish = [screen, onEnd](bool watched) {
    engine::StopTweens(screen);
    Dismiss(screen, [onEnd, watched] { onEnd(watched); });
  };
  ui::Button(row, "SkipVideo", "Skip", Icon::kSkip, [finish] { finish(false); });
  bar->SetFillAmount(0);
  // Rounds up, so that "0 s" appears only at the very end. With 5 seconds and 1.2 played, the bar
  // is at 0.24 and the label reads "4 s".
  const auto show = [bar, left, seconds](float played) {
    bar->SetFillAmount(played / seconds);
    left->text = fmt::format("{:.0f} s", std::ceil(seconds - played));
  };
  // Runs evenly from 0 to `seconds` in that same time, so the value is the time played. Real time
  // keeps it going while the game is paused.
  engine::TweenValue(screen, 0, seconds, seconds, show,
                     {.ease = engine::Ease::kLinear, .useRealTime = true, .onComplete = [finish] {
                        finish(true);
                      }});
}

void PhoneScreens::ShowToast(const std::string& text) { ui::Toast(text); }

// With onYes set this is a question, otherwise a message with a single OK. No and the back button
// just close it: a refusal is not reported.
void PhoneScreens::ShowDialog(const engine::OverlayDialog& dialog) {
  const Ref<Node> screen = ui::Dialog(PhoneCanvas(), dialog.name, dialog.title);
  ui::BackButton(screen, "Close", [screen] { Dismiss(screen); });  // Escape, as No.
  ui::Paragraph(screen, "Text", dialog.text);
  const auto row = ui::Row(screen, "Answers").Justified(engine::Align::kEnd);
  // Return is bound to OK alone. The question below gives Yes no key here, so a stray Return is
  // not taken as consent.
  if (!dialog.onYes) {
    ui::PrimaryButton(row, "Ok", "OK", [screen] {
      Dismiss(screen);
    }).HiddenKey(engine::Key::kReturn);
    return;
  }
  ui::Button(row, "No", "No", [screen] { Dismiss(screen); });
  // Copies onYes into the lambda, as `dialog` is a reference that may be gone by the time of the
  // click.
  ui::PrimaryButton(row, "Yes", "Yes", [screen, yes = dialog.onYes] { Dismiss(screen, yes); });
}

void PhoneScreens::ShowWebPage(const engine::OverlayWebPage& page) {
  RemoveOld(kWebPage);
  // One method serves two pages: a caller that sets onQuit gets the farewell with Stay and Quit,
  // any other gets the plain list of games.
  const bool isExit = static_cast<bool>(page.onQuit);
  const Ref<Node> screen = PhonePage(kWebPage, isExit ? "Before you go" : "More games");
  ui::BackButton(screen, "Close", [screen, onClose = page.onClose] { Dismiss(screen, onClose); });
  const auto column = ui::Column(screen, "Body").FillWidth();
  ui::Paragraph(column, "Intro",
                isExit ? "Thanks for playing Harrowmarch. The squad will be here when you return."
                       : "Other games from the makers of Harrowmarch.")
      .Justified(engine::Align::kCentre);
  const auto grid = ui::Grid(column, "Games", {260, 300}, 4);
  for (const MakerGame& game : MakerGames()) {
    // Copies the callback and the id, since `page` may not outlive the call. A tile closes the
    // page and reports only through onTile, not onClose. The inner test is needed because the
    // wrapping lambda is never empty, so Dismiss cannot notice a missing onTile.
    const auto open = [screen, onTile = page.onTile, id = std::string(game.applicationId)] {
      Dismiss(screen, [onTile, id] {
        if (onTile) onTile(id);
      });
    };
    const auto tile = ui::Tile(grid, "OpenLink", open);
    ui::Picture(tile, "Picture", BundledPicture(game.picture)).Size(228, 228).At(ui::kTop, {0, 16});
    ui::Heading(tile, "Title", game.title).At(ui::kBottom, {0, 16});
  }
  if (isExit) {
    const auto row = ui::Row(column, "Leave").Justified(engine::Align::kCentre);
    ui::Button(row, "Stay", "Keep playing",
               [screen, onClose = page.onClose] { Dismiss(screen, onClose); });
    ui::StyledButton(row, "Quit", "Quit", Icon::kExit, ui::Emphasis::kDanger)
        .OnClick([screen, onQuit = page.onQuit] { Dismiss(screen, onQuit); });
  }
}

// Closes the page without calling onClose, and does nothing when none is open.
void PhoneScreens::HideWebPage() { Dismiss(PhoneCanvas()->Find(kWebPage)); }

// Calls onEnd with true for Open and false for Dismiss. HideNotice and a newer notice remove it
// without an answer.
void PhoneScreens::ShowNotice(const std::string& text, std::function<void(bool)> onEnd) {
  RemoveOld(kNotice);
  // Modal like the other screens, so that a mouse that aims in play is free to answer it.
  const Ref<Node> notice = ui::Screen(PhoneCanvas(), kNotice);
  ui::Scrim(notice, ui::kTop, 320, 0.7f);
  const auto card = ui::Card(notice, "Card").Width(520).At(ui::kTop, {0, 24});
  const auto head = ui::Row(card, "Head", ui::kGap);
  ui::Symbol(head, "Bell", Icon::kBell, 22).Tinted(ui::kAccent);
  ui::Caption(head, "From", "Harrowmarch · now");
  ui::Paragraph(card, "Text", text);
  const auto row = ui::Row(card, "Answers").Justified(engine::Align::kEnd);
  ui::Button(row, "DismissNotification", "Dismiss",
             [notice, onEnd] { Dismiss(notice, [onEnd] { onEnd(false); }); });
  ui::PrimaryButton(row, "OpenNotification", "Open",
                    [notice, onEnd] { Dismiss(notice, [onEnd] { onEnd(true); }); });
  // Only the card is animated; the scrim behind it is there at once.
  ui::PopIn(card);
}

void PhoneScreens::HideNotice() { Dismiss(PhoneCanvas()->Find(kNotice)); }

namespace {

// Shared by both boards. Without rows it shows the `empty` sentence above an empty list. A row
// marked isAchieved gets a trophy in the accent colour, any other a muted lock.
void ShowBoard(const char* name, const char* title, const std::vector<engine::OverlayRow>& rows,
               const char* empty) {
  const Ref<Node> screen = PhonePage(name, title);
  ui::BackButton(screen, "CloseBoard", [screen] { Dismiss(screen); });
  const auto column = ui::Group(screen, "Board").Width(720).FillHeight().At(ui::kTop);
  if (rows.empty()) ui::Paragraph(column, "Empty", empty).Justified(engine::Align::kCentre);
  const auto list = ui::ScrollList(column, "Rows");
  for (const engine::OverlayRow& row : rows) {
    const auto line = ui::ListRow(list, "Row").FillWidth();
    ui::Symbol(line, "Mark", row.isAchieved ? Icon::kTrophy : Icon::kLock, 26)
        .Tinted(row.isAchieved ? ui::kAccent : ui::kMutedText);
    ui::Label(line, "Title", row.title);
    ui::Spacer(line);
    ui::Label(line, "Detail", row.detail).Tinted(ui::kMutedText);
  }
}

}  // namespace

void PhoneScreens::ShowLeaderboard(const std::vector<engine::OverlayRow>& rows) {
  ShowBoard("LeaderboardScreen", "Leaderboard", rows, "Win a mission to post your first score.");
}

void PhoneScreens::ShowAchievements(const std::vector<engine::OverlayRow>& rows) {
  ShowBoard("AchievementsScreen", "Achievements", rows, "There are no achievements yet.");
}

}  // namespace content
