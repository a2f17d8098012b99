#pragma once

#include "engine/render/camera.h"

namespace online {

/// The camera rig of a character: places the camera for the first-, third-person or free view,
/// pulls the third-person camera in front of walls and sways the held item.
class FPSCamera : public engine::Component {
 public:
  static constexpr float kCameraGlide = 30;  ///< Share of the way a second, for the camera.
  static constexpr float kSwayGlide = 10;
  static constexpr float kItemGlide = 5;

  engine::Vec3 ThirdViewOffset{1, 0, -2};  ///< Metres from the rig, in its axes.
  engine::Vec3 FreeViewOffset{0, 0, -10};
  float ThirdViewZoomMult = 1;
  int ThirdViewInvert = 1;  ///< -1 puts the camera over the other shoulder.
  engine::Ref<engine::Camera> MainCamera;
  /// Draws the held item over the world, and narrows with the main camera while it zooms.
  engine::Ref<engine::Camera> ItemCamera;
  engine::Ref<engine::Node> FPSItemView;  ///< Where the first-person item models hang.
  engine::Ref<engine::Node> RayPointer;   ///< Where shots and throws start from.
  float HorizonSway = 0.4f;
  float VerticalSway = 0.4f;
  engine::Vec3 aimOffset;
  bool IsThirdView = false;
  bool IsFreeView = false;
  bool zooming = false;
  bool hideWhenScoping = false;

  void OnStart() override;
  void OnLateFrame() override;

 private:
  void PlaceFirstPerson();
  void PlaceThirdPerson();
  void PlaceFreeView();
  void Sway();
  void NarrowItemCamera();

  engine::Vec3 swayOffset;
  engine::Vec3 positionTmpOffset;
  engine::Vec3 rootDirTmp;
  engine::Vec3 fpsDirTmp;
  float rootDirHDot = 0;
  float rootDirVDot = 0;
  bool isThirdViewTmp = false;
  float mainFieldOfView = 0;  ///< The main camera's own, degrees.
  float itemFieldOfView = 0;  ///< The item camera's own, degrees.
};

}  // namespace online
