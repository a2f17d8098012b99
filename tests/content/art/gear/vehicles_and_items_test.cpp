/*
 * Checks the gear by its geometry and its motion. Triangle counts are held against budgets, and
 * the bounds of items and fixtures show whether they rest on the ground. Rotors are run for a
 * moment of simulated time, while the animal's legs are posed straight from a clip.
 */
#include "content/art/gear/animal.h"
#include "content/art/gear/fixtures.h"
#include "content/art/gear/items.h"
#include "content/art/gear/vehicles.h"
#include "content/art/gear/weapons.h"
#include "engine/render/renderer.h"
#include "support/frames.h"

namespace art {
namespace {

// Builds on a new node and sums the meshes below it, so parts on child nodes count towards the
// budget.
int TrianglesOf(const engine::TemplateBuilder& build) {
  const Ref<Node> node = engine::CreateNode("Vehicle");
  build(node);
  int triangles = 0;
  for (const auto& renderer : node->GetAllInChildren<engine::MeshRenderer>()) {
    triangles += renderer->GetMesh()->TriangleCount();
  }
  return triangles;
}

TEST(VehicleTest, EachKeepsItsBudget) {
  EXPECT_LE(TrianglesOf(AddHelicopter), 2000);
  EXPECT_LE(TrianglesOf(AddTransportPlane), 2000);
  EXPECT_LE(TrianglesOf([](Ref<Node> node) { AddCar(node, -1); }), 2000);
  EXPECT_LE(TrianglesOf(AddAnimal), 1200);
}

TEST(WeaponTest, EachKeepsItsBudget) {
  for (Weapon weapon : AllWeapons()) {
    EXPECT_LE(WeaponMesh(weapon)->TriangleCount(), 1000) << SpecOf(weapon).name;
    EXPECT_LE(SimpleWeaponMesh(weapon)->TriangleCount(), WeaponMesh(weapon)->TriangleCount());
  }
}

TEST(VehicleTest, RotorsTurnOnTheOriginalAndOnACopy) {
  const Ref<Node> original = engine::CreateNode("Helicopter");
  AddHelicopter(original);
  // Copied before a frame has run, so the copy has to turn its own rotor.
  const Ref<Node> copy = engine::Instantiate(original);
  test::Advance(0.1f);
  for (Ref<Node> node : {original, copy}) {
    EXPECT_GT(engine::Angle(node->FindDescendant("MainRotor")->Rotation(), Quat()), 45);
  }
}

TEST(ItemTest, EachStandsOnTheGroundAndIsLargeEnoughToFind) {
  for (int index = 0; index < kItemCount; ++index) {
    const auto item = static_cast<Item>(index);
    SCOPED_TRACE(ItemName(item));
    const engine::Bounds bounds = ItemMesh(item)->ComputeBounds();
    EXPECT_NEAR(bounds.min.y, 0, 1e-4f);
    // Only the longest side counts, so a flat or thin item can pass.
    EXPECT_GE(std::max({bounds.Size().x, bounds.Size().y, bounds.Size().z}), 0.245f);
    EXPECT_LE(ItemMesh(item)->TriangleCount(), 450);
  }
  for (int index = 0; index < kFixtureCount; ++index) {
    EXPECT_NEAR(FixtureMesh(static_cast<Fixture>(index))->ComputeBounds().min.y, 0, 0.05f) << index;
  }
}

TEST(AnimalTest, APlantedHoofDoesNotSlide) {
  const Ref<Node> boar = engine::CreateNode("Boar");
  AddAnimal(boar);
  const Ref<Node> shin = boar->FindDescendant("FrontLeftShin");
  for (auto [motion, speed] : {std::pair(AnimalMotion::kWalk, kAnimalWalkSpeed),
                               std::pair(AnimalMotion::kRun, kAnimalRunSpeed)}) {
    const engine::Clip& clip = *AnimalClip(motion);
    const auto hoofAt = [&, speed = speed](float share) {
      // Carries the body as far as it travels in that time, so a planted hoof should keep its
      // place in the world.
      boar->SetPosition({0, 0, speed * clip.length * share});
      engine::SampleClip(clip, boar, clip.length * share);
      // The shin's offset from its parent spans the thigh, and the same offset taken in the shin's
      // own frame ends at the hoof.
      return shin->TransformPoint(shin->LocalPosition());  // A shin is as long as its thigh.
    };
    EXPECT_NEAR(hoofAt(0.05f).y, 0, 0.01f);
    // From share 0.05 to 0.25 the body advances by a fifth of speed times length, and the leg must
    // swing back as much.
    EXPECT_TRUE(test::IsNear(hoofAt(0.25f), hoofAt(0.05f), 0.02f));
  }
}

}  // namespace
}  // namespace art
