#pragma once

#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"

namespace offline::battle {

using namespace engine::vocabulary;

/// The look camera: every finger that is not on the move stick turns it, at a rate taken from the
/// stored sensitivity step; it eases its field of view toward the one that the guns ask for.
class CameraControllesAssaults : public engine::Component {
 public:
  static inline Ref<CameraControllesAssaults> myScript;
  /// The field of view, in degrees, that the camera eases toward; the guns write it every frame.
  static inline float _targetFieldOfView = 60;
  /// Easing rate of the field of view, in degrees per second.
  static inline float speed = 20;
  /// A grenade throw holds `_Camera`'s field of view.
  static inline bool IsThrowinggrenade = false;
  static inline int CamerafingerId = -1;

  /// Turn rates by sensitivity step, 0 to 10.
  static constexpr int Sensitivityvalues[11] = {200, 300, 500, 600,  700, 800,
                                                850, 900, 950, 1000, 1050};

  float _minYAngle = -60;  ///< Pitch limits in degrees, before the field-of-view terms.
  float _maxYAngle = 60;
  /// `_Camera` copies `Thiscam`'s field of view every step.
  Ref<engine::Camera> _Camera, Thiscam;
  bool Ignorenow = false;  ///< Frozen, as during the kill-cam.
  /// How fast the view follows the finger: the share of the way covered per second of steps.
  float turnSmoothing = 4;
  Vec3 firstPoint;

  /// The legacy zoom, for a scene that binds it.
  Ref<Node> Btn_Zoom;
  engine::SpritePtr Tex_Zoom1, Tex_Zoom2;
  int _targetZoomVal = 40;
  bool zoomMode = false;
  void ButtonEventDown(Vec3 position);
  void ZoomCamera();
  void ExtraZoom();

  void SetFieldOfView();

  float Yaw() const { return FinalRotWithLerp.x; }
  float Pitch() const { return FinalRotWithLerp.y; }

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnPhysicsStep() override;

 private:
  void Turn();
  void PlaceCamera();

  Ref<engine::Camera> _targetCamera;
  float rotationX = 0, rotationY = 0;
  Vec3 FinalRotWithLerp;
  float extraXVal = 0, extraYVal = 0;
  int Ignorevalue = -1;  ///< Index of the touch on the move stick, or -1.
};

}  // namespace offline::battle
