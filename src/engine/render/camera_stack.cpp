/*
 * Orders the running cameras, gathers what they see into a queue and has the painter draw it into
 * their targets or into one of two scene framebuffers. DrawWorld runs the frame, DrawCamera
 * handles a single camera, and Show brings a finished picture to the screen. GatherWorldAhead may
 * do the world camera's gathering early; the next late DrawWorld then consumes it. The frame
 * counter ties these together, since a shadow map is reused only by the camera that drew it
 * exactly one frame before.
 */
#include "engine/render/camera_stack.h"

#include "engine/render/debug_queue.h"
#include "engine/render/light.h"
#include "engine/render/quality.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

constexpr int kSamples = 4;
/// The ball of shadows reaches a little behind the eye, since it fades out towards its rim.
constexpr float kShadowRadiusShare = 0.62f;

View ViewOf(const Camera& camera) {
  // The limits keep the projection from degenerating: a perspective cannot have its near plane at
  // the eye, and the far plane must lie beyond the near one.
  const float nearClip = camera.orthographic ? camera.nearClip : std::max(camera.nearClip, 1e-3f);
  const float tangent = std::tan(Radians(Clamp(camera.fieldOfView, 0.1f, 179)) / 2);
  // For a perspective, halfHeight is the tangent, which is half the height at distance 1: about
  // 0.577 for 60 degrees.
  return {.eye = camera.node().Position(),
          .rotation = camera.node().Rotation(),
          .orthographic = camera.orthographic,
          .halfHeight = camera.orthographic ? std::max(camera.orthographicSize, 1e-3f) : tangent,
          .aspect = camera.Aspect(),
          .nearClip = nearClip,
          .farClip = std::max(camera.farClip, nearClip + 1e-3f),
          .pixelHeight = camera.PixelViewport().height,
          .detailReach = CurrentQuality().detailReach};
}

PaintTarget TargetOf(const Camera& camera, GLuint framebuffer) {
  // Rounds the corners rather than the size, so viewports that share an edge still meet. Two
  // halves of a width of 1001 both round 500.5 to the same column, leaving neither gap nor
  // overlap.
  const glm::ivec2 low = glm::round(camera.PixelViewport().Min());
  const glm::ivec2 high = glm::round(camera.PixelViewport().Max());
  PaintTarget target{framebuffer, {low.x, low.y, high.x - low.x, high.y - low.y}};
  target.sky = camera.clear == Camera::Clear::kSky;
  if (camera.clear == Camera::Clear::kColor) target.background = camera.backgroundColor;
  return target;
}

bool HidesScreen(const Camera& camera) {
  return !camera.target && camera.clear != Camera::Clear::kDepthOnly &&
         camera.viewport == Rect{0, 0, 1, 1};
}

std::vector<Camera*> CamerasInOrder() {
  std::vector<Camera*> cameras = RunningList<Camera>::All();
  std::ranges::sort(cameras, {}, [](const Camera* camera) {
    // False sorts before true, so cameras with targets come first and their textures are fresh
    // when the screen's cameras use them. The Id settles equal depths.
    return std::tuple(!camera->target, camera->depth, camera->Id());
  });
  const auto isOnScreen = [](const Camera* camera) { return !camera->target; };
  const auto firstOnScreen = std::ranges::find_if(cameras, isOnScreen);
  // Walks back from the topmost camera to the nearest one that covers the screen and drops the
  // screen cameras beneath it. With full-screen sky cameras A and B under a depth-only C, C is
  // passed over, B stops the walk and A is erased. Cameras with targets are before firstOnScreen
  // and stay.
  for (auto camera = cameras.end(); camera != firstOnScreen;) {
    if (!HidesScreen(**--camera)) continue;
    cameras.erase(firstOnScreen, camera);
    break;
  }
  return cameras;
}

void Fit(std::optional<Framebuffer>& framebuffer, int width, int height, int samples) {
  // Keeps a framebuffer that still fits, so a new one is made only when the size or sample count
  // changes.
  if (framebuffer && framebuffer->Matches(width, height, samples)) return;
  framebuffer.emplace(width, height, samples);
}

void Blit(GLuint from, GLuint to, int width, int height) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void ClearToBlack(GLuint framebuffer) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

void CameraStack::GatherWorldAhead() {
  gathered_.reset();
  const Ref<Camera> world = Camera::World();
  if (!world || world->target) return;
  const std::vector<Camera*> cameras = CamerasInOrder();
  const auto drawn = std::ranges::find(cameras, &*world);
  // The camera may have been dropped from the order, and then there is nothing to gather for.
  if (drawn == cameras.end()) return;
  // Their shadows would take a map that the world's camera chose ahead.
  const auto castsBefore = [](const Camera* camera) {
    return camera->drawsShadows && !camera->orthographic;
  };
  if (std::any_of(cameras.begin(), drawn, castsBefore)) return;
  const PixelRect viewport = TargetOf(*world, 0).viewport;
  if (viewport.width <= 0 || viewport.height <= 0) return;
  // Counts the frame before Gather, which compares and stores frame_ in the held shadows.
  // DrawWorld then leaves the count alone.
  ++frame_;
  const View view = ViewOf(*world);
  Lighting lighting = LightingFor(*world, view);
  // Gather may set sharedShadows_, which must not reach cameras drawn before the world's. The new
  // value goes into gathered_ while the old one is put back; DrawCamera restores it when the
  // world's turn comes.
  const std::optional<int> shared = sharedShadows_;
  const ShadowMaps maps = Gather(*world, view, lighting, true, gatheredQueue_);
  gathered_ = {&*world, std::move(lighting), maps, std::exchange(sharedShadows_, shared)};
}

DrawStats CameraStack::DrawWorld(int width, int height, bool late) {
  // A frame whose world's camera gathered ahead has begun there.
  if (!gathered_ || !late) ++frame_;
  // What was gathered ahead chose its maps for a late drawing, so it does not serve this one.
  if (!late) gathered_.reset();
  const bool multisampled = CurrentQuality().antiAliasing == AntiAliasing::kMultisample;
  // Switches between 0 and 1, leaving the last picture untouched while it is still to be shown.
  if (late) newestScene_ = (newestScene_ + 1) % static_cast<int>(scenes_.size());
  std::optional<Framebuffer>& scene = scenes_[newestScene_];
  picture_ = {newestScene_, width, height, QualityLevel(), false};
  DrawStats stats;
  for (Camera* camera : CamerasInOrder()) {
    // Asked once per camera here, since a yes already starts the next interval.
    if (!camera->TakeTurn()) continue;
    if (camera->target) {
      const Framebuffer* target = camera->target->Target();
      if (target) stats += DrawCamera(*camera, target->Name(), late);
      // A target is a picture of its own: without this, a depth-only camera that follows would
      // read shadows belonging to another picture.
      sharedShadows_.reset();
      continue;
    }
    // The first camera of the screen prepares the framebuffer. If it does not cover the whole
    // screen, the rest would keep an older picture, hence the black.
    if (!std::exchange(picture_->isBegun, true)) {
      Fit(scene, width, height, multisampled ? kSamples : 0);
      if (!HidesScreen(*camera)) ClearToBlack(scene->Name());
    }
    stats += DrawCamera(*camera, scene->Name(), late);
  }
  sharedShadows_.reset();
  gathered_.reset();
  return stats;
}

std::optional<CameraStack::Picture> CameraStack::LastPicture(int width, int height) const {
  // Quality counts as well as size, because the scene's sample count and the way Show treats it
  // both depend on it.
  if (!picture_ || picture_->width != width || picture_->height != height ||
      picture_->quality != QualityLevel()) {
    return std::nullopt;
  }
  return picture_;
}

Lighting CameraStack::LightingFor(const Camera& camera, const View& view) {
  Lighting lighting{SceneEnvironment()};
  if (!camera.drawsFog) lighting.environment.fogMode = FogMode::kOff;
  for (const Light* light : RunningList<Light>::All()) lighting.Add(*light);
  lighting.ChooseLamps(view);

  const Quality& quality = CurrentQuality();
  const float reach =
      std::min(lighting.environment.shadowDistance * quality.shadowReach, view.farClip);
  if (camera.drawsShadows && !camera.orthographic && lighting.sunEnergy != kZero && reach > 0) {
    // With a shadow distance of 60, a shadowReach of 2 and a distant far clip, reach is 120 and
    // the radius 74.4. The centre lies 45.6 ahead, so the ball runs from 28.8 behind the eye to
    // 120 ahead.
    const float radius = reach * kShadowRadiusShare;
    lighting.shadows.emplace(view.eye + view.rotation * kForward * (reach - radius), radius,
                             lighting.sunRotation, quality.shadowMapSize);
  }
  return lighting;
}

ShadowMaps CameraStack::ChooseShadowMaps(const Camera& camera, std::optional<ShadowVolume>& shadows,
                                         bool late) {
  // What a camera adds to a picture, such as the gun in the hand, stands in that world's shadows.
  if (camera.clear == Camera::Clear::kDepthOnly && sharedShadows_) {
    // A camera without shadows of its own stays without them. No map is marked as drawn, so Gather
    // collects no casters.
    if (shadows) shadows = heldShadows_[*sharedShadows_]->volume;
    return {.read = *sharedShadows_};
  }
  if (!shadows) return {};
  // Finds the map this camera drew in the frame just before. After a skipped frame or a change of
  // map size nothing matches, and the camera reads its new map instead.
  const auto isLast = [&](const std::optional<HeldShadows>& held) {
    return held && held->camera == camera.Id() && held->frame + 1 == frame_ &&
           held->volume.mapSize == shadows->mapSize;
  };
  const int last =
      static_cast<int>(std::ranges::find_if(heldShadows_, isLast) - heldShadows_.begin());
  // Never the same as last, so the map to be read is not overwritten. When nothing matched, last
  // is one past the end and next is 0.
  const int next = last == 0 ? 1 : 0;
  heldShadows_[next] = {*shadows, camera.Id(), frame_};
  if (late && last < Painter::kShadowMaps) {
    // The view must look shadows up with the volume the old map was drawn with, not with this
    // frame's, or they would land in the wrong place.
    shadows = heldShadows_[last]->volume;
    sharedShadows_ = last;
    return {.drawn = next, .read = last};
  }
  sharedShadows_ = next;
  return {.drawn = next, .read = next};
}

ShadowMaps CameraStack::Gather(const Camera& camera, const View& view, Lighting& lighting,
                               bool late, DrawQueue& queue) {
  // Copied first, because ChooseShadowMaps may replace lighting.shadows with an older volume,
  // while the casters belong to the new one.
  const std::optional<ShadowVolume> casting = lighting.shadows;
  const ShadowMaps maps = ChooseShadowMaps(camera, lighting.shadows, late);
  queue.Begin(view, lighting.shadows, maps.drawn ? casting : std::nullopt);
  const std::vector<Renderer*>& renderers = RunningList<Renderer>::All();
  for (Renderer* renderer : renderers) {
    if (HasLayer(camera.cullingMask, renderer->node().Layer())) renderer->SubmitIfShown(queue);
  }
  StillRenderers::Get().Submit(queue, camera.cullingMask);
  // Markers go to the world's camera alone, so they do not appear again in maps or overlays.
  if (Camera::World() == camera) SubmitDebugMarkers(queue);
  return maps;
}

DrawStats CameraStack::DrawCamera(const Camera& camera, GLuint framebuffer, bool late) {
  const PaintTarget target = TargetOf(camera, framebuffer);
  if (target.viewport.width <= 0 || target.viewport.height <= 0) return {};
  DrawStats stats;
  // Used only for the very camera it was gathered for. Taking it out of gathered_ keeps it from
  // being painted twice.
  if (gathered_ && late && gathered_->camera == &camera) {
    const Gathered gathered = *std::exchange(gathered_, std::nullopt);
    // Lets the depth-only cameras that follow share the world's shadows, just as if it had been
    // gathered now.
    sharedShadows_ = gathered.sharedShadows;
    stats = painter_.Paint(gatheredQueue_, gathered.lighting, target, gathered.maps);
  } else {
    const View view = ViewOf(camera);
    Lighting lighting = LightingFor(camera, view);
    const ShadowMaps maps = Gather(camera, view, lighting, late, queue_);
    stats = painter_.Paint(queue_, lighting, target, maps);
  }
  // The call is given no target, so it has to come directly after Paint.
  if (camera.screenMaterial) stats += PaintScreenMaterial(*camera.screenMaterial);
  return stats;
}

DrawStats CameraStack::Show(GLuint screen, const std::optional<Picture>& picture) {
  if (!picture || !picture->isBegun) {
    ClearToBlack(screen);
    return {};
  }
  const int width = picture->width;
  const int height = picture->height;
  // Holds a framebuffer whenever isBegun is set, since DrawWorld fits one right after setting it.
  const Framebuffer& scene = *scenes_.at(picture->scene);
  // This goes by the quality of now, while the scene was made with that of its drawing.
  // LastPicture, which rejects a picture of another quality, keeps the two in step.
  switch (CurrentQuality().antiAliasing) {
    case AntiAliasing::kOff:
      Blit(scene.Name(), screen, width, height);
      return {};
    case AntiAliasing::kMultisample:
      // Samples resolve only into the same format, which a window's need not be.
      Fit(resolved_, width, height, 0);
      Blit(scene.Name(), resolved_->Name(), width, height);
      Blit(resolved_->Name(), screen, width, height);
      return {};
    case AntiAliasing::kEdgeBlur:
      break;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, screen);
  glViewport(0, 0, width, height);
  ShaderProgram& program = ShaderProgram::Get("screen.vert", "edge_blur.frag");
  program.Use();
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, scene.ColorTexture());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  DrawScreenTriangle();
  // The scene's texture will be drawn into again, so it is not left bound for sampling.
  glBindTexture(GL_TEXTURE_2D, 0);
  return {1, 1};
}

}  // namespace engine
