#include "content/application.h"

#include "content/offline/player/player_yard.h"

namespace content {

engine::Application GameApplication() {
  engine::Application game{.title = "Harrowmarch"};
  game.scenes.push_back({"Boot", [] {}});
  // Reached only by `start_scene`.
  game.scenes.push_back(PlayerYardScene());
  return game;
}

engine::Application ServerApplication() {
  engine::Application server{.title = "Harrowmarch server"};
  return server;
}

}  // namespace content
