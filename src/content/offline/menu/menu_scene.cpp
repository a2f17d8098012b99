#include "content/art/gear/armoury.h"
#include "content/art/theme/theme.h"
#include "content/offline/menu/menu_pages.h"
#include "content/offline/menu/menu_scenes.h"
#include "offline/menu/gun_table.h"

namespace content {
namespace {

/// Over the services' panels beside the main menu, which the settings dialog dims and keeps from
/// being pressed while it is open; under the phone's own screens.
constexpr int kSettingsCanvasOrder = 550;

}  // namespace

engine::SceneDefinition MenuScene() {
  return {
      "Menu", [] {
        const float rack = offline::menu::kShopGunCount * art::kRackBayWidth;
        const ArmourySet set = AddArmourySet({rack * 0.86f, 2.2f, -0.4f}, {rack * 0.5f, 0.9f, -30});
        const Ref<Node> canvas = ui::Canvas();
        // The main menu comes first: it sets the stored progress up for the other pages.
        const Ref<menu_pages::om::Menupage> menu = menu_pages::AddMainMenu(canvas);
        menu_pages::AddModePage(canvas);
        menu_pages::AddGunShop(canvas, set);
        menu_pages::AddMissionPage(canvas);
        menu_pages::AddZonePage(canvas);
        menu_pages::AddStore(canvas);
        menu_pages::AddSettings(ui::Canvas("SettingsCanvas", kSettingsCanvasOrder));
        menu_pages::AddOverlays(canvas, *menu);
      }};
}

}  // namespace content
