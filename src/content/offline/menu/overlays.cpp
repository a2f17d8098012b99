/*
 * Adds what lies over the menu's pages: a dark veil on the menu's own canvas and a loading screen
 * on a separate one. Both are built switched off and handed to the Menupage through its Fadeobj
 * and Loadingset fields, so it can reach them later. The loading screen's bar and number are
 * likewise handed to a Loadinganim on that screen's root.
 */
#include "content/art/theme/theme.h"
#include "content/offline/menu/menu_pages.h"
#include "content/offline/menu/model_pictures.h"
#include "offline/menu/loadinganim.h"
#include "offline/menu/menu_widgets.h"

namespace content::menu_pages {
namespace {

constexpr int kLoadingCanvasOrder = 10;

}  // namespace

void AddOverlays(Ref<Node> canvas, om::Menupage& menu) {
  auto fade = ui::Plate(canvas, "Fadeobj", ui::kNight.WithAlpha(0.55f));
  // Lets clicks through to what lies under the veil, which dims the view without blocking it.
  fade->catchesPointers = false;
  fade.Frame()->SetActive(false);
  menu.Fadeobj = fade.Frame();

  // A canvas of its own over everything, built switched off, so that its bar loads nothing until
  // a mission starts.
  const Ref<Node> screen = ui::Canvas("Loadingset", kLoadingCanvasOrder);
  screen->Add<om::Canvashandler>();
  screen->SetActive(false);
  auto loading = ui::Screen(screen, "LoadingScreen");
  // Fully opaque, to hide the menu, and added first so that the glow, picture and text lie over
  // it.
  ui::Plate(loading, "Shade", ui::kNight.WithAlpha(1));
  ui::Glow(loading, "Glow", 900, ui::kAccent.WithAlpha(0.16f)).At(ui::kCentre, {0, 120});
  ui::Picture(loading, "Helicopter", HelicopterPicture()).Size(560, 300).At(ui::kCentre, {0, 150});
  ui::Vignette(loading, "Vignette", ui::kNight, 0.5f);
  auto column = ui::Column(loading, "Progress", ui::kWideGap).Width(640).At(ui::kBottom, {0, 96});
  ui::Title(column, "Heading", "Deploying");
  ui::Paragraph(
      column, "Tip",
      "The helicopter drops you by itself after 15 seconds: jump sooner to pick your spot.");
  const auto bar = screen->Add<om::Loadinganim>();
  bar->_ProgressBarSlider = ui::Bar(column, "_ProgressBarSlider");
  // The spacers at both ends keep the number and its sign centred together as the digits grow from
  // one to three. The sign is a separate text, so Loadinganim holds the number's text alone.
  auto number = ui::Row(column, "Percent", 4);
  ui::Spacer(number);
  bar->_Loadingnumbertext = ui::Heading(number, "_Loadingnumbertext", "0");
  ui::Caption(number, "PercentSign", "%");
  ui::Spacer(number);
  ui::Spinner(loading).At(ui::kBottomRight, {48, 48});
  menu.Loadingset = screen;
}

}  // namespace content::menu_pages
