#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/scene_loader.h"
#include "online/framework/core/corvo.h"

/// The online game's front end and what it hosts.
namespace content {

inline constexpr std::string_view kFrontEndScene = "mainmenu";
inline constexpr std::string_view kArenaScene = "OnlineArena";
/// The networked character of each preset, which wears the kit's player outfit of the same place.
std::string CharacterTemplateName(std::size_t preset);

engine::SceneDefinition MainMenuScene();
engine::SceneDefinition OnlineArenaScene();
/// The dedicated server's front end, under the same name: the managers and the server's own, with
/// no pages.
engine::SceneDefinition ServerLobbyScene();

/// The front end's one persistent root: the managers, the HUD and the pop-ups. Built once; when
/// the front end loads again, the survivor stays and this does nothing and returns none.
engine::Ref<engine::Node> BuildManagerRoot();
/// The pages of the front end, with their page switcher.
void BuildMenuPages();

/// The spawnable templates of the front end and the maps: lobby players, connectors and rules.
void RegisterOnlineTemplates();
/// The characters of the presets after the first, which the player templates do not make.
void RegisterCharacterTemplates();
/// The maps and the characters that a match can be played with.
void FillLevelPresets(::online::LevelManager& levels);
/// The scenes of those maps, in the order of the front end's list.
std::vector<std::string_view> MapScenes();
void FillCharacterPresets(::online::CharacterManager& characters);

}  // namespace content
