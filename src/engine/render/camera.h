#pragma once

#include "engine/render/material.h"
#include "engine/render/running_list.h"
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
  /// Real seconds for which the picture in a `target` is kept, as for a map.
  float redrawInterval = 0;
  /// Optional: laid over the finished picture, unlit, with the viewport as the texture's square.
  MaterialPtr screenMaterial;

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
  /// The viewport in pixels of the screen or the target.
  Rect PixelViewport() const;

  /// For drawing: whether the picture is due, in which case it now counts as drawn.
  bool TakeTurn();

  void OnEnable() override;
  void OnDisable() override;

 private:
  Vec2 HalfSizeAt(float distance) const;

  RunningList<Camera>::Entry entry_;
  Transient<double> nextDrawTime_;
};

}  // namespace engine
