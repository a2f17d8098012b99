#include "content/offline/ingame/ingame_hud.h"

#include "content/art/gear/scope_overlay.h"
#include "content/art/sounds/sounds.h"
#include "content/art/theme/theme.h"
#include "engine/input/input.h"
#include "offline/battle/projectiles/timed_disable.h"
#include "services/hub/ad_manager.h"

namespace content {
namespace {

using offline::battle::UIcontrol;
using ui::Icon;
using ui::Key;

constexpr int kMapPixels = 256;
constexpr float kMapDiameter = 176;
constexpr float kBigButton = 112;
constexpr float kButton = 76;
constexpr float kSmallButton = 60;
constexpr float kHurtSeconds = 0.8f;
constexpr float kHeadShotSeconds = 1.5f;
/// Finger pixels for each count of a desktop's mouse: a hand's width of mouse turns the view
/// about half way round, as a desktop player expects.
constexpr float kMouseLook = 0.3f;

const List<std::string> kLoadingHints = {
    "Open the canopy early to glide farther; a head-down dive gets you there first.",
    "Head shots count double on the end panel.",
    "Crouch behind walls: soldiers lose sight of you and their aim suffers.",
    "Grenades bought in the store come with you into every mission.",
    "Every mission won for the first time pays its reward in coins.",
};

/// The counters along the top: kills against the target, and soldiers still alive.
void AddCounters(const Ref<UIcontrol>& mission, Ref<Node> parent) {
  const auto row = ui::Row(parent, "Counters", ui::kGap).At(ui::kTopLeft, {24, 24});
  mission->Targettext = ui::Counter(row, "Targettext", Icon::kSkull, "0 / 0");
  mission->Alivetext = ui::Counter(row, "Alivetext", Icon::kPerson, "0");
}

/// The minimap in the top right corner, fed by whichever map camera is running.
engine::TexturePtr AddMinimap(const Ref<UIcontrol>& mission, Ref<Node> parent) {
  engine::TexturePtr map = engine::Texture::RenderTarget(kMapPixels, kMapPixels);
  const auto picture = ui::RoundPicture(parent, "Mapset", map, kMapDiameter);
  picture.At(ui::kTopRight, {24, 24});
  ui::Symbol(picture, "Playermark", Icon::kArrow, 26).Tinted(ui::kAccent);
  mission->Mapset = picture;
  return map;
}

/// Over the whole view: the hurt vignette and the head-shot marker; and the scopes' pictures.
void AddOverlays(const Ref<UIcontrol>& mission, Ref<Node> parent) {
  const auto hurt = ui::Vignette(parent, "Hiteffect", ui::kDanger.WithAlpha(0.55f), 0.3f);
  mission->Hiteffect = hurt;
  mission->Bloodlevel1 = ui::VignetteSprite(0.25f);
  mission->Bloodlevel2 = ui::VignetteSprite(0.4f);
  mission->Bloodlevel3 = ui::VignetteSprite(0.6f);
  // Each hit shows it, for a moment.
  hurt.Hidden()->node().Add<offline::battle::TimedDisable>()->seconds = kHurtSeconds;

  for (const art::Weapon gun : art::AllWeapons()) {
    mission->Allsniperscopes.push_back(ui::SpriteOf(art::ScopeOverlay(art::SpecOf(gun).reticle)));
  }

  const auto headShot = ui::Display(parent, "Headshotobj", "Head shot");
  headShot.Tinted(ui::kAccent).At(ui::kTop, {0, 150}).Hidden();
  // Each head shot shows it, for a moment.
  headShot->node().Add<offline::battle::TimedDisable>()->seconds = kHeadShotSeconds;
  mission->Headshotobj = headShot;
  const auto chopper =
      ui::HudLabel(parent, "Chopperalertmessageobj", "More soldiers are on their way in");
  chopper.At(ui::kTop, {0, 110}).Hidden();
  mission->Chopperalertmessageobj = chopper;
}

/// Over everything but the pages: it stays when the controls go, as the mission ends.
void AddNotices(const Ref<UIcontrol>& mission, Ref<Node> parent) {
  const auto fewLeft = ui::HudLabel(parent, "Aliveenemieslesstext",
                                    "Too few enemies are left to reach the target", 30);
  fewLeft.At(ui::kCentre, {0, 120}).Hidden();
  mission->Aliveenemieslesstext = fewLeft;
}

/// A thumb stick's margin from the lower left corner, and its diameter.
struct StickPlace {
  Vec2 inset;
  float diameter;
};
constexpr StickPlace kThumbStick{{56, 56}, 176};
constexpr StickPlace kCornerStick{{24, 24}, 128};  ///< Beside the keys it stands for.

StickPlace StickPlaceHere() { return engine::Input::IsTouchDevice() ? kThumbStick : kCornerStick; }

/// The ride and the fall: the jump button with its countdown, the fly stick and the canopy.
void AddFlyControls(const Ref<UIcontrol>& mission, Ref<Node> parent, IngameHud& hud) {
  const auto fly = ui::Group(parent, "Flycontrolset");
  mission->Flycontrolset = fly;
  const StickPlace place = StickPlaceHere();
  const ui::StickParts stick =
      ui::Stick(fly, "Flyjoystick", ui::kBottomRight, place.inset, place.diameter);
  hud.flyStick = stick.base;
  hud.canopyButton = ui::HudButton(fly, "OpenParachute", Icon::kParachute, kBigButton)
                         .At(ui::kBottomRight, {60, 70})
                         .WithKey(Key::kSpace);
  hud.canopyHint =
      ui::HudLabel(fly, "Canopyhint", "Open canopy", 18).At(ui::kBottomRight, {62, 40});

  // After the canopy button, so that the space bar leaves the helicopter first.
  const auto jump = ui::Group(parent, "Jumpbutton");
  mission->Jumpbutton = jump;
  ui::HudButton(jump, "Jumpfromchopper", Icon::kJump, kBigButton)
      .At(ui::kBottomRight, {60, 250})
      .WithKey(Key::kSpace)
      .OnClick(mission, &UIcontrol::Jumpfromchopper);
  ui::HudLabel(jump, "Jumphint", "Jump", 18).At(ui::kBottomRight, {100, 220});
  const auto countdown = ui::Row(jump, "Countdown", ui::kGap).At(ui::kBottom, {0, 120});
  ui::HudLabel(countdown, "Countdowncaption", "Jumping in", 24);
  hud.countdown = ui::HudLabel(countdown, "Autodivetext", "15", 40).Tinted(ui::kAccent);
}

/// A round button's diameter, and its margins from the lower right corner.
struct ButtonPlace {
  float size;
  Vec2 margin;
};

/// The ground fight's buttons, in the order of the fields.
struct ButtonPlaces {
  ButtonPlace fire, aim, jump, crouch, grenade, weapon;
};

constexpr ButtonPlaces kThumbPlaces{
    .fire = {kBigButton, {60, 70}},
    .aim = {kButton, {200, 90}},
    .jump = {kButton, {90, 210}},
    .crouch = {kButton, {200, 190}},
    .grenade = {kSmallButton, {300, 70}},
    .weapon = {kSmallButton, {300, 160}},
};

/// Two rows in the corner, the fire button at its foot; the key caps stand clear of each other.
constexpr ButtonPlaces kCornerPlaces{
    .fire = {72, {24, 24}},
    .aim = {52, {112, 24}},
    .jump = {52, {24, 112}},
    .crouch = {52, {92, 112}},
    .grenade = {52, {180, 24}},
    .weapon = {52, {160, 112}},
};

/// The ground fight: move stick, look area, fire, aim, crouch, jump, grenade, launcher.
void AddShootingControls(const Ref<UIcontrol>& mission, Ref<Node> parent, IngameHud& hud) {
  const auto shooting = ui::Group(parent, "Shootingcontrolset");
  mission->Shootingcontrolset = shooting;
  hud.shootingControls = shooting;
  ui::LookArea(shooting, "LookArea", kMouseLook);
  const auto scope = ui::Picture(shooting, "Sniperscope", mission->Allsniperscopes.front());
  scope.Floating().At(ui::kCentre);
  mission->Sniperscope = scope;
  mission->Crosshair = ui::Crosshair(shooting, "Crosshair");
  const StickPlace stick = StickPlaceHere();
  hud.moveStick =
      ui::Stick(shooting, "MoveJoystick", ui::kBottomRight, stick.inset, stick.diameter).base;

  // A thumb needs the buttons big and spread; a desktop's keys do the work, and its buttons
  // keep to the corner, out of the way of the soldiers round the crosshair.
  const ButtonPlaces at = engine::Input::IsTouchDevice() ? kThumbPlaces : kCornerPlaces;
  ui::HudButton(shooting, "Shootnow", Icon::kAim, at.fire.size)
      .At(ui::kBottomRight, at.fire.margin)
      .WithKey(Key::kMouseLeft)
      .OnPress(mission, &UIcontrol::Shootnow)
      .OnRelease(mission, &UIcontrol::Stopshootnow);
  ui::HudButton(shooting, "CheckZoomstatus", Icon::kZoom, at.aim.size)
      .At(ui::kBottomRight, at.aim.margin)
      .WithKey(Key::kMouseRight)
      .OnClick(mission, &UIcontrol::CheckZoomstatus);
  ui::HudButton(shooting, "CheckJumpfunc", Icon::kJump, at.jump.size)
      .At(ui::kBottomRight, at.jump.margin)
      .WithKey(Key::kSpace)
      .OnPress(mission, &UIcontrol::CheckJumpfunc)
      .OnRelease(mission, &UIcontrol::DisableJumpe);
  ui::HudButton(shooting, "CheckCrouchStatus", Icon::kCrouch, at.crouch.size)
      .At(ui::kBottomRight, at.crouch.margin)
      .WithKey(Key::kC)
      .OnClick(mission, &UIcontrol::CheckCrouchStatus);
  const auto grenade = ui::HudButton(shooting, "Throwgrenade", Icon::kGrenade, at.grenade.size)
                           .At(ui::kBottomRight, at.grenade.margin)
                           .WithKey(Key::kG)
                           .OnClick(mission, &UIcontrol::Throwgrenade);
  mission->Availablegrenadestext = ui::CountBadge(grenade, "Availablegrenadestext");
  mission->Launcherobj = ui::HudButton(shooting, "EnableLauncher", Icon::kRocket, at.weapon.size)
                             .At(ui::kBottomRight, at.weapon.margin)
                             .WithKey(Key::kQ)
                             .OnClick(mission, &UIcontrol::EnableLauncher);
  mission->Weaponobj = ui::HudButton(shooting, "DisableLauncher", Icon::kRifle, at.weapon.size)
                           .At(ui::kBottomRight, at.weapon.margin)
                           .WithKey(Key::kQ)
                           .OnClick(mission, &UIcontrol::DisableLauncher)
                           .Hidden();

  const auto vitals = ui::Column(shooting, "Vitals", 6).Width(260).At(ui::kBottom, {0, 28});
  mission->Healthvalue = ui::Bar(vitals, "Healthvalue", ui::kGood);
}

void AddPausePage(const Ref<UIcontrol>& mission, Ref<Node> canvas) {
  const auto pause = ui::Dialog(canvas, "Pauseset", "Paused");
  mission->Pauseset = pause;
  ui::BackButton(pause, "Hidepauseset", mission, &UIcontrol::Hidepauseset);
  ui::Paragraph(pause, "Pausehint", "The fight waits for you.");
  ui::PrimaryButton(pause, "Hidepauseset", "Resume", Icon::kPlay, mission,
                    &UIcontrol::Hidepauseset);
  ui::Button(pause, "Gotohomenow", "Leave the mission", Icon::kHome, mission,
             &UIcontrol::Gotohomenow);
  // The more-games page comes from the services, which a game started on this scene lacks.
  if (services::AdManager::instance) {
    ui::Button(pause, "Showmoregamesfunc", "More games", Icon::kMoreGames, mission,
               &UIcontrol::Showmoregamesfunc);
  }
  pause.Hidden();
}

void AddResumeOffer(const Ref<UIcontrol>& mission, Ref<Node> canvas) {
  const auto offer = ui::Dialog(canvas, "Resumepageset", "You are down");
  mission->Resumepageset = offer;
  const auto ring = ui::Row(offer, "Countdown").Justified(ui::Align::kCentre);
  mission->Resumefillimg = ui::Ring(ring, "Resumefillimg", 96, ui::kAccent, 8);
  ui::Paragraph(offer, "Resumehint", "Watch a short video to get back up with half your health.");
  ui::PrimaryButton(offer, "Watchvideobuttonclicked", "Continue", Icon::kVideo, mission,
                    &UIcontrol::Watchvideobuttonclicked)
      .WithKey(Key::kReturn);  // Quicker than the mouse within the countdown.
  // The offer takes Escape and does nothing with it: the key would otherwise open the offer to
  // quit the game over it, behind which the countdown runs out and the mission is lost.
  offer.HiddenKey(Key::kEscape);
  offer.Hidden();
}

/// The one panel for both endings; only its heading differs.
void AddEndPanel(const Ref<UIcontrol>& mission, Ref<Node> canvas) {
  const auto panel = ui::Dialog(canvas, "Levelcompleteset", "");
  mission->Levelcompleteset = panel;
  const auto won = ui::Column(panel, "Levelcompletstarset", ui::kGap);
  ui::Symbol(won, "Trophy", Icon::kTrophy, 64).Tinted(ui::kAccent);
  ui::Title(won, "Wontitle", "Mission complete");
  mission->Levelcompletstarset = won;
  const auto lost = ui::Column(panel, "Levelfailstarset", ui::kGap);
  ui::Symbol(lost, "Skull", Icon::kSkull, 64).Tinted(ui::kDanger);
  ui::Title(lost, "Losttitle", "Mission failed");
  mission->Levelfailstarset = lost;
  mission->Totalkills = ui::Readout(panel, "Totalkills", "Kills", "0");
  mission->Totalheadshots = ui::Readout(panel, "Totalheadshots", "Head shots", "0");
  mission->Totalreward = ui::Readout(panel, "Totalreward", "Reward", "0");
  mission->Totalcoinstext = ui::CoinChip(panel, "Totalcoinstext", "0");
  // Its one way on takes Return, as every panel's main button does, and Escape, as on every
  // other page; Escape would otherwise offer to quit.
  const auto next = ui::PrimaryButton(panel, "Gotohomenow", "下一关", Icon::kHome, mission,
                                      &UIcontrol::Gotohomenow)
                        .WithKey(Key::kReturn)
                        .HiddenKey(Key::kEscape);
  mission->Nextbuttontext = ui::LabelOf(next);
  panel.Hidden();
}

void AddLoadingScreen(const Ref<UIcontrol>& mission, Ref<Node> canvas) {
  const auto loading = ui::Screen(canvas, "Loadingset");
  ui::Plate(loading, "Shade", ui::kNight);
  ui::Spinner(loading).At(ui::kCentre, {0, 40});
  mission->Loadingtext = ui::Paragraph(loading, "Loadingtext").Width(720).At(ui::kCentre, {0, -40});
  mission->RandomLoadingtexts = kLoadingHints;
  mission->Loadingset = loading;
  loading.Hidden();
}

void AddSounds(const Ref<UIcontrol>& mission) {
  Node& node = mission->node();
  mission->Ambiencesource = node.Add<engine::AudioSource>(art::SoundOf(art::Sfx::kDayLoop));
  mission->Ambiencesource->loop = true;
  mission->Ambiencesource->volume = 0.5f;
  mission->Othersoundsource = node.Add<engine::AudioSource>();
  using art::Sfx;
  for (const Sfx clip : {Sfx::kAimOut, Sfx::kAimIn, Sfx::kWin, Sfx::kFail, Sfx::kOffer,
                         Sfx::kCrouch, Sfx::kCrouch}) {
    mission->Othersoundclips.push_back(art::SoundOf(clip));
  }
}

}  // namespace

IngameHud BuildIngameHud(Ref<UIcontrol> mission) {
  IngameHud hud;
  hud.canvas = ui::Canvas("Canvas");
  const auto controls = ui::Group(hud.canvas, "Allcontrols");
  mission->Allcontrols = controls;
  AddOverlays(mission, controls);
  AddShootingControls(mission, controls, hud);
  AddFlyControls(mission, controls, hud);
  AddCounters(mission, controls);
  hud.map = AddMinimap(mission, controls);
  ui::HudButton(controls, "Showpauseset", Icon::kPause, kSmallButton)
      .At(ui::kTopRight, {220, 24})
      .WithKey(Key::kEscape)
      .OnClick(mission, &UIcontrol::Showpauseset);
  AddNotices(mission, hud.canvas);
  hud.hints = ui::Group(hud.canvas, "Hints");
  AddPausePage(mission, hud.canvas);
  AddResumeOffer(mission, hud.canvas);
  AddEndPanel(mission, hud.canvas);
  AddLoadingScreen(mission, hud.canvas);
  AddSounds(mission);
  return hud;
}

}  // namespace content
