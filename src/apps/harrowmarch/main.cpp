#include <cstdlib>

#include "content/application.h"
#include "engine/app/scene_warmup.h"
#include "engine/render/shader_warmup.h"

int main(int argc, char** argv) {
  if (argc == 5 && argv[1] == engine::kWarmUpArgument) {
    return engine::WarmUpShaders(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]));
  }
  if (argc == 6 && argv[1] == engine::kSceneWarmUpArgument) {
    return engine::WarmUpScene(content::GameApplication(), argv[2], argv[3], std::atoi(argv[4]),
                               std::atoi(argv[5]));
  }
  return engine::RunInWindow(content::GameApplication());
}
