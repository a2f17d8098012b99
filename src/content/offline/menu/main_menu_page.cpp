/*
 * Builds the main menu page and the things that the other menu pages share with it: background
 * picture, drifting glow, music and click sound. AddMainMenu puts the background and glow on the
 * canvas first so that they lie behind the pages, then creates the Menupage component and hands it
 * references to them. The buttons are bound to that component, so it has to exist before
 * AddMenuButtons runs.
 */
#include "content/art/sounds/sounds.h"
#include "content/art/theme/theme.h"
#include "content/offline/menu/menu_pages.h"
#include "content/services/menu_links.h"
#include "engine/animation/animator.h"
#include "offline/menu/menu_widgets.h"

namespace content::menu_pages {
namespace {

constexpr Color kMenuTint = Color::Hex(0xffb52e, 0.22f);
constexpr float kGlowDrift = 260;  ///< Units the background's light wanders.
constexpr float kFirstPopDelay = 0.12f;
constexpr float kPopInterval = 0.07f;

// Sets the source up and hands it back; no call here starts it, and Menupage receives both pieces
// of music.
Ref<engine::AudioSource> AddMusic(Ref<Node> parent, std::string name, art::Sfx loop) {
  const auto music = parent->AddChild(std::move(name))->Add<engine::AudioSource>();
  music->clip = art::SoundOf(loop);
  music->loop = true;
  music->volume = 0.55f;
  return music;
}

/// A warm light that wanders slowly behind the pages.
Ref<engine::Animator> AddDriftingGlow(Ref<Node> canvas) {
  auto glow = ui::Glow(canvas, "Bganim", 1100, kMenuTint).At(ui::kCentre);
  engine::Clip drift{.name = "Drift", .length = 18, .loops = true};
  // The last key equals the first and falls on the clip's length of 18 s, so the loop has no jump.
  // Each half crosses 2 * 260 = 520 units in 9 s, about 58 units a second; a changed length needs
  // its keys moved too.
  drift.tracks.push_back({.position = {{0, Vec3(-kGlowDrift, -80, 0)},
                                       {9, Vec3(kGlowDrift, 60, 0)},
                                       {18, Vec3(-kGlowDrift, -80, 0)}}});
  engine::AnimatorLayer layer{.name = "Drift",
                              .states = {{.name = "Drift", .clip = engine::Share(drift)}}};
  const auto animator = glow.Frame()->Add<engine::Animator>();
  animator->SetGraph(engine::Share(engine::AnimatorGraph{.layers = {std::move(layer)}}));
  return animator;
}

void AddMenuButtons(Ref<Node> page, Ref<om::Menupage> menu) {
  auto column = ui::Column(page, "Buttons", ui::kWideGap).Width(360).At(ui::kLeft, {96, -60});
  ui::Display(column, "Title", "Harrowmarch").Justified(ui::Align::kStart);
  ui::Caption(column, "Tagline", "Drop in. Hold the line. Come home.").Justified(ui::Align::kStart);
  ui::Spacer(column, ui::kWideGap);
  // Braced initialisers run from left to right, so this order is both the order down the column
  // and the order in which the buttons pop in.
  const Ref<Node> buttons[] = {
      ui::PrimaryButton(column, "ShowModeselectionpage", "Play", ui::Icon::kPlay, menu,
                        &om::Menupage::ShowModeselectionpage)
          .Silent()
          .WithKey(ui::Key::kReturn),
      ui::Button(column, "ShowUpgradenow", "Armoury", ui::Icon::kRifle,
                 [menu] {
                   // A lambda, since ShowUpgradenow takes an argument; it checks the reference at
                   // the time of the press.
                   if (menu) menu->ShowUpgradenow(true);
                 })
          .Silent(),
      ui::Button(column, "ShowSettingsnow", "Settings", ui::Icon::kSettings, menu,
                 &om::Menupage::ShowSettingsnow)
          .Silent(),
  };
  auto row = ui::Row(column, "Services", ui::kGap);
  ui::IconButton(row, "Showleaderboard", ui::Icon::kScores, menu, &om::Menupage::Showleaderboard);
  ui::IconButton(row, "Showachievements", ui::Icon::kTrophy, menu, &om::Menupage::Showachievements);
  content::RateButton(row);
  ui::IconButton(row, "EnterChoose", ui::Icon::kHome, menu, &om::Menupage::EnterChoose)
      .HiddenKey(ui::Key::kEscape);
  // The buttons pop in one after another as the menu slides in.
  float delay = kFirstPopDelay;
  // With the constants above, the three buttons wait 0.12, 0.19 and 0.26 s, and the row of service
  // icons follows as one piece at 0.33 s.
  for (const Ref<Node>& button : buttons) {
    button->Add<om::Buttonanim>()->delayvalue = delay;
    delay += kPopInterval;
  }
  row.Frame()->Add<om::Buttonanim>()->delayvalue = delay;
}

}  // namespace

Ref<om::Menupage> AddMainMenu(Ref<Node> canvas) {
  const auto background = ui::Picture(canvas, "Bgimage", ui::VignetteSprite(0.55f));
  background.Fill().Tinted(ui::kNight.WithAlpha(0.85f));
  // Lets the vignette stretch to the window's shape, so its dark edges meet the window's edges.
  background->preserveAspect = false;
  const Ref<engine::Animator> glow = AddDriftingGlow(canvas);

  auto page = ui::Screen(canvas, "Menupage");
  const auto menu = page.Frame()->Add<om::Menupage>();
  menu->Setanim = ui::Slide(page, ui::kLeft);
  menu->Bgimage = background;
  // The same value as the picture that Bgimage starts with, so going back to this sprite restores
  // the first look; change the two together.
  menu->Normlabg = ui::VignetteSprite(0.55f);
  menu->Teamselecitonbg = ui::VignetteSprite(0.75f);
  menu->Levelsbg = ui::VignetteSprite(0.9f);
  menu->Upgradebg = ui::VignetteSprite(0.3f);
  menu->Bganim = glow;
  // Also the colour the glow was created with, so the stored tint and the visible one agree from
  // the start.
  menu->Colorvalue = kMenuTint;
  ui::Scrim(page, ui::kLeft, 620, 0.75f);
  AddMenuButtons(page, menu);
  content::OfferServiceLinks(page);

  // Hung on the canvas and not on the page, so that the sounds do not depend on the main menu page
  // being active.
  const Ref<Node> sound = canvas->AddChild("MenuSound");
  menu->AudiosourceMenu = AddMusic(sound, "AudiosourceMenu", art::Sfx::kMenuMusicLoop);
  menu->Selectionaudiosource = AddMusic(sound, "Selectionaudiosource", art::Sfx::kBattleMusicLoop);
  menu->Butttonsound =
      sound->AddChild("Butttonsound")->Add<engine::AudioSource>(art::SoundOf(art::Sfx::kClick));
  return menu;
}

}  // namespace content::menu_pages
