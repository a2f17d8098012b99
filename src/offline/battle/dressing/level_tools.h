#pragma once

#include "engine/core/color.h"
#include "engine/render/camera.h"

/// Aids for building a level by hand, which a finished level leaves out or ignores.
namespace offline::battle {
using namespace engine::vocabulary;

/// Puts AI points where the mouse points: the left button a sitting point, the right button a
/// standing one; Y and T take the last of each back. The axes "Horizontal" and "Vertical" move
/// the tool itself.
class Createpoints : public engine::Component {
 public:
  static constexpr float kReach = 1000;  ///< Metres of the pointing ray.
  static constexpr float kSitRaise = 1;  ///< Metres above the ground.
  static constexpr float kStandRaise = 3;

  Ref<engine::Camera> Cam;
  Ref<Node> AIpointscontainer;
  Ref<Node> AIpointSitprefab;
  Ref<Node> AIpointStandprefab;
  List<Ref<Node>> Shortnodelist;
  List<Ref<Node>> Heightnodelist;

  void OnFrame() override;

 private:
  void PlacePoint(Ref<Node> prefab, float raise, List<Ref<Node>>& placed);
  static void TakeBackLast(List<Ref<Node>>& placed);
};

/// A marker sphere at its place while markers are drawn.
class Gizmoscolor : public engine::Component {
 public:
  engine::Color Gizmoscolornew = engine::kWhite;
  float Radius = 5;  ///< Metres.

  void OnLateFrame() override;
};

}  // namespace offline::battle
