#include <gtest/gtest.h>

#include "content/art/land/prop.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "support/frames.h"

namespace art {
namespace {

using namespace engine;

/// A player's body: the capsule of one who stands, walking at a player's pace and falling.
class Walker : public Component {
 public:
  void OnPhysicsStep() override {
    fall = controller->IsGrounded() ? 0.4f : fall + 20 * Time::Delta();
    controller->Move((heading * kPace + kDown * fall) * Time::Delta());
  }

  static constexpr float kPace = 4.5f;  ///< Metres a second.
  Ref<CharacterController> controller;
  Vec3 heading{0};
  float fall = 0;
};

/// A doorway of a building, as a point a stride outside it and one well inside, in the building's
/// own frame.
struct Doorway {
  PropKind kind;
  const char* which;
  Vec3 outside;
  Vec3 inside;
};

constexpr Doorway kDoorways[] = {
    {PropKind::kCottage, "front", {-0.8f, 0, 4}, {-0.8f, 0, 1}},
    {PropKind::kTownHouse, "front", {0, 0, 4.5f}, {0, 0, 1.5f}},
    {PropKind::kBarn, "front", {0, 0, 5}, {0, 0, 1.5f}},
    {PropKind::kBarn, "back", {2.5f, 0, -5}, {2.5f, 0, -1.5f}},
    {PropKind::kChapel, "front", {0, 0, 6.5f}, {0, 0, 3}},
    {PropKind::kWarehouse, "front", {-2, 0, 6.5f}, {-2, 0, 3}},
    {PropKind::kWarehouse, "back", {4, 0, -6.5f}, {4, 0, -3}},
    {PropKind::kBarracks, "front", {-3.5f, 0, 4.5f}, {-3.5f, 0, 1.5f}},
    {PropKind::kBarracks, "side", {7.5f, 0, 0}, {4.5f, 0, 0}},
    {PropKind::kBunker, "back", {0, 0, -4}, {0, 0, -1}},
    {PropKind::kRuin, "front", {-1.3f, 0, 4}, {-1.3f, 0, 1}},
};

std::string Where(const Ref<Walker>& walker) {
  const Vec3 at = walker->node().Position();
  return std::to_string(at.x) + " " + std::to_string(at.y) + " " + std::to_string(at.z);
}

/// Walks straight at the point for at most `seconds`; whether it got within a few centimetres.
bool WalkTo(const Ref<Walker>& walker, Vec3 target, float seconds) {
  const auto left = [&] { return Flat(target) - Flat(walker->node().Position()); };
  const bool arrived = test::AdvanceUntil(
      [&] {
        walker->heading = Length(left()) > 0.05f ? Normalize(left()) : Vec3(0);
        return Length(left()) < 0.1f;
      },
      seconds);
  walker->heading = Vec3(0);
  return arrived;
}

/// Every kind of doorway on the maps, in each climate's dress, turned as buildings stand there, on
/// land that lies a few centimetres below the floor as it does round a building's terrace: one who
/// walks at the door goes in without stopping, and walks out again.
TEST(Doorways, APlayerWalksInThroughEveryDoorwayAndOutAgain) {
  for (const Climate climate : {Climate::kGreen, Climate::kDesert}) {
    for (const Doorway& door : kDoorways) {
      for (const float heading : {0.0f, 180.0f, 37.0f}) {
        const Prop& building = GetProp(door.kind, 0, climate);
        SCOPED_TRACE(std::string(building.name) + "'s " + door.which + " door, climate " +
                     std::to_string(static_cast<int>(climate)) + ", turned " +
                     std::to_string(heading));
        const Ref<Node> yard = CreateNode("Yard");
        yard->AddChild("Ground", {0, -0.55f, 0})->Add<BoxCollider>(Vec3(60, 1, 60));
        const Ref<Node> placed = yard->AddChild("Building", {0, 0, 0}, Euler(0, heading, 0));
        DressAsProp(placed, building);
        const Vec3 outside = placed->TransformPoint(door.outside);
        const Vec3 inside = placed->TransformPoint(door.inside);
        const Ref<Walker> walker = yard->AddChild("Player", outside)->Add<Walker>();
        walker->controller = walker->node().Add<CharacterController>(0.3f, 1.8f);
        test::RunFrames(10);

        EXPECT_TRUE(WalkTo(walker, inside, 3)) << "stopped at " << Where(walker);
        EXPECT_GT(walker->node().Position().y, 0.05f) << "stands on the floor";
        EXPECT_TRUE(WalkTo(walker, outside, 3)) << "stopped at " << Where(walker);
        yard->Destroy();
        test::RunFrames();
      }
    }
  }
}

}  // namespace
}  // namespace art
