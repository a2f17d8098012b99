/*
 * Tries a warm-up run first, and opens the game window only if that gives no exit status.
 */
#include "content/application.h"
#include "engine/app/scene_warmup.h"

int main(int argc, char** argv) {
  if (const std::optional<int> status = engine::RunAsWarmUp(argc, argv, content::GameApplication()))
    return *status;
  return engine::RunInWindow(content::GameApplication());
}
