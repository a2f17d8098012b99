/*
 * Sets up the scene behind a menu: a land with a camp and a homestead, a sunset, a swaying camera
 * and a node for a figure. AddMenuBackdrop builds one land for each climate on first use and keeps
 * it, while the camera and the stage are made anew on each call. All is placed from the stage at
 * the plan's origin, with the camera on its -Z side.
 */
#include "content/art/land/backdrop.h"

#include <cmath>
#include <map>

#include "content/art/land/daylight.h"
#include "content/art/land/land.h"
#include "content/art/land/settlements.h"
#include "engine/core/immortal.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"

namespace art {
namespace {

constexpr Vec3 kCameraAt{0, 1.75f, -6};
constexpr float kSwayDegrees = 1.2f;
constexpr float kSwayPeriod = 11;  ///< Seconds.

/// A slow drift of the camera, as if held by hand.
class Sway : public engine::Component {
 public:
  Vec3 restAngles;

  void OnFrame() override {
    const float t = engine::Time::RealNow() * 2 * engine::kPi / kSwayPeriod;
    // Worked out from the rest angles each time, so no error builds up. Yaw swings 1.2 degrees
    // each way in 11 s, pitch 0.48 degrees in about 8.5 s.
    node().SetLocalEulerAngles(restAngles +
                               Vec3(0.4f * std::sin(t * 1.3f), std::sin(t), 0) * kSwayDegrees);
  }
};

// The clearing covers both the stage at the origin and the camera's place at z = -6.
LandDescription OutpostAtDusk(Climate climate) {
  LandDescription description{.seed = 5,
                              .climate = climate,
                              .area = {-256, -256, 512, 512},
                              .heartland = {-110, -110, 220, 220},
                              .relief = 3,
                              .outskirtsHeight = 45,
                              .woodland = 0.3f,
                              .coverSpacing = 0,
                              .clearings = {engine::Rect{-8, -10, 16, 16}}};
  Layout& layout = description.layout;
  layout.Add(CampLayout(), {2, 24}, 180);
  layout.Add(HomesteadLayout(climate == Climate::kDesert ? 1 : 0), {-34, 40}, 200);
  layout.props.push_back({PropKind::kCrateStack, {-5.5f, 4}, 20});
  layout.props.push_back({PropKind::kBarrel, {5, 5}, 0, 1});
  layout.props.push_back({PropKind::kBarrel, {5.8f, 5.6f}, 0, 2});
  layout.AddNest({3, 9}, 10);
  layout.roads.push_back(
      {{{-120, 14}, {-40, 14}, {0, 12}, {60, 18}, {140, 16}}, 5, Surface::kDirt});
  layout.plants.push_back(
      {climate == Climate::kDesert ? PlantKind::kPalm : PlantKind::kPine, {-9, 12}});
  layout.plants.push_back(
      {climate == Climate::kDesert ? PlantKind::kAcacia : PlantKind::kOak, {12, 16}});
  return description;
}

}  // namespace

Backdrop AddMenuBackdrop(Climate climate) {
  struct Lands : std::map<Climate, std::unique_ptr<Land>> {};
  // A reference to the map's own slot, which is null for a new climate; assigning to it fills the
  // cache.
  std::unique_ptr<Land>& land = engine::Immortal<Lands>()[climate];
  if (!land) land = std::make_unique<Land>(OutpostAtDusk(climate));
  land->AddToScene();
  AddDaylight(Daylight::kSunset, 700);

  const Vec3 stage = land->Plan().OnGround({0, 0});
  const Vec3 eye = stage + kCameraAt;
  const Ref<Node> cameraNode = engine::CreateNode("MenuCamera", eye);
  cameraNode->SetTag("MainCamera");
  cameraNode->LookAt(stage + Vec3(0, 1.1f, 0));
  const auto camera = cameraNode->Add<engine::Camera>();
  camera->fieldOfView = 40;
  camera->farClip = 2400;
  // Read after LookAt, since the sway is added to these angles.
  cameraNode->Add<Sway>()->restAngles = cameraNode->LocalEulerAngles();

  const Ref<Node> stageNode = engine::CreateNode("Stage", stage);
  // Without its height the direction is level, so a figure stands upright.
  stageNode->SetForward(engine::Flat(eye - stage));
  return {camera, stageNode};
}

}  // namespace art
