#pragma once

#include "content/offline/menu/armoury_set.h"
#include "offline/menu/menupage.h"
#include "offline/menu/upgradepage.h"

/// The pages of the "Menu" scene, each added to the scene's canvas in drawing order.
namespace content::menu_pages {

namespace om = ::offline::menu;

/// The main menu with the background, music, click, fade and loading screen that the pages share.
/// It must come first, since it sets the stored progress up for the others.
Ref<om::Menupage> AddMainMenu(Ref<Node> canvas);
void AddModePage(Ref<Node> canvas);
Ref<om::Upgradepage> AddGunShop(Ref<Node> canvas, const ArmourySet& set);
void AddMissionPage(Ref<Node> canvas);
void AddZonePage(Ref<Node> canvas);
/// The store pop-up and the two pack pop-ups that it opens.
void AddStore(Ref<Node> canvas);
void AddSettings(Ref<Node> canvas);
/// Over everything: the fade between pages and the screen shown while a mission loads.
void AddOverlays(Ref<Node> canvas, om::Menupage& menu);

}  // namespace content::menu_pages
