/*
 * Checks rays, sweeps and overlaps in small scenes where the answer is known from the layout or
 * can be worked out from the terrain, the mesh or each collider's closest point. Most tests place
 * a few colliders, change them and ask again, often without running a step between, so a query has
 * to see the change by itself. The last one compares overlaps with a look at each of eighty
 * colliders moved at random. Distances are mostly chosen just inside and just outside a limit, so
 * small changes of size or place alter the results.
 */
#include <random>

#include "engine/physics/character_controller.h"
#include "engine/physics/physics_scene.h"
#include "engine/physics/static_geometry.h"

namespace test {
namespace {

/// Each is one metre across, about the origin of its node.
List<Ref<Collider>> OneOfEachShape() {
  // MeshOf switches off the block it takes the triangles from, so the cube does not turn up in the
  // queries as a sixth shape.
  const MeshPtr cube = CubeMesh();
  // The capsule is 1.6 m long in x but 1 m across in z, the way the rays come.
  return {CreateNode("Box")->Add<BoxCollider>(), CreateNode("Sphere")->Add<SphereCollider>(),
          CreateNode("Capsule")->Add<CapsuleCollider>(0.5f, 1.6f, kZero, Axis::kX),
          CreateNode("Mesh")->Add<MeshCollider>(cube),
          CreateNode("Hull")->Add<MeshCollider>(cube, true)};
}

TEST(Queries, EveryShapeIsFoundWhereItsNodeIsNowAtItsScale) {
  for (const Ref<Collider>& collider : OneOfEachShape()) {
    Node& node = collider->node();
    SCOPED_TRACE(node.Name());
    node.SetPosition(kFarAway);
    // The second scale mirrors the shape in x, but its z stays positive, so `front` is 1 m and
    // then 2 m before the centre.
    for (const Vec3& scale : {Vec3(2), Vec3(-4, 4, 4)}) {
      node.SetLocalScale(scale);
      const Vec3 front = kFarAway + kBack * scale.z / 2.0f;
      // Starts 2 km away, so that a loss of precision over the distance would show in the hit.
      const Vec3 eye = kFarAway + kBack * 2000.0f;
      const auto hit = Raycast(eye, kForward);
      ASSERT_TRUE(hit);
      EXPECT_TRUE(IsNear(hit->point, front));
      EXPECT_TRUE(IsNear(hit->normal, kBack));
      // The ball stops when its surface touches, half a metre before the ray does.
      EXPECT_NEAR(SphereCast(eye, 0.5f, kForward).value().distance, hit->distance - 0.5f, 0.01f);
      EXPECT_TRUE(IsNear(collider->ClosestPoint(front + kBack * 9.0f), front));
      EXPECT_FALSE(Raycast(kFarAway, kForward)) << "a ray skips what it starts in";
      // The ball already touches the shape where it starts, and such a collider is passed over.
      EXPECT_FALSE(SphereCast(front, 0.2f, kForward));
      // Ends 1 cm short of the surface.
      EXPECT_FALSE(Linecast(eye, front + kBack * 0.01f));
      // Centred 1 m in front of the surface: a radius of 1.05 reaches it, one of 0.95 does not,
      // and a box 2.1 across reaches 1.05.
      EXPECT_EQ(OverlapSphere(front + kBack, 1.05f).Count(), 1);
      EXPECT_EQ(OverlapSphere(front + kBack, 0.95f).Count(), 0);
      EXPECT_EQ(OverlapBox(front + kBack, Vec3(2.1f), Quat()).Count(), 1);
    }
    // At scale 0 nothing is left to find, which also clears the place for the next shape.
    node.SetLocalScale(0);
    EXPECT_EQ(OverlapSphere(kFarAway, 5).Count(), 0);
  }
}

TEST(Queries, TrianglesOfEveryShapeFaceOutwardsEvenWhenMirroredAndAreCountedAhead) {
  for (const Ref<Collider>& collider : OneOfEachShape()) {
    // One negative axis turns the winding of a triangle round, unless the collider makes up for
    // it.
    collider->node().SetLocalScale({-2, 2, 2});
    std::vector<Vec3> corners;
    collider->AppendTriangles(corners);
    // A box has 12 triangles and so 36 corners; no shape may have fewer.
    EXPECT_GE(corners.size(), 36u);
    EXPECT_EQ(corners.size(), 3 * collider->TriangleCount()) << collider->node().Name();
    for (std::size_t i = 0; i < corners.size(); i += 3) {
      // The origin lies inside each of these convex shapes, so a normal that points outwards makes
      // a positive product with a corner of its triangle.
      const Vec3 facing = Cross(corners[i + 1] - corners[i], corners[i + 2] - corners[i]);
      ASSERT_GT(Dot(facing, corners[i]), 0) << collider->node().Name();
    }
  }
}

TEST(Queries, EndlessRaysMeetTheTerrainAtItsOwnHeight) {
  // Heights stay between -30 and 30, so rays from 60 start above the ground and targets at -31 lie
  // below it: each ray has to cross the surface.
  const auto land = Land([](float x, float z) { return 30 * std::sin(x / 70) * std::cos(z / 45); });
  Random random(1);
  for (int i = 0; i < 300; ++i) {
    const float originZ = random.Range(0.f, 3500.f);
    const float originX = random.Range(0.f, 3500.f);
    const Vec3 origin(originX, 60, originZ);
    // Multiples of 8 are the grid points of the terrain, where a ray could slip between
    // neighbouring triangles. They run from 8 to 3200, inside its 3520 m.
    const int targetZ = random.Range(1, 400) * 8;
    const int targetX = random.Range(1, 400) * 8;
    const Vec3 target(targetX, -31, targetZ);
    // Odd rounds go aslant through the target; even ones drop straight onto the grid point from
    // -31 + 99 = 68.
    const auto hit = i % 2 ? Raycast(origin, target - origin) : Raycast(target + kUp * 99.f, kDown);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, land->Field()->HeightAt(hit->point.x, hit->point.z), 0.002f);
    EXPECT_GT(hit->normal.y, 0.5f);
  }
  // Sinks only 3 cm for each metre in x, so the sweep passes over many cells before it lands.
  const auto cast = CapsuleCast({0, 60, 0}, {0, 61, 0}, 0.5f, {1, -0.03f, 1}).value();
  EXPECT_NEAR(cast.point.y, land->Field()->HeightAt(cast.point.x, cast.point.z), 0.002f);
}

TEST(Queries, MeshesPreparedAheadAnswerAsTheyWouldHaveOnFirstUse) {
  const auto ground = CreateNode("Ground", kFarAway)->Add<MeshCollider>(CubeMesh());
  const auto spare = CreateNode("Spare", kFarAway + Vec3(10, 0, 0))->Add<MeshCollider>(CubeMesh());
  // Inactive while the meshes are prepared, to be found all the same once it is switched on below.
  spare->node().SetActive(false);
  PrepareCollision();
  PrepareCollision();  // Twice changes nothing.
  const auto hit = Raycast(kFarAway + kUp * 10.0f, kDown, 20);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->colliderNode, ground->node());
  // The cube is centred at height 0, so its top is at 0.5.
  EXPECT_NEAR(hit->point.y, 0.5f, 1e-4f);
  spare->node().SetActive(true);
  EXPECT_TRUE(Raycast(kFarAway + Vec3(10, 10, 0), kDown, 20)) << "one switched on later";
}

/// A sheet of `cells` by `cells` squares, a metre each, rising by `slope` along x.
MeshPtr Sheet(int cells, float slope) {
  Mesh mesh;
  for (int z = 0; z <= cells; ++z) {
    for (int x = 0; x <= cells; ++x) mesh.vertices.push_back({.position = Vec3(x, x * slope, z)});
  }
  // The vertices were written row by row: with 120 cells, x = 1 and z = 2 give 2 * 121 + 1 = 243.
  const auto at = [cells](int x, int z) { return static_cast<std::uint32_t>(z * (cells + 1) + x); };
  for (int z = 0; z < cells; ++z) {
    for (int x = 0; x < cells; ++x) {
      // Both triangles share the diagonal from (x, z) to (x + 1, z + 1) and are wound so that
      // their normals point up, towards the ray that comes from above.
      mesh.indices.insert(mesh.indices.end(), {at(x, z), at(x, z + 1), at(x + 1, z + 1)});
      mesh.indices.insert(mesh.indices.end(), {at(x, z), at(x + 1, z + 1), at(x + 1, z)});
    }
  }
  return Share(std::move(mesh));
}

TEST(Queries, ALargeMeshAnswersWhileItsTreeIsStillBeingBuiltAndListsEveryTriangle) {
  constexpr int kCells = 120;  // Large enough to be built on a thread of its own.
  const auto ground = CreateNode("Ground", kFarAway)->Add<MeshCollider>(Sheet(kCells, 0.25f));
  PrepareCollision();
  // Asked straight after PrepareCollision, with no step between. At x = 40.5 the sheet is 40.5 *
  // 0.25 = 10.125 high.
  const auto hit = Raycast(kFarAway + Vec3(40.5f, 50, 7.5f), kDown, 100);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->colliderNode, ground->node());
  EXPECT_NEAR(hit->point.y, kFarAway.y + 40.5f * 0.25f, 1e-3f);
  std::vector<Vec3> corners;
  ground->AppendTriangles(corners);
  // 2 * 120 * 120 = 28,800 triangles, three corners each.
  EXPECT_EQ(corners.size(), 3u * 2 * kCells * kCells);
  EXPECT_EQ(ground->TriangleCount(), 2u * kCells * kCells);
  // The first index names the vertex at (0, 0), so the triangles must come in the mesh's own
  // order.
  EXPECT_TRUE(IsNear(corners[0], kFarAway));
}

TEST(Queries, RaysFilterByLayerAndTriggerAndNameTheBody) {
  const auto ignored = Block({0, 0, 2}, kOne);
  const auto trigger = Block({0, 0, 4}, kOne);
  const auto body = CreateNode("Soldier")->Add<RigidBody>();
  const auto head = body->node().AddChild("Head", {0, 0, 6})->Add<SphereCollider>();
  const auto wall = Block({0, 0, 8}, kOne);
  // Five metres to the side, out of the ray's way; it is there for StaticColliders to leave out.
  CreateNode("Walker", {5, 0, 0})->Add<CharacterController>();
  // Asked before the layer changes, to show that the block does stand in the way.
  EXPECT_EQ(Raycast(kZero, kForward)->collider, ignored);
  ignored->node().SetLayer(kIgnoreRaycastLayer);
  trigger->SetTrigger(true);

  const List<RayHit> all = RaycastAll(kZero, kForward);
  ASSERT_EQ(all.Count(), 3);
  EXPECT_EQ(all[0].collider, trigger);
  // A collider without a body names its own node as the body's.
  EXPECT_EQ(all[2].bodyNode, wall->node());
  const RayHit solid = Raycast(kZero, kForward, 99, kRaycastLayers, Triggers::kIgnore).value();
  EXPECT_EQ(solid.colliderNode, head->node());
  EXPECT_EQ(solid.bodyNode, body->node());
  // The wall alone remains: the others are on the ignored layer, a trigger, part of a body or a
  // controller.
  EXPECT_EQ(StaticColliders(kRaycastLayers), List<Ref<Collider>>{wall});
}

TEST(Queries, TheFirstTakenHitIsTheFirstOfAllHitsThatIsTaken) {
  const auto near = Block({0, 0, 2}, kOne);
  const auto twin = Block({0, 0, 2}, kOne);  // At the same distance: the older one comes first.
  const auto trigger = Block({0, 0, 4}, kOne);
  trigger->SetTrigger(true);
  const auto far = Block({0, 0, 8}, kOne);
  const List<RayHit> all = RaycastAll(kZero, kForward);
  ASSERT_EQ(all.Count(), 4);
  const auto isNot = [](std::vector<Ref<Collider>> skipped) {
    // Captured by copy, since the parameter is gone by the time the returned lambda is called.
    return [skipped](const RayHit& hit) {
      return std::ranges::find(skipped, hit.collider) == skipped.end();
    };
  };
  // In turn: nothing skipped; the older twin skipped, which leaves the other at the same distance;
  // both skipped, which leaves the trigger; triggers ignored too, which leaves the far block; and
  // all refused, which leaves no hit.
  const struct {
    std::vector<Ref<Collider>> skipped;
    Triggers triggers;
    Ref<Collider> expected;
  } cases[] = {
      {{}, Triggers::kHit, all[0].collider},
      {{all[0].collider}, Triggers::kHit, all[1].collider},
      {{near, twin}, Triggers::kHit, trigger},
      {{near, twin}, Triggers::kIgnore, far},
      {{near, twin, far}, Triggers::kIgnore, nullptr},
  };
  for (const auto& each : cases) {
    const std::optional<RayHit> hit =
        RaycastFirst(kZero, kForward, 99, kRaycastLayers, each.triggers, isNot(each.skipped));
    EXPECT_EQ(hit ? hit->collider : Ref<Collider>(), each.expected);
    if (hit) {
      // Half a metre before the centre is the near face of the expected block.
      EXPECT_TRUE(IsNear(hit->point, each.expected->node().Position() + kBack * 0.5f));
    }
  }
  EXPECT_EQ(all[0].collider, near);
  // The nearest face is at 1.5, just beyond this reach.
  EXPECT_FALSE(RaycastFirst(kZero, kForward, 1.4f, kRaycastLayers, Triggers::kHit, isNot({})));
}

TEST(Queries, ARayForSomeLayersFollowsAColliderThatChangesLayer) {
  constexpr int kOther = 9;
  const auto near = Block({0, 0, 2}, kOne);
  const auto far = Block({0, 0, 4}, kOne);
  far->node().SetLayer(kOther);
  // The nearest collider on the given layers, or null.
  const auto nearestOn = [](LayerMask layers) {
    const auto hit = Raycast(kZero, kForward, 99, layers);
    return hit ? hit->collider : Ref<Collider>();
  };
  EXPECT_EQ(nearestOn(Layers(kDefaultLayer)), near);
  EXPECT_EQ(nearestOn(Layers(kOther)), far);
  // No step runs between the changes and the queries, so each one must be seen at once, on the old
  // layer as well as the new.
  near->node().SetLayer(kOther);
  EXPECT_EQ(nearestOn(Layers(kOther)), near);
  EXPECT_FALSE(nearestOn(Layers(kDefaultLayer)));
  far->node().SetLayer(kDefaultLayer);
  // Now behind `far`, yet each is still found on its own layer.
  near->node().SetPosition({0, 0, 6});
  EXPECT_EQ(nearestOn(Layers(kDefaultLayer)), far);
  EXPECT_EQ(nearestOn(Layers(kOther)), near);
  EXPECT_EQ(RaycastAll(kZero, kForward).Count(), 2);
}

TEST(Queries, OverlapsForSomeLayersFindWhatALookAtEveryColliderFinds) {
  std::mt19937 random(7);
  const auto between = [&random](float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random);
  };
  // One of the layers 0 to 4, which the five bits of the masks below cover.
  const auto anyLayer = [&random] { return static_cast<int>(random() % 5); };
  std::vector<Ref<Collider>> colliders;
  for (int i = 0; i < 80; ++i) {
    const Vec3 place = InBox(random, {-20, -2, -20}, {20, 2, 20});
    const Ref<Collider> collider = Block(place, Vec3(between(0.2f, 3)));
    collider->node().SetLayer(anyLayer());
    // Triggers, bodies and plain blocks are mixed by index, so some colliders are both a trigger
    // and on a body.
    collider->SetTrigger(i % 7 == 0);
    if (i % 3 == 0) collider->node().Add<RigidBody>()->SetKinematic(true);
    colliders.push_back(collider);
  }
  for (int round = 0; round < 6; ++round) {
    // Some move a little, some far, some change layer: the trees must follow each.
    for (std::size_t i = round % 2; i < colliders.size(); i += 2) {
      // Even rounds take the even indices and odd rounds the odd ones, so half the colliders stay
      // where they are while the others move.
      Node& node = colliders[i]->node();
      const float z = between(-1, 1);
      const float x = between(-1, 1);
      // 15 m at most for every fifth index and 0.3 m for the rest, along each axis.
      node.Move(Vec3(x, 0, z) * (i % 5 == 0 ? 15.0f : 0.3f));
      if (i % 9 == static_cast<std::size_t>(round)) node.SetLayer(anyLayer());
    }
    Steps();
    for (int query = 0; query < 40; ++query) {
      const Vec3 centre = InBox(random, {-20, -2, -20}, {20, 2, 20});
      const float radius = between(0.5f, 6);
      // A mask from 0 to 31; 0 names no layer and must find nothing.
      const auto mask = static_cast<LayerMask>(random() % 32);
      const Triggers triggers = query % 2 ? Triggers::kHit : Triggers::kIgnore;
      const List<Ref<Collider>> found = OverlapSphere(centre, radius, mask, triggers);
      for (const Ref<Collider>& collider : colliders) {
        // Negative when the closest point lies inside the sphere: 2 m away with a radius of 3
        // gives -1, an overlap.
        const float gap = Distance(collider->ClosestPoint(centre), centre) - radius;
        if (std::abs(gap) < 0.02f) continue;  // On the edge either answer stands.
        const bool isSought = HasLayer(mask, collider->node().Layer()) &&
                              (triggers == Triggers::kHit || !collider->IsTrigger());
        // Asked for each collider both ways: one that is sought and near must be listed, and one
        // that fails either test must not.
        EXPECT_EQ(found.Contains(collider), isSought && gap < 0)
            << "round " << round << ", query " << query << ", " << collider->node().Name();
      }
    }
  }
}

}  // namespace
}  // namespace test
