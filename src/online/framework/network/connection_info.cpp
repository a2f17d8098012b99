/*
 * Fills the connection panel from the network manager when it opens and writes edits straight
 * back, so the manager holds the settings and the panel keeps no copy. The same code runs the
 * "connecting" panel's timer and the jump to the front end scene.
 */
#include "online/framework/network/connection_info.h"

#include "engine/core/text.h"
#include "engine/scene/scene.h"
#include "online/framework/core/corvo.h"
#include "online/framework/core/game_manager.h"
#include "online/framework/core/level_manager.h"
#include "online/framework/network/game_network.h"
#include "online/framework/panels/front_end_menu.h"

namespace online {

void ConnectionInfo::OnEnable() {
  GameNetwork* network = Corvo::gameNetwork.Get();
  if (!network) return;
  if (MapSelect && Corvo::levelManager && FrontEndMenu::current) {
    const LevelPreset* level = Corvo::levelManager->GetLevel(FrontEndMenu::current->ChosenLevel());
    // An index without a level gives a null preset, shown as an empty map name.
    MapSelect->text = level ? level->SceneName : "";
  }
  if (PortText) PortText->SetValue(std::to_string(network->networkPort));
  if (ServerIPText) ServerIPText->SetValue(network->networkAddress);
  if (ServerNameText) ServerNameText->SetValue(network->matchName);
  if (ServerNameFillterText) ServerNameFillterText->SetValue(network->HostNameFillter);
  if (PaasswordText) PaasswordText->SetValue(network->HostPassword);
}

void ConnectionInfo::SetServerIP(const std::string& field) {
  if (Corvo::gameNetwork) Corvo::gameNetwork->networkAddress = std::string(engine::Trim(field));
}

void ConnectionInfo::SetPort(const std::string& field) {
  // Spaces around the number are dropped, so " 7777 " sets 7777, while "abc", "0" and "70000"
  // leave the old port in place.
  const std::optional<int> port = engine::ParseInt(engine::Trim(field));
  if (Corvo::gameNetwork && port && *port >= 1 && *port <= 65535) {
    Corvo::gameNetwork->networkPort = *port;
  }
}

void ConnectionInfo::SetServerName(const std::string& field) {
  if (Corvo::gameNetwork) Corvo::gameNetwork->matchName = field;
}

void ConnectionInfo::SetServerNameFillter(const std::string& field) {
  if (Corvo::gameNetwork) Corvo::gameNetwork->HostNameFillter = field;
}

void ConnectionInfo::SetPassword(const std::string& field) {
  if (Corvo::gameNetwork) Corvo::gameNetwork->HostPassword = field;
}

void ConnectionInfo::OnViewSelected(int type) {
  if (!Corvo::gameNetwork || !Corvo::gameManager) return;
  static constexpr GameView kViews[] = {GameView::Both, GameView::FPS, GameView::TPS};
  // The table's order must match the drop-down's entries; an index outside 0 to 2 keeps the
  // current view.
  if (type >= 0 && type < 3) Corvo::gameManager->GameViewType = kViews[type];
}

void ConnectingEvent::OnEnable() {
  if (Preloading) Preloading->SetActive(true);
  conneted = false;
  // Restarts the wait on every opening: a panel enabled at 100 seconds with the default Timeout
  // reports at 110.
  timeTemp_ = engine::Time::RealNow();
  if (TextInfo) TextInfo->text = "Connecting to server";
}

// Changes only what the panel shows; the connection attempt itself is not stopped here.
void ConnectingEvent::OnFrame() {
  if (conneted || engine::Time::RealNow() - timeTemp_ < Timeout) return;
  if (TextInfo) TextInfo->text = "Connecting Time out";
  if (Preloading) Preloading->SetActive(false);
}

void NextScene::OnStart() { engine::LoadScene(SceneName); }

}  // namespace online
