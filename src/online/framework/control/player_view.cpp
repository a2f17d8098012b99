/*
 * Decides each late frame which of a character's cameras is on and whether its body shows. The
 * choice rests on the view type, the game's view mode and whether the character is the local one.
 * Both the late frame and the authorisation message go through UpdateView, while the switching
 * methods change a field that UpdateView or the camera reads later. The orbit camera is made at
 * most once, when first needed.
 */
#include "online/framework/control/player_view.h"

#include "engine/scene/scene.h"
#include "online/framework/character/character_system.h"
#include "online/framework/core/corvo.h"
#include "online/framework/core/game_manager.h"

namespace online {

using namespace engine;

void PlayerView::OnCreate() {
  for (const Ref<Node>& child : node().Children()) {
    // Every pass overwrites FPSCamera, so it ends as none when no child has a camera.
    if ((FPSCamera = child->GetInChildren<::online::FPSCamera>())) break;
  }
}

void PlayerView::OnStart() {
  if (!character) character = node().Get<CharacterSystem>();
}

void PlayerView::ListMessages(MessageTable& table) const {
  table.Add("OnPlayerAuthorized", &PlayerView::OnPlayerAuthorized);
}

void PlayerView::OnLateFrame() { UpdateView(); }

void PlayerView::OnDisable() {
  if (freeCamera) freeCamera->node().SetActive(false);
}

// Free view and None stay as they are. Where the game allows one view only, UpdateView turns the
// switch back in the same or next late frame.
void PlayerView::SwithView() {
  if (View == PlayerViewType::FirstVeiw) {
    View = PlayerViewType::ThirdView;
  } else if (View == PlayerViewType::ThirdView) {
    View = PlayerViewType::FirstVeiw;
  }
}

void PlayerView::SwithViewSide() {
  if (FPSCamera) FPSCamera->ThirdViewInvert = -FPSCamera->ThirdViewInvert;
}

void PlayerView::OnPlayerAuthorized() {
  MakeFreeCamera();
  UpdateView();
}

void PlayerView::MakeFreeCamera() {
  if (freeCamera || !FreeCamera) return;
  const Ref<Node> made = Instantiate(FreeCamera);
  freeCamera = made->Get<OrbitCamera>();
  if (freeCamera) freeCamera->Target = node().Root();
}

void PlayerView::hidePlayerObjects(bool active) {
  for (const Ref<Node>& each : PlayerObjects) {
    if (each) each->SetActive(active);
  }
}

void PlayerView::Hide(Node& trans, bool active) {
  for (const Ref<Node>& child : trans.Children()) child->SetActive(active);
}

void PlayerView::UpdateView() {
  const Ref<GameManager> game = Corvo::gameManager;
  // A game set to Both passes through here, and so do the free view and None in every mode.
  if (game && game->GameViewType == GameView::FPS && View == PlayerViewType::ThirdView) {
    View = PlayerViewType::FirstVeiw;
  } else if (game && game->GameViewType == GameView::TPS && View == PlayerViewType::FirstVeiw) {
    View = PlayerViewType::ThirdView;
  }
  const bool isMine = character && character->IsMine;
  // A character that starts in the free view, as in a sky-dive, needs its camera at once: not
  // every client is told that its character is authorised.
  if (isMine && View == PlayerViewType::FreeView) MakeFreeCamera();
  const bool freeView = View == PlayerViewType::FreeView;
  if (freeCamera) {
    freeCamera->node().SetActive(isMine && freeView);
    if (freeView) freeCamera->distance = OrbitDistance;
  }
  if (FPSCamera) FPSCamera->node().SetActive(isMine && !freeView);
  // Other players' bodies stay visible. The local body is hidden in first person, and in third
  // person while zooming with a scope that hides it.
  if (!isMine || View != PlayerViewType::FirstVeiw) {
    const bool scoped = FPSCamera && FPSCamera->zooming && FPSCamera->hideWhenScoping;
    hidePlayerObjects(!(isMine && View == PlayerViewType::ThirdView && scoped));
  } else {
    hidePlayerObjects(false);
  }
  if (!FPSCamera) return;
  FPSCamera->IsThirdView = View == PlayerViewType::ThirdView;
  FPSCamera->IsFreeView = freeView;
  const Ref<CharacterMotor> motor = character ? character->Motor : nullptr;
  // The movement index may have no preset; the camera then keeps its last offset.
  if (motor && motor->presets.HasIndex(character->MovementIndex)) {
    FPSCamera->node().SetLocalPosition(motor->presets[character->MovementIndex].FPSCamOffset);
  }
}

}  // namespace online
