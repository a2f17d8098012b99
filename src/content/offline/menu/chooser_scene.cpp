/*
 * Defines the start-up scene and the scene where the player picks one of the two games. Each
 * function returns a name with a builder, and nodes are created when that builder runs. The
 * chooser's builder sets up the backdrop and soldier, then the ChooseManager, and last the canvas,
 * whose two tiles call back into that manager.
 */
#include "content/art/gear/weapons.h"
#include "content/art/land/backdrop.h"
#include "content/art/people/motions.h"
#include "content/art/people/person.h"
#include "content/art/theme/theme.h"
#include "content/offline/menu/menu_scenes.h"
#include "content/offline/menu/model_pictures.h"
#include "engine/animation/animator.h"
#include "offline/menu/menu_widgets.h"
#include "offline/menu/start_scenes.h"

namespace content {
namespace {

namespace om = ::offline::menu;

/// A soldier at ease on the backdrop's stage, rifle in hand.
void AddSoldier(Ref<Node> stage) {
  const Ref<Node> root = stage->AddChild("Soldier");
  const art::Person person = art::BuildPerson(root, art::Outfit::kRook, art::PersonPhysics::kNone);
  art::AddWeaponRenderer(person.gunSocket->AddChild("Rifle"), art::Weapon::kWarden);
  // The graph has one layer with a single state and no transitions, so the soldier stays in the
  // idle motion for as long as the scene lasts.
  engine::AnimatorLayer layer{.name = "Idle",
                              .states = {art::MotionState("Idle", art::Motion::kMenuIdle)}};
  root->Add<engine::Animator>()->SetGraph(
      engine::Share(engine::AnimatorGraph{.layers = {std::move(layer)}}));
}

// Both games use this layout, so their tiles differ in nothing but text, picture, key and the
// action in `enter`.
void AddGameTile(Ref<Node> row, std::string name, std::string title, std::string line,
                 engine::SpritePtr picture, ui::Key key, std::function<void()> enter) {
  auto tile = ui::Tile(row, std::move(name), std::move(enter)).Size(380, 400).WithKey(key);
  // The picture ends 16 + 180 = 196 units down, which leaves 20 before the words start at 216 and
  // 184 for them in a tile 400 high.
  ui::Picture(tile, "Picture", std::move(picture)).Size(340, 180).At(ui::kTop, {0, 16});
  // From the top, so that the names of both games stand level whatever their lines take.
  auto words = ui::Column(tile, "Words", ui::kGap).Width(332).At(ui::kTop, {0, 216});
  ui::Heading(words, "Name", std::move(title)).Justified(ui::Align::kStart);
  ui::Paragraph(words, "Line", std::move(line));
}

}  // namespace

engine::SceneDefinition LoadingScene() {
  return {"Loading", [] { engine::CreateNode("Loading")->Add<om::Loading>(); }};
}

engine::SceneDefinition ChooseScene() {
  return {"ChooseScene", [] {
            const art::Backdrop backdrop = art::AddMenuBackdrop();
            AddSoldier(backdrop.stage);
            const Ref<Node> chooser = engine::CreateNode("ChooseManager");
            // Made before the tiles, because their actions are bound to this component.
            const auto choose = chooser->Add<om::ChooseManager>();
            chooser->Add<om::FullScreenController>();

            const Ref<Node> canvas = ui::Canvas();
            auto screen = ui::Screen(canvas, "Chooser");
            ui::Vignette(screen, "Vignette", ui::kNight.WithAlpha(0.75f), 0.55f);
            // The dark band reaches 260 units down, behind both the title at 44 and the hint at
            // 136; it is added before them so that it lies underneath.
            ui::Scrim(screen, ui::kTop, 260, 0.6f);
            ui::Display(screen, "Title", "Harrowmarch").At(ui::kTop, {0, 44});
            // In the accent and shadowed, large enough to be read over the bright sky.
            const auto hint = ui::Caption(screen, "Choosehint", "Choose a game")
                                  .TextSize(24)
                                  .Tinted(ui::kAccent)
                                  .At(ui::kTop, {0, 136});
            hint->shadow = Color::Hex(0x000000, 0.85f);
            // The blinking goes on the hint's own node, so the title beside it keeps still.
            hint.Frame()->Add<om::BlinkingText>();
            // The games stand at either side, leaving the soldier in the middle in view.
            auto row = ui::Row(screen, "Games", 0).FillWidth(48, 48).At(ui::kBottom, {0, 64});
            AddGameTile(row, "EnterHarro", "Campaign",
                        "Jump from the helicopter and fight thirty missions on your own.",
                        HelicopterPicture(), ui::Key::k1,
                        engine::Bind(choose, &om::ChooseManager::EnterHarro));
            // Takes the width the tiles leave and so pushes them to the edges: on a canvas 1280
            // wide, 1280 - 2 * 48 - 2 * 380 = 424 units stay open for the soldier.
            ui::Spacer(row);
            AddGameTile(row, "EnterVesk", "Online",
                        "Parachute onto the island with other players; the last one standing wins.",
                        ParachutePicture(), ui::Key::k2,
                        engine::Bind(choose, &om::ChooseManager::EnterVesk));
          }};
}

}  // namespace content
