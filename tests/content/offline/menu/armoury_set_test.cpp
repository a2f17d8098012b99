#include <gtest/gtest.h>

#include <cmath>

#include "content/art/gear/armoury.h"
#include "content/offline/menu/armoury_set.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"

namespace content {
namespace {

/// The window shapes the menus are laid out for, from the squarest to the widest.
constexpr float kAspects[] = {4.0f / 3, 16.0f / 10, 16.0f / 9, 21.0f / 9};

/// The gun camera films each gun against the rack wall: at every window shape, from every gun's
/// viewpoint, the view's left and right edges at the wall's face fall on the wall, and stand
/// equally far from the gun's bay on either side, so that neither edge alone shows a post.
TEST(ArmourySet, EveryGunIsFramedByTheWallAloneAndSquarely) {
  const ArmourySet set = AddArmourySet({0, 2, -5}, {0, 1, -30});
  const Ref<engine::Camera> camera = AddGunCamera(engine::CreateNode("Rig"));
  const Ref<Node> rack = engine::FindNode("GunRack");
  ASSERT_TRUE(rack);
  const engine::Bounds wall = rack->Get<engine::MeshRenderer>()->GetMesh()->ComputeBounds();
  const float left = rack->Position().x + wall.min.x;
  const float right = rack->Position().x + wall.max.x;
  const float face = rack->Position().z + art::kRackWallDepth;
  const float halfHeight = std::tan(camera->fieldOfView / 2 * 3.14159265f / 180);

  ASSERT_EQ(set.viewpoints.Count(), set.guns.Count());
  for (int gun = 0; gun < set.viewpoints.Count(); ++gun) {
    const Vec3 eye = set.viewpoints[gun];
    const float bayLeft = gun * art::kRackBayWidth;
    const float bayRight = bayLeft + art::kRackBayWidth;
    EXPECT_NEAR(eye.x - bayLeft, bayRight - eye.x, 1e-3f) << "gun " << gun << " is filmed aslant";
    for (const float aspect : kAspects) {
      const float reach = (face - eye.z) * halfHeight * aspect;
      EXPECT_GE(eye.x - reach, left) << "gun " << gun << " at " << aspect << " sees past the wall";
      EXPECT_LE(eye.x + reach, right) << "gun " << gun << " at " << aspect << " sees past the wall";
    }
  }
}

}  // namespace
}  // namespace content
