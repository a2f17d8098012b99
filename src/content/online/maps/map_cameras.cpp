#include "content/online/maps/map_cameras.h"

#include "content/online/wilds/wilds.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "online/framework/control/spectre_camera.h"

namespace content {
namespace {

constexpr float kMapCameraHeight = 700;  ///< Metres above the middle, over every hill.
constexpr float kMapRedraw = 1e6f;       ///< Real seconds: the land does not change.

}  // namespace

void AddMinimapCamera(Vec3 middle, float halfSize, engine::TexturePtr picture) {
  const Ref<engine::Node> eye = engine::CreateNode(
      "MinimapCamera", middle + Vec3(0, kMapCameraHeight, 0), engine::Euler(90, 0, 0));
  const auto camera = eye->Add<engine::Camera>();
  camera->orthographic = true;
  camera->orthographicSize = halfSize;
  camera->farClip = 2 * kMapCameraHeight;
  camera->target = std::move(picture);
  camera->redrawInterval = kMapRedraw;
  camera->drawsFog = false;
  camera->drawsShadows = false;
  camera->cullingMask = engine::kAllLayers & ~engine::Layers(kSkyLayer);  // The land, unclouded.
  camera->depth = -20;
}

void AddMapCameras(Vec3 at, Vec3 towards) {
  const Ref<engine::Node> overview = engine::CreateNode("Overview", at);
  overview->LookAt(towards);
  overview->Add<engine::Camera>()->depth = -10;
  const Ref<engine::Node> spectator = engine::CreateNode("SpectreCamera", at);
  spectator->Add<engine::Camera>()->depth = 5;
  // A fallen player hears the match from where it watches.
  spectator->Add<engine::AudioListener>();
  spectator->Add<online::SpectreCamera>();
}

}  // namespace content
