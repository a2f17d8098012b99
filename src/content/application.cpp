#include "content/application.h"

#include "content/online/frontend/online_scenes.h"

namespace content {

engine::Application GameApplication() {
  engine::Application game{.title = "Harrowmarch"};
  game.scenes.push_back({"Boot", [] {}});
  game.scenes.push_back(MainMenuScene());
  game.scenes.push_back(OnlineArenaScene());
  game.setUp = [] { RegisterOnlineTemplates(); };
  return game;
}

engine::Application ServerApplication() {
  engine::Application server{.title = "Harrowmarch server"};
  return server;
}

}  // namespace content
