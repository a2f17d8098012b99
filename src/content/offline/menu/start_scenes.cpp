/*
 * Defines the two scenes that come before the offline menu: a loading scene with a single
 * behaviour, and a chooser between the campaign and the online game. Each definition pairs a
 * scene's name with a function that creates its nodes, so nothing is made until that function
 * runs. In the chooser the ChooseManager is created first, since both tiles are bound to its
 * methods.
 */
#include "offline/menu/start_scenes.h"
#include "content/art/gear/armoury.h"
#include "content/art/gear/vehicles.h"
#include "content/art/theme/theme.h"
#include "content/offline/menu/armoury_set.h"
#include "content/offline/menu/menu_scenes.h"
#include "engine/render/renderer.h"
#include "offline/menu/gun_table.h"
#include "offline/menu/menu_widgets.h"

namespace content {
namespace {

namespace om = ::offline::menu;

// Has its own sprite name because its size and angles differ from those of the menu's helicopter
// picture. It also shares its function name with the one in model_pictures.h: including that
// header here would make the call below ambiguous.
engine::SpritePtr HelicopterPicture() {
  return ui::ModelSprite("ChooserHelicopter", [](Ref<Node> root) { art::AddHelicopter(root); },
                         {.width = 800, .height = 400, .viewAngles = {12, 235, 0}});
}

engine::SpritePtr ParachutePicture() {
  return ui::ModelSprite(
      "ChooserParachute",
      [](Ref<Node> root) { root->Add<engine::MeshRenderer>(art::ParachuteMesh(1)); },
      {.width = 800, .height = 400, .viewAngles = {8, 200, 0}});
}

void AddGameTile(Ref<Node> row, std::string name, std::string title, std::string line,
                 engine::SpritePtr picture, ui::Key key, std::function<void()> enter) {
  // The key is passed in, since two of these tiles stand side by side and each needs its own.
  auto tile = ui::Tile(row, std::move(name), std::move(enter)).Size(440, 360).WithKey(key);
  // The pictures are taken at 800 by 400 and shown at half that, which keeps their shape.
  ui::Picture(tile, "Picture", std::move(picture)).Size(400, 200).At(ui::kTop, {0, 16});
  auto words = ui::Column(tile, "Words", ui::kGap).Width(392).At(ui::kBottom, {0, 28});
  ui::Heading(words, "Name", std::move(title)).Justified(ui::Align::kStart);
  ui::Paragraph(words, "Line", std::move(line));
}

}  // namespace

engine::SceneDefinition LoadingScene() {
  return {"Loading", [] { engine::CreateNode("Loading")->Add<om::Loading>(); }};
}

engine::SceneDefinition ChooseScene() {
  return {"ChooseScene", [] {
            // Both points passed to the set follow the rack's full width, so adding guns to the
            // shop moves them along with it. A rack 20 wide, for instance, gives x values of 10
            // and 9.
            const float rack = om::kShopGunCount * art::kRackBayWidth;
            AddArmourySet({rack * 0.5f, 1.2f, -26}, {rack * 0.45f, 2.2f, 0});
            const Ref<Node> chooser = engine::CreateNode("ChooseManager");
            const auto choose = chooser->Add<om::ChooseManager>();
            chooser->Add<om::FullScreenController>();

            const Ref<Node> canvas = ui::Canvas();
            auto screen = ui::Screen(canvas, "Chooser");
            ui::Vignette(screen, "Vignette", ui::kNight.WithAlpha(0.8f), 0.6f);
            auto column = ui::Column(screen, "Choice", 40).At(ui::kCentre);
            ui::Display(column, "Title", "Harrowmarch");
            // Added to the caption's own frame, so the blinking belongs to the hint and not to the
            // title or tiles.
            ui::Caption(column, "Choosehint", "Choose a game").Frame()->Add<om::BlinkingText>();
            auto row = ui::Row(column, "Games", 40);
            AddGameTile(row, "EnterHarro", "Campaign",
                        "Jump from the helicopter and fight thirty missions on your own.",
                        HelicopterPicture(), ui::Key::k1,
                        engine::Bind(choose, &om::ChooseManager::EnterHarro));
            AddGameTile(row, "EnterVesk", "Online",
                        "Parachute onto the island with other players; the last one standing wins.",
                        ParachutePicture(), ui::Key::k2,
                        engine::Bind(choose, &om::ChooseManager::EnterVesk));
          }};
}

}  // namespace content
