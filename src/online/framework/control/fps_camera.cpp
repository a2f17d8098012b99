/*
 * Each late frame places the main camera for one of three views, then sways the held item and
 * matches the item camera to the zoom. OnStart records the item's rest position and the main
 * camera's field of view, and the later steps measure against these. The item is hidden and shown
 * by scaling its view node to 0 or 1, so each placement has to set that scale.
 */
#include "online/framework/control/fps_camera.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics.h"

namespace online {

using namespace engine;

void FPSCamera::OnStart() {
  if (FPSItemView) positionTmpOffset = FPSItemView->LocalPosition();
  rootDirTmp = node().Root()->Forward();
  fpsDirTmp = node().Forward();
  isThirdViewTmp = IsThirdView;
  if (MainCamera) mainFieldOfView = MainCamera->fieldOfView;
}

void FPSCamera::OnLateFrame() {
  if (!FPSItemView || !MainCamera) return;
  // The free view wins over the other two, and scoping with `hideWhenScoping` drops a third-person
  // view to first person.
  if (IsFreeView) {
    PlaceFreeView();
  } else if (!IsThirdView || (zooming && hideWhenScoping)) {
    PlaceFirstPerson();
  } else {
    PlaceThirdPerson();
  }
  if (IsThirdView != isThirdViewTmp) node().Root()->SendUpwards("OnViewChanged");
  isThirdViewTmp = IsThirdView;
  Sway();
  NarrowItemCamera();
}

void FPSCamera::PlaceFirstPerson() {
  MainCamera->node().SetLocalPosition(kZero);
  FPSItemView->SetLocalScale(1);
  if (RayPointer) RayPointer->SetForward(node().Forward());
}

void FPSCamera::PlaceThirdPerson() {
  const Vec3 offset(ThirdViewOffset.x * ThirdViewInvert, ThirdViewOffset.y,
                    ThirdViewOffset.z * ThirdViewZoomMult);
  const Vec3 origin = node().Position();
  const Vec3 direction = node().TransformDirection(offset);
  const float reach = Length(direction);
  const Ref<Node> ownRoot = node().Root();
  std::optional<Vec3> nearest;
  float nearestDistance = kInfinity;
  if (reach > 0) {
    for (const RayHit& hit : RaycastAll(origin, direction / reach, reach)) {
      // The character's own colliders share its root and would otherwise count as walls.
      if (hit.colliderNode && hit.colliderNode->Root() == ownRoot) continue;
      if (hit.distance >= nearestDistance) continue;
      nearestDistance = hit.distance;
      // Held off the wall by the near plane, so that the camera does not look through it.
      nearest = hit.point + hit.normal * MainCamera->nearClip;
    }
  }
  Node& camera = MainCamera->node();
  const float glide = Time::Delta() * kCameraGlide;
  // The wall point is in world space and the offset in the rig's axes, so each branch glides in
  // its own space.
  if (nearest) {
    camera.SetPosition(Lerp(camera.Position(), *nearest, glide));
  } else {
    camera.SetLocalPosition(Lerp(camera.LocalPosition(), offset, glide));
  }
  FPSItemView->SetLocalScale(0);
}

void FPSCamera::PlaceFreeView() {
  Node& camera = MainCamera->node();
  const Vec3 offset(FreeViewOffset.x * ThirdViewInvert, FreeViewOffset.y, FreeViewOffset.z);
  camera.SetLocalPosition(Lerp(camera.LocalPosition(), offset, Time::Delta() * kCameraGlide));
  FPSItemView->SetLocalScale(0);
}

void FPSCamera::NarrowItemCamera() {
  if (!ItemCamera || mainFieldOfView <= 0) return;
  // Taken once, before the first narrowing, because the camera's field is overwritten below on
  // each call.
  if (itemFieldOfView <= 0) itemFieldOfView = ItemCamera->fieldOfView;
  // The same magnification for both, so that the sights stay on what they cover.
  const auto halfTangent = [](float degrees) { return std::tan(Radians(degrees) / 2); };
  // A main camera zoomed from 60 to 30 degrees gives 0.268 / 0.577 = 0.464, and an item camera of
  // 50 degrees then narrows to about 24.4.
  const float magnification = halfTangent(MainCamera->fieldOfView) / halfTangent(mainFieldOfView);
  ItemCamera->fieldOfView = Degrees(2 * std::atan(halfTangent(itemFieldOfView) * magnification));
}

void FPSCamera::Sway() {
  const Node& root = *node().Root();
  // Last frame's forward against this frame's right: zero while the heading holds, otherwise
  // signed by the side it turned to.
  const float horizontal = Dot(Normalize(root.Right()), Normalize(rootDirTmp));
  const float vertical = Dot(Normalize(node().Up()), Normalize(fpsDirTmp));
  const bool aiming = aimOffset != kZero;
  const float glide = Time::Delta() * kSwayGlide;
  rootDirHDot = Lerp(rootDirHDot, aiming ? 0 : horizontal * HorizonSway, glide);
  rootDirVDot = Lerp(rootDirVDot, aiming ? 0 : vertical * VerticalSway, glide);
  swayOffset = Vec3(rootDirHDot, rootDirVDot, swayOffset.z);
  FPSItemView->SetLocalPosition(Lerp(FPSItemView->LocalPosition(),
                                     positionTmpOffset - swayOffset + aimOffset,
                                     Time::Delta() * kItemGlide));
  // Stored after use, so that the next call compares against this frame.
  rootDirTmp = root.Forward();
  fpsDirTmp = node().Forward();
}

}  // namespace online
