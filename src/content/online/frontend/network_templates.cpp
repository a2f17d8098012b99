/*
 * Registers under fixed names the node templates that online play makes copies of: the lobby's
 * player row, the player's connector and the match rules, then the characters and items. Each
 * builder receives an empty root and adds its parts, beginning with the network identity.
 * "LobbyPlayer" and "PlayerConnector" are also the names that AddGameNetwork gives the network
 * manager, so they must be changed in both places.
 */
#include "content/art/theme/theme.h"
#include "content/online/frontend/online_scenes.h"
#include "content/online/items/item_templates.h"
#include "engine/net/net_identity.h"
#include "engine/scene/scene.h"
#include "online/framework/lobby/player_lobby.h"
#include "online/framework/players/player_connector.h"
#include "online/framework/players/players_manager.h"

namespace content {
namespace {

using engine::Ref;

void BuildLobbyPlayer(Ref<engine::Node> root) {
  root->Add<engine::NetIdentity>();
  const auto player = root->Add<online::PlayerLobby>();
  const auto widget = root->Add<engine::Widget>();
  // The height comes from the PlayerLobby component, which is why that is added before the widget.
  widget->SetSizeDelta({0, player->rowHeight});
  auto row = ui::ListRow(root, "Row").Fill().Padded(ui::kPadding, 0);
  ui::Symbol(row, "Avatar", ui::Icon::kPerson);
  player->Name = ui::Label(row, "Name", "...").Grow();
  player->Status = ui::Caption(row, "Status", "等待中");
  player->RemoveButton = ui::IconButton(row, "OnRemovePlayerClick", ui::Icon::kClose, player,
                                        &online::PlayerLobby::OnRemovePlayerClick);
}

void BuildConnector(Ref<engine::Node> root) {
  root->Add<engine::NetIdentity>();
  root->Add<online::PlayerConnector>();
}

void BuildMatchRules(Ref<engine::Node> root) {
  root->Add<engine::NetIdentity>();
  root->Add<online::PlayersManager>();
}

}  // namespace

void RegisterOnlineTemplates() {
  engine::RegisterTemplate("LobbyPlayer", BuildLobbyPlayer);
  engine::RegisterTemplate("PlayerConnector", BuildConnector);
  engine::RegisterTemplate("MatchRules", BuildMatchRules);
  RegisterCharacterTemplates();
  RegisterItemTemplates();
}

}  // namespace content
