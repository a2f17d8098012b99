#pragma once

#include "online/framework/control/fps_camera.h"
#include "online/framework/control/orbit_camera.h"

namespace online {

class CharacterSystem;

enum class PlayerViewType { FirstVeiw, ThirdView, FreeView, None };

/// Chooses between the first-person, third-person and free views of a character, and shows or
/// hides its own body to match.
class PlayerView : public engine::Component {
 public:
  engine::Ref<::online::FPSCamera> FPSCamera;             ///< Found among the children.
  engine::Ref<engine::Node> FreeCamera;                   ///< Template of the orbit camera.
  engine::List<engine::Ref<engine::Node>> PlayerObjects;  ///< The character's own body.
  engine::Ref<OrbitCamera> freeCamera;  ///< Made when the local character first needs it.
  float OrbitDistance = 10;             ///< Metres.
  PlayerViewType View = PlayerViewType::FirstVeiw;
  engine::Ref<CharacterSystem> character;

  void OnCreate() override;
  void OnStart() override;
  void OnLateFrame() override;
  void OnDisable() override;
  void ListMessages(engine::MessageTable& table) const override;

  void SwithView();
  void SwithViewSide();
  void OnPlayerAuthorized();
  void hidePlayerObjects(bool active);
  static void Hide(engine::Node& trans, bool active);
  /// Applies the view rules now.
  void UpdateView();

 private:
  void MakeFreeCamera();
};

}  // namespace online
