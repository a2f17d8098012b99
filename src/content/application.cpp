#include "content/application.h"

#include "content/services/boot_scene.h"

namespace content {

engine::Application GameApplication() {
  engine::Application game{.title = "Harrowmarch", .setUp = SetUpPhone};
  game.scenes.push_back(BootScene());
  return game;
}

engine::Application ServerApplication() {
  engine::Application server{.title = "Harrowmarch server"};
  return server;
}

}  // namespace content
