#include "content/application.h"

namespace content {

engine::Application GameApplication() {
  engine::Application game{.title = "Harrowmarch"};
  game.scenes.push_back({"Boot", [] {}});
  return game;
}

engine::Application ServerApplication() {
  engine::Application server{.title = "Harrowmarch server"};
  return server;
}

}  // namespace content
