#include "content/application.h"

#include "content/offline/arms/firing_range.h"
#include "content/offline/ingame/ingame_scene.h"
#include "content/offline/ingame/player_yard.h"
#include "content/offline/menu/menu_scenes.h"
#include "content/offline/soldiers/soldier_templates.h"
#include "content/offline/soldiers/soldier_yard.h"
#include "content/offline/squads/squad_yard.h"
#include "content/online/bots/bots.h"
#include "content/online/frontend/online_scenes.h"
#include "content/online/maps/battle_maps.h"
#include "content/online/maps/death_match_map.h"
#include "content/online/maps/sandbox_map.h"
#include "content/online/player/online_yard.h"
#include "content/online/player/player_template.h"
#include "content/online/wilds/wilds.h"
#include "content/services/boot_scene.h"
#include "content/services/demo_scenes.h"
#include "engine/animation/animator.h"
#include "engine/ui/pointer.h"
#include "online/framework/log/debuger.h"
#include "online/framework/server/server_log.h"

namespace content {

namespace {

void Append(std::vector<engine::SceneDefinition>& scenes,
            std::vector<engine::SceneDefinition> more) {
  std::ranges::move(more, std::back_inserter(scenes));
}

/// Before the first scene: the phone's stand-ins, and the templates that peers spawn by name.
void SetUpGame() {
  SetUpPhone();
  ::online::Debuger::ConnectServices();
  RegisterOnlineTemplates();
  RegisterBattleTemplates();
  RegisterSandboxTemplates();
  RegisterSoldierTemplates();
  online::RegisterPlayerTemplates();
  RegisterBotTemplates();
  RegisterWildTemplates();
}

void SetUpServer() {
  SetUpGame();
  // Nobody sees the poses, and the animation of a hundred fighters was a quarter of the server's
  // frame. Each body is posed every fourth frame, and at once before a shot or a blast near it is
  // judged against its hit boxes, which so see the pose of the last frame. What the held items'
  // clips set off (a reload's end, a throw) comes within two frames, as before.
  engine::Animator::SetStride(4, 2);
  // It has no input: finding what lies under a pointer laid out every canvas of the HUD each frame.
  engine::RoutePointers(false);
}

}  // namespace

engine::Application GameApplication() {
  engine::Application game{
      .title = "Harrowmarch", .setUp = SetUpGame, .firstScreen = "ChooseScene"};
  // The boot scene opens position 1 once the services stand.
  game.scenes.push_back(BootScene());
  game.scenes.push_back(LoadingScene());
  game.scenes.push_back(ChooseScene());
  game.scenes.push_back(MenuScene());
  game.scenes.push_back(IngameScene());
  game.scenes.push_back(MainMenuScene());
  game.scenes.push_back(OnlineArenaScene());
  game.scenes.push_back(HarrowFieldsScene());
  game.scenes.push_back(RedMesaScene());
  game.scenes.push_back(ThePitScene());
  game.scenes.push_back(HomesteadScene());
  // Reached only through `start_scene`.
  game.scenes.push_back(PlayerYardScene());
  game.scenes.push_back(SoldierYardScene());
  game.scenes.push_back({"OnlineYard", online::BuildOnlineYard});
  game.scenes.push_back({"OnlineYardJoin", online::BuildOnlineYardJoin});
  game.scenes.push_back({"WildsYard", BuildWildsYard});
  game.scenes.push_back({"WildsYardJoin", BuildWildsYardJoin});
  Append(game.scenes, ServiceDemoScenes());
  game.scenes.push_back(SquadYardScene());
  game.scenes.push_back(FiringRangeScene());
  return game;
}

void PrintServerLog() { ::online::ServerLog::printsToStandardOutput = true; }

engine::Application ServerApplication() {
  engine::Application server{.title = "Harrowmarch server", .setUp = SetUpServer};
  // Peers go to the server's scenes by name: the lobby and the maps are the game's.
  server.scenes.push_back(ServerLobbyScene());
  server.scenes.push_back(OnlineArenaScene());
  server.scenes.push_back(HarrowFieldsScene());
  server.scenes.push_back(RedMesaScene());
  server.scenes.push_back(ThePitScene());
  server.scenes.push_back(HomesteadScene());
  return server;
}

}  // namespace content
