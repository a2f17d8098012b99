/*
 * Builds the services' pages once on a shared canvas, with the hub's reward amounts as they stand
 * at that moment. Each builder makes the nodes, adds the page's component and fills its public
 * fields with the parts it works on; the buttons are bound to that component's methods. What
 * happens on a click, and when a page shows, is left to the components. The loading screen has no
 * component, so its node goes to the hub instead.
 */
#include "content/services/service_pages.h"

#include <fmt/core.h>

#include "content/art/theme/theme.h"
#include "services/hub/ad_manager.h"
#include "services/popups/exit_pop_up.h"
#include "services/popups/pop_ups.h"
#include "services/popups/rate_page.h"
#include "services/social/social_btns_controller.h"
#include "services/web/lc_more_games.h"

namespace content {
namespace {

using engine::Node;
using engine::Ref;
using namespace services;
using ui::Icon;

// Sets both the number of star buttons and the length of RatePage's FillStars.
constexpr int kStars = 5;
constexpr int kMoreGamesTiles = 4;
constexpr float kPopUpWidth = 520;

/// A dialog's column, which slides in as the services' pop-ups do.
Ref<Node> PanelOf(Ref<Node> dialog) { return ui::Parent(dialog).Content(); }

// Returns the component and not the dialog. Callers reach the dialog through page->node(), and
// have to set PopUp themselves before they fill the panel.
template <class Page>
Ref<Page> PopUp(Ref<Node> canvas, const char* name, std::string title) {
  const Ref<Node> dialog = ui::Dialog(canvas, name, std::move(title), kPopUpWidth);
  return dialog->Add<Page>();
}

Ref<engine::Text> CentredParagraph(ui::Parent parent, std::string name, std::string text = {}) {
  return ui::Paragraph(parent, std::move(name), std::move(text)).Justified(engine::Align::kCentre);
}

// Starts hidden, and the hub gets the reference with which to show it. The plate is added before
// the column, so it stays behind the text.
void BuildLoading(Ref<Node> canvas, Ref<AdManager> hub) {
  const auto screen = ui::Screen(canvas, "Loading").Hidden();
  ui::Plate(screen, "Backdrop", ui::kNight);
  const auto column =
      ui::Column(screen, "Wait", ui::kPadding).Across(engine::Align::kCentre).At(ui::kCentre);
  ui::Display(column, "Name", "Harrowmarch");
  ui::Spinner(column).Size(48, 48);
  ui::Caption(column, "Caption", "Loading").Justified(engine::Align::kCentre);
  hub->Loading = screen;
}

void BuildWelcomeGift(Ref<Node> canvas, int coins) {
  const auto page = PopUp<WelcomeGiftPage>(canvas, "WelcomeGiftPage", "Welcome, recruit");
  // Most of what follows goes into this column, so that it moves with the panel when it slides.
  page->PopUp = PanelOf(page->node());
  ui::Symbol(page->PopUp, "Gift", Icon::kGift, 72).Tinted(ui::kAccent);
  CentredParagraph(page->PopUp, "Desc", "Your squad has pooled its pay to get you started.");
  // The amount is written once, when the page is built, so a later change of the hub's reward
  // would not show here.
  ui::CoinChip(page->PopUp, "Amount", std::to_string(coins));
  // The page has no back button of its own: the gift is claimed with this button or with Return.
  page->ClaimBtn = ui::PrimaryButton(page->PopUp, "ClaimWelcomeGift", "Claim", Icon::kCheck, page,
                                     &WelcomeGiftPage::claimBtnClick)
                       .HiddenKey(engine::Key::kReturn);
}

void BuildShare(Ref<Node> canvas) {
  const auto page = PopUp<SharePage>(canvas, "SharePage", "Call in your squad");
  page->PopUp = PanelOf(page->node());
  ui::Symbol(page->PopUp, "Share", Icon::kShare, 64).Tinted(ui::kAccent);
  page->Desc = CentredParagraph(page->PopUp, "Desc", "Share Harrowmarch with your friends.");
  ui::PrimaryButton(page->PopUp, "ShareClick", "Share", Icon::kShare, page, &SharePage::ShareClick);
  // The back button goes on the dialog node and not in the panel, so it is not part of the column
  // that slides.
  page->CloseBtn = ui::BackButton(page->node(), "Close", page, &SharePage::Close);
}

void BuildRate(Ref<Node> canvas) {
  const auto page = PopUp<RatePage>(canvas, "RatePage", "Rate Harrowmarch");
  page->PopUp = PanelOf(page->node());
  page->Desc = CentredParagraph(page->PopUp, "Desc", "How many stars would you give us?");
  const auto stars = ui::Row(page->PopUp, "Stars", ui::kGap).Justified(engine::Align::kCentre);
  // Stars count from 1 but FillStars from 0: the third button calls StarClick(3), and its lit star
  // is FillStars[2].
  for (int star = 1; star <= kStars; ++star) {
    const auto button =
        ui::IconButton(stars, "StarClick", Icon::kEmptyStar, page, &RatePage::StarClick, star);
    // The lit star lies centred over the button's empty one, so a star can look lit or empty
    // without a change of the button's icon.
    page->FillStars.push_back(ui::Symbol(button, "Lit", Icon::kStar, 30)
                                  .Tinted(ui::kAccent)
                                  .Floating()
                                  .At(ui::kCentre)
                                  .Frame());
  }
  page->RateBtn = ui::PrimaryButton(page->PopUp, "RateClick", "Rate now", Icon::kStar, page,
                                    &RatePage::RateClick);
  page->ThankYouBtn =
      ui::Button(page->PopUp, "ThankYouClick", "Thank you", page, &RatePage::ThankYouClick);
  ui::BackButton(page->node(), "Close", page, &RatePage::Close);
}

// The button's label is fixed with videoCoins now: 200 gives "Watch a video for 200 more".
// RewardDesc is made without a text, and the page keeps the reference to it.
void BuildCoinsAdded(Ref<Node> canvas, int videoCoins) {
  const auto page = PopUp<CoinsAddedPopUp>(canvas, "CoinsAddedPopUp", "");
  page->PopUp = PanelOf(page->node());
  page->Desc = ui::Title(page->PopUp, "Desc", "Coins added").Justified(engine::Align::kCentre);
  ui::Symbol(page->PopUp, "Coin", Icon::kCoin, 72).Tinted(ui::kAccent);
  page->RewardDesc = CentredParagraph(page->PopUp, "RewardDesc");
  ui::Button(page->PopUp, "WatchVideoClick", fmt::format("Watch a video for {} more", videoCoins),
             Icon::kVideo, page, &CoinsAddedPopUp::WatchVideoClick);
  page->CloseBtn = ui::BackButton(page->node(), "Close", page, &CoinsAddedPopUp::Close);
}

void BuildMenuAd(Ref<Node> canvas) {
  // Calls ui::Dialog directly, because this page is 720 wide and the PopUp helper fixes the width
  // at kPopUpWidth.
  const Ref<Node> dialog = ui::Dialog(canvas, "MenuAdPage", "New from the makers", 720);
  const auto page = dialog->Add<MenuAdPage>();
  // The tile is slightly larger than the picture centred in it, which leaves a rim of 8 at the
  // sides and 4.5 above and below.
  const auto link = ui::Tile(dialog, "MenuAdClick", page, &MenuAdPage::MenuAdClick).Size(656, 369);
  page->MenuAdImg = ui::Picture(link, "MenuAdImg").Size(640, 360).At(ui::kCentre);
  page->MenuAdImg->color.a = 0;  // Fades in when shown.
  ui::Caption(dialog, "Hint", "Tap the picture to see it").Justified(engine::Align::kCentre);
  page->CloseBtn = ui::BackButton(dialog, "Close", page, &MenuAdPage::Close);
}

void BuildExit(Ref<Node> canvas) {
  // The component sits on an outer group with the dialog as its child, so the dialog can be hidden
  // while the component stays active.
  const auto exit = ui::Group(canvas, "ExitPopUp").Frame()->Add<ExitPopUp>();
  exit->ExitInNoNet = ui::Dialog(exit->node(), "ExitInNoNet", "Leave Harrowmarch?");
  exit->PopUp = PanelOf(exit->ExitInNoNet);
  CentredParagraph(exit->PopUp, "Desc", "Your progress and coins are saved.");
  const auto row = ui::Row(exit->PopUp, "Answers").Justified(engine::Align::kCentre);
  exit->NoBtn = ui::Button(row, "NoClick", "Stay", exit, &ExitPopUp::NoClick);
  exit->YesBtn = ui::StyledButton(row, "YesClick", "Quit", Icon::kExit, ui::Emphasis::kDanger)
                     .OnClick(exit, &ExitPopUp::YesClick);
}

/// One social page's button, with the coins that it pays beside its label.
Ref<engine::Text> SocialButton(ui::Parent strip, const char* name, std::string label, Icon icon,
                               Ref<SocialBtnsController> controller,
                               void (SocialBtnsController::*click)(), Ref<Node>& button) {
  // Hands back two things: the node goes out through `button`, and the text of the coin chip is
  // the return value. The chip is a child of the button, so it shows and hides with it.
  const auto pressed = ui::Button(strip, name, std::move(label), icon, controller, click);
  button = pressed;
  // The chip's name comes from the button's: "TwitterBtnClick" gives "TwitterBtnClickCoins".
  return ui::CoinChip(pressed, fmt::format("{}Coins", name));
}

void BuildSocialStrip(Ref<Node> canvas) {
  const auto strip =
      ui::Card(canvas, "SocialBtns", ui::kGap).Width(360).At(ui::kBottomRight, {40, 40});
  // Added before the buttons, because each call below binds a method of it and writes into two of
  // its fields.
  const auto social = Ref<Node>(strip)->Add<SocialBtnsController>();
  ui::Caption(strip, "Heading", "Follow the makers");
  social->FBCoinsTxt = SocialButton(strip, "FacebookBtnClick", "Like our page", Icon::kLike, social,
                                    &SocialBtnsController::FacebookBtnClick, social->FacebookBtn);
  social->YoutubeCoinsTxt =
      SocialButton(strip, "YoutubeBtnClick", "Subscribe", Icon::kVideo, social,
                   &SocialBtnsController::YoutubeBtnClick, social->YoutubeBtn);
  social->TwitterCoinsTxt =
      SocialButton(strip, "TwitterBtnClick", "Follow us", Icon::kChat, social,
                   &SocialBtnsController::TwitterBtnClick, social->TwitterBtn);
  social->InstagramCoinsTxt =
      SocialButton(strip, "InstagramBtnClick", "See our photos", Icon::kCamera, social,
                   &SocialBtnsController::InstagramBtnClick, social->InstagramBtn);
  // Each network has its own field, so the amounts can differ. The chips were made without an
  // amount, so a change here needs none above.
  social->FBRewardCoins = social->YoutubeRewardCoins = 150;
  social->TwitterRewardCoins = social->InstagramRewardCoins = 150;
}

void BuildMoreGamesPanel(Ref<Node> canvas) {
  const auto panel = ui::Card(canvas, "LCMoreGames", ui::kGap).Width(248).At(ui::kRight, {40, 0});
  const auto games = Ref<Node>(panel)->Add<LCMoreGames>();
  const auto head = ui::Row(panel, "Head");
  ui::Caption(head, "Heading", "More games");
  ui::Spacer(head);
  ui::IconButton(head, "HideLCMoreGames", Icon::kClose, games, &LCMoreGames::Close);
  // The height fits one picture, as all of them are placed at the group's centre.
  const auto tiles = ui::Group(panel, "Tiles").Height(200);
  for (int tile = 0; tile < kMoreGamesTiles; ++tile) {
    const auto picture = ui::Picture(tiles, "MGBtnClick").Size(200, 200).At(ui::kCentre);
    // A plain picture is not a button, so it is told to catch pointers and gets a Button component
    // by hand.
    picture->catchesPointers = true;
    // The index starts at 0, unlike the stars, and matches the picture's place in MGList: the last
    // tile calls MGBtnClick(3).
    picture->node().Add<engine::Button>()->onClick.Add(
        engine::Bind(games, &LCMoreGames::MGBtnClick, tile));
    games->MGList.push_back(picture);
  }
}

}  // namespace

// The hub must have its reward amounts before this call, since they are read here and written into
// labels. It must run once per canvas, as nothing checks for pages that are already there.
void BuildServicePages(Ref<Node> canvas, Ref<AdManager> hub) {
  BuildLoading(canvas, hub);
  BuildSocialStrip(canvas);
  BuildMoreGamesPanel(canvas);
  BuildMenuAd(canvas);
  BuildShare(canvas);
  BuildRate(canvas);
  BuildCoinsAdded(canvas, hub->RewardToWatchAnotherVideo);
  BuildWelcomeGift(canvas, hub->WelcomeGiftReward);
  BuildExit(canvas);
}

}  // namespace content
