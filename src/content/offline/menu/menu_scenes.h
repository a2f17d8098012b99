#pragma once

#include "engine/scene/scene_loader.h"

/// The offline game's way in: the start-up, the chooser between the two games, and the menu with
/// its gun shop.
namespace content {

/// Opens the chooser at once.
engine::SceneDefinition LoadingScene();
/// "ChooseScene": one button for each game.
engine::SceneDefinition ChooseScene();
/// "Menu": the main menu, modes, gun shop, missions, store, settings and zones.
engine::SceneDefinition MenuScene();

}  // namespace content
