#include "content/application.h"

#include "content/online/frontend/online_scenes.h"
#include "content/online/player/online_yard.h"
#include "content/online/player/player_template.h"

namespace content {

engine::Application GameApplication() {
  engine::Application game{.title = "Harrowmarch"};
  game.scenes.push_back({"Boot", [] {}});
  game.scenes.push_back(MainMenuScene());
  game.scenes.push_back(OnlineArenaScene());
  game.scenes.push_back({"OnlineYard", online::BuildOnlineYard});
  game.scenes.push_back({"OnlineYardJoin", online::BuildOnlineYardJoin});
  game.setUp = [] {
    RegisterOnlineTemplates();
    online::RegisterPlayerTemplates();
  };
  return game;
}

engine::Application ServerApplication() {
  engine::Application server{.title = "Harrowmarch server"};
  return server;
}

}  // namespace content
