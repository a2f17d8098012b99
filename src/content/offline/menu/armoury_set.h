#pragma once

#include "engine/core/vocabulary.h"
#include "engine/render/camera.h"

/// The 3D set behind the menus: an outdoor armoury at dusk, with a rack wall of guns and a
/// shooting range in front of it.
namespace content {

using namespace engine::vocabulary;

struct ArmourySet {
  Ref<engine::Camera> camera;  ///< The menus' view, tagged "MainCamera".
  Ref<Node> shopGuns;          ///< Holds one model per shop gun, each hung in its own bay.
  List<Ref<Node>> guns;
  /// Where a camera stands to show gun i from in front.
  List<Vec3> viewpoints;
};

/// Adds the set, the sky and the light. `view` is where the menus' camera stands, `lookAt` what it
/// looks at.
ArmourySet AddArmourySet(Vec3 view, Vec3 lookAt);

/// A camera that films the shop guns from `viewpoints[0]`, drawn over the menus' view.
Ref<engine::Camera> AddGunCamera(Ref<Node> rig);

}  // namespace content
