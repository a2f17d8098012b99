/*
 * Connects the game to the phone's social client: it starts the client, logs the player in or out
 * and shares the game's link. The client answers through the free functions above the class's
 * methods, which need no controller to be alive. The outcome of a share is only logged here.
 */
#include "services/social/facebook_controller.h"

#include "engine/core/log.h"
#include "engine/platform/phone/phone.h"
#include "services/hub/ad_manager.h"

namespace services {
namespace {

engine::SocialClient& Client() { return *engine::ThePhone().social; }

void OnInitialized() {
  engine::Log("------ InitCallback");
  // The callback alone does not mean success, so the client is asked before the app is activated.
  if (!Client().IsInitialized()) return engine::Log("------- FB failed to initialize");
  engine::Log("------- FB initialized successfully");
  Client().ActivateApp();
}

void OnHide(bool isGameShown) { engine::Log("------ Is game shown: {}", isGameShown); }

void OnLoggedIn() {
  // No login after the attempt is taken as a cancelled one.
  const std::optional<engine::SocialLogin> login = Client().Login();
  if (!login) return engine::Log("User cancelled login");
  engine::Log("------ FB login successfull {}", login->userId);
  for (const std::string& permission : login->permissions) engine::Log("{}", permission);
}

void OnShared(const engine::ShareResult& result) {
  // A cancelled share is logged here too, possibly with an empty error text. Only a result with a
  // post id counts as a success.
  if (result.isCancelled || !result.error.empty()) {
    engine::Log("ShareLink Error: {}", result.error);
  } else if (result.postId.empty()) {
    engine::Log("ShareLink Error 222: no post id");
  } else {
    engine::Log("-------- ShareLink success! {}", result.postId);
  }
}

}  // namespace

void FacebookController::OnCreate() {
  instance = this;
  // The client belongs to the phone and may already be running when this component is created; it
  // then only needs activating.
  if (Client().IsInitialized()) {
    engine::Log("------- FB already initialized call activate app");
    Client().ActivateApp();
  } else {
    engine::Log("------- FB not initialized call Init");
    Client().Initialize(OnInitialized, OnHide);
  }
}

void FacebookController::FBLogIn() {
  // Works as a toggle: a player who is logged in is logged out instead.
  if (Client().Login()) return Client().LogOut();
  Client().LogIn(perms, OnLoggedIn);
}

void FacebookController::FBShare() {
  Client().ShareLink(AdManager::instance->ShareUrl, "", "", OnShared);
}

}  // namespace services
