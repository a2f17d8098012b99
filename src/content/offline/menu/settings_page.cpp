#include "content/art/gear/vehicles.h"
#include "content/art/theme/theme.h"
#include "content/offline/menu/menu_pages.h"
#include "offline/menu/checkslidervalue.h"
#include "offline/menu/loadinganim.h"
#include "offline/menu/menu_widgets.h"
#include "offline/menu/settingspage.h"

namespace content::menu_pages {
namespace {

constexpr int kLoadingCanvasOrder = 10;

engine::SpritePtr HelicopterPicture() {
  return ui::ModelSprite("LoadingHelicopter", [](Ref<Node> root) { art::AddHelicopter(root); },
                         {.width = 1024, .height = 540, .viewAngles = {14, 235, 0}});
}

}  // namespace

void AddSettings(Ref<Node> canvas) {
  auto dialog = ui::Dialog(canvas, "Settingspage", "Settings", 560);
  const Ref<Node> node = dialog;

  auto sound = ui::Setting(dialog, "Sound");
  auto soundOn = ui::Button(sound, "Soundonfunc", "Off", ui::Icon::kMuted).Width(160).Silent();
  auto soundOff = ui::Button(sound, "Soundofffunc", "On", ui::Icon::kSound).Width(160).Silent();

  auto look = ui::Setting(dialog, "Look sensitivity");
  const auto slider = ui::Slider(look, "Sensitivity", om::Checkslidervalue::kLowest,
                                 om::Checkslidervalue::kHighest, true)
                          .Width(240);
  // Added before the page's own behaviour, so that it is created before the page hides itself and
  // the stored step is in force from the menu's first frame.
  const auto check = slider.Frame()->Add<om::Checkslidervalue>();
  check->_Slidervalue = slider;
  slider.OnChanged(check, &om::Checkslidervalue::CheckSlidervaluefunc);
  ui::Caption(dialog, "Hint", "Aiming speed in missions, from 0 to 10");

  const auto settings = node->Add<om::Settingspage>();
  settings->Setanim = ui::Slide(dialog, ui::kTop);
  settings->Soundon = soundOn.Frame();
  settings->Soundoff = soundOff.Frame();
  soundOn.OnClick(settings, &om::Settingspage::Soundonfunc);
  soundOff.OnClick(settings, &om::Settingspage::Soundofffunc);
  ui::BackButton(dialog, "SettingsDown", settings, &om::Settingspage::SettingsDown).Silent();
}

void AddOverlays(Ref<Node> canvas, om::Menupage& menu) {
  auto fade = ui::Plate(canvas, "Fadeobj", ui::kNight.WithAlpha(0.55f));
  fade->catchesPointers = false;
  fade.Frame()->SetActive(false);
  menu.Fadeobj = fade.Frame();

  // A canvas of its own over everything, built switched off, so that its bar loads nothing until
  // a mission starts.
  const Ref<Node> screen = ui::Canvas("Loadingset", kLoadingCanvasOrder);
  screen->Add<om::Canvashandler>();
  screen->SetActive(false);
  auto loading = ui::Screen(screen, "LoadingScreen");
  ui::Plate(loading, "Shade", ui::kNight.WithAlpha(1));
  ui::Glow(loading, "Glow", 900, ui::kAccent.WithAlpha(0.16f)).At(ui::kCentre, {0, 120});
  ui::Picture(loading, "Helicopter", HelicopterPicture()).Size(560, 300).At(ui::kCentre, {0, 150});
  ui::Vignette(loading, "Vignette", ui::kNight, 0.5f);
  auto column = ui::Column(loading, "Progress", ui::kWideGap).Width(640).At(ui::kBottom, {0, 96});
  ui::Title(column, "Heading", "Deploying");
  ui::Paragraph(column, "Tip",
                "Open your canopy low, but not too low: soldiers on the ground shoot at divers.");
  const auto bar = screen->Add<om::Loadinganim>();
  bar->_ProgressBarSlider = ui::Bar(column, "_ProgressBarSlider");
  auto number = ui::Row(column, "Percent", 4);
  ui::Spacer(number);
  bar->_Loadingnumbertext = ui::Heading(number, "_Loadingnumbertext", "0");
  ui::Caption(number, "PercentSign", "%");
  ui::Spacer(number);
  ui::Spinner(loading).At(ui::kBottomRight, {48, 48});
  menu.Loadingset = screen;
}

}  // namespace content::menu_pages
