#include "content/application.h"

#include "content/services/boot_scene.h"
#include "content/services/demo_scenes.h"

namespace content {

engine::Application GameApplication() {
  engine::Application game{.title = "Harrowmarch", .setUp = SetUpPhone};
  game.scenes.push_back(BootScene());
  std::ranges::move(ServiceDemoScenes(), std::back_inserter(game.scenes));
  return game;
}

engine::Application ServerApplication() {
  engine::Application server{.title = "Harrowmarch server"};
  return server;
}

}  // namespace content
