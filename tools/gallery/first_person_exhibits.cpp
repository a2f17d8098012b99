/*
 * Shows what the player sees of their own hands and weapons, and the scope overlays. SetStage
 * builds an eye at the origin with a view model under it, and hands back the root on which clips
 * are sampled. The exhibits then take screens of that stage at rest, aimed or part way through a
 * motion. Scope overlays need no scene: they are painted as bitmaps and cropped straight into
 * their sheet.
 */
#include <fmt/core.h>

#include "content/art/gear/scope_overlay.h"
#include "content/art/gear/view_clips.h"
#include "content/art/modelling/modelling.h"
#include "engine/animation/clip_player.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "gallery/gallery.h"

namespace gallery {
namespace {

using art::Holding;
using art::ViewMotion;
using art::Weapon;

// A holding with no weapon is either an item or bare hands, so the weapon has to be ruled out
// before `isItem` is asked.
std::string NameOf(Holding holding) {
  if (holding.weapon) return std::string(art::SpecOf(*holding.weapon).name);
  return holding.isItem ? "Item" : "Bare hands";
}

/// A field with a target straight ahead of the eye.
art::Shape Range() {
  using namespace art::palette;
  // The eye is at the origin, so the ground lies 1.7 below it. The blue square stands 0.1 in front
  // of the chalk one, because at the same depth the two would fight for the same pixels.
  return art::Panel({0, -1.7f, 0}, {400, 400}, engine::kUp).Paint(kGrass) +
         art::Panel({0, 0, 20}, {1.2f, 1.2f}, engine::kBack).Paint(kChalk) +
         art::Panel({0, 0, 19.9f}, {0.3f, 0.3f}, engine::kBack).Paint(kBlue);
}

/// Returns the root of the view model.
Ref<Node> SetStage(Holding holding, bool aimed = false) {
  // Whatever the last call built goes first, so a root returned earlier must not be used after
  // this.
  ClearScene();
  engine::CreateNode("Range")->Add<engine::MeshRenderer>(Range().Share());
  engine::CreateNode("Sun", {}, engine::Euler(38, 50, 0))
      ->Add<engine::Light>(engine::Light::Kind::kSun);
  const Ref<Node> eye = engine::CreateNode("Eye");
  const auto camera = eye->Add<engine::Camera>();
  camera->fieldOfView = art::kViewModelFieldOfView;
  camera->nearClip = art::kViewModelNearClip;
  camera->farClip = 300;
  const Ref<Node> root = eye->AddChild("Arms");
  const art::ViewModel model = art::BuildViewModel(root, holding);
  // Aiming moves the whole root, hands and weapon together, while the eye stays where it is.
  if (aimed) root->SetLocalPosition(model.aimPosition);
  if (holding.isItem) {
    // An item holding gets a plain red rod, so that the hands have something to close on in the
    // picture.
    model.held->Add<engine::MeshRenderer>(
        art::Rod({0, -0.05f, 0}, {0, 0.08f, 0}, 0.03f, 8).Paint(art::palette::kRed).Share());
  }
  return root;
}

std::vector<Holding> EverythingHeld() {
  std::vector<Holding> all(art::AllWeapons().begin(), art::AllWeapons().end());
  all.push_back(Holding::BareHands());
  return all;
}

const Exhibit kHolds("holds", [] {
  Sheet hip(4, 496, 279), aimed(4, 496, 279), reloading(4, 496, 279);
  for (Holding holding : EverythingHeld()) {
    const Ref<Node> root = SetStage(holding);
    hip.AddScreen(NameOf(holding));
    // This relies on the order of the Weapon values: those after kLauncher, like bare hands,
    // appear on the hip sheet alone. The aimed and reloading sheets therefore hold fewer pictures
    // than the hip sheet.
    if (!holding.weapon || *holding.weapon > Weapon::kLauncher) continue;
    const engine::ClipPtr clip = art::ViewClip(holding, ViewMotion::kReloadIn);
    // The pose is taken 72% of the way to the clip's first event, so an event at 1 s gives the
    // pose at 0.72 s. The clip must have at least one event.
    engine::SampleClip(*clip, root, clip->events.front().time * 0.72f);
    reloading.AddScreen(NameOf(holding));
    // Sampling the reload has moved the arms, so the stage is built afresh before the aimed
    // picture.
    SetStage(holding, true);
    aimed.AddScreen(NameOf(holding));
  }
  hip.Save("holds_hip");
  aimed.Save("holds_aimed");
  reloading.Save("holds_reloading");

  Sheet close(2, 960, 540);
  for (Weapon weapon : {Weapon::kPipit, Weapon::kWarden, Weapon::kDrover, Weapon::kHeron}) {
    SetStage(weapon);
    close.AddScreen(NameOf(weapon));
  }
  close.Save("holds_close");
});

void SaveStrips(const std::string& name, const std::vector<std::pair<Holding, ViewMotion>>& rows) {
  constexpr int kColumns = 8;
  Sheet sheet(kColumns, 248, 140);
  for (const auto& [holding, motion] : rows) {
    const Ref<Node> root = SetStage(holding);
    const engine::ClipPtr clip = art::ViewClip(holding, motion);
    for (int column = 0; column < kColumns; ++column) {
      // Samples fall in the middle of eight equal parts, so neither end of the clip is shown: a 2
      // s clip gives 0.125 s, 0.375 s and so on up to 1.875 s.
      const float seconds = clip->length * (column + 0.5f) / kColumns;
      engine::SampleClip(*clip, root, seconds);
      sheet.AddScreen(fmt::format("{} {} {:.2f} s", NameOf(holding), clip->name, seconds));
    }
  }
  sheet.Save(name);
}

const Exhibit kViewMotions("view_motions", [] {
  using enum ViewMotion;
  using enum Weapon;
  SaveStrips("view_reloads", {{kPipit, kReload},
                              {kWarden, kReload},
                              {kStoat, kReload},
                              {kThresher, kReload},
                              {kMillstone, kReload},
                              {kHarrow, kReload},
                              {kHeron, kReload},
                              {kLauncher, kReload}});
  SaveStrips("view_guns", {{kBailiff, kFire},
                           {kThresher, kFire},
                           {kLongmarch, kFire},
                           {kDrover, kDraw},
                           {kDrover, kRun},
                           {kDrover, kMelee},
                           {kDrover, kThrow}});
  SaveStrips("view_hands", {{kGrenade, kThrow},
                            {kKnife, kMelee},
                            {kAxe, kMelee},
                            {Holding::BareHands(), kMelee},
                            {Holding::Item(), kUse}});
});

const Exhibit kScopes("scopes", [] {
  using enum art::Reticle;
  constexpr int kSide = 720;
  Sheet sheet(3, kSide, kSide);
  for (const auto& [name, reticle] : {std::pair{"Dot", kDot},
                                      {"Chevron", kChevron},
                                      {"Crosshair", kCrosshair},
                                      {"Rangefinder", kRangefinder},
                                      {"Ladder", kLadder}}) {
    const engine::Bitmap overlay = art::PaintScopeOverlay(reticle);
    engine::Bitmap middle(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        // Copies the central square of the overlay: if it were 1000 wide, column 0 would come from
        // column 140. An overlay smaller than kSide either way would give negative positions.
        middle.At(x, y) =
            overlay.At(x + (overlay.width - kSide) / 2, y + (overlay.height - kSide) / 2);
      }
    }
    // The overlay keeps its alpha, so the sheet's backdrop shows through wherever it is clear.
    sheet.Add(name, middle);
  }
  sheet.Save("scopes");
});

}  // namespace
}  // namespace gallery
