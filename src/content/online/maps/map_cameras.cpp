#include "content/online/maps/map_cameras.h"

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "online/framework/control/spectre_camera.h"

namespace content {

void AddMapCameras(Vec3 at, Vec3 towards) {
  const Ref<engine::Node> overview = engine::CreateNode("Overview", at);
  overview->LookAt(towards);
  overview->Add<engine::Camera>()->depth = -10;
  const Ref<engine::Node> spectator = engine::CreateNode("SpectreCamera", at);
  spectator->Add<engine::Camera>()->depth = 5;
  spectator->Add<online::SpectreCamera>();
}

}  // namespace content
