#include "content/application.h"

#include "content/offline/menu/menu_scenes.h"

namespace content {

engine::Application GameApplication() {
  engine::Application game{.title = "Harrowmarch"};
  game.scenes.push_back({"Boot", [] {}});
  game.scenes.push_back(LoadingScene());
  game.scenes.push_back(ChooseScene());
  game.scenes.push_back(MenuScene());
  return game;
}

engine::Application ServerApplication() {
  engine::Application server{.title = "Harrowmarch server"};
  return server;
}

}  // namespace content
