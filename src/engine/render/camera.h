#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace engine {

/// Looks along its node's forward direction. Cameras draw in rising `depth`, one over another.
class Camera : public Component {
 public:
  enum class Clear { kSky, kColor, kDepthOnly };

  float fieldOfView = 60;  ///< Vertical, in degrees.
  float nearClip = 0.2f;
  float farClip = 1500;
  bool orthographic = false;
  float orthographicSize = 5;  ///< Half the height in view, in metres.
  float depth = 0;
  LayerMask cullingMask = kAllLayers;
  Clear clear = Clear::kSky;
  Color backgroundColor = kBlack;
  Rect viewport{0, 0, 1, 1};  ///< As shares of the screen or the target.
  TexturePtr target;          ///< None draws to the screen.
  bool drawsShadows = true;
  bool drawsFog = true;

  /// The first running camera tagged "MainCamera".
  static Ref<Camera> Main();
  /// The running camera whose picture of the world fills the screen.
  static Ref<Camera> World();

  float Aspect() const;
  /// x and y in pixels, or as shares of the viewport; z in metres ahead of the camera.
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 ViewportToWorldPoint(Vec3 viewportPoint) const;
  Vec3 ScreenToViewportPoint(Vec2 screen) const;
  Ray ScreenPointToRay(Vec2 screen) const;
  Ray ViewportPointToRay(Vec2 viewportPoint) const;
};

}  // namespace engine
