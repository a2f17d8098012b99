/*
 * Takes spawning out of the player manager's hands and gives it to two buttons. OnCreate turns the
 * automatic paths off and OnDestroy resets the manager. In between, each frame frees the mouse
 * while no character lives and holds the local connector's own spawning off, and OnGui draws the
 * buttons that lead to Choose.
 */
#include "online/modes/death_match_mod.h"

#include "engine/core/screen.h"
#include "engine/scene/scene.h"
#include "online/framework/character/character_system.h"
#include "online/framework/control/mouse_lock.h"
#include "online/framework/core/corvo.h"
#include "online/framework/panels/style_manager.h"
#include "online/framework/players/player_connector.h"
#include "online/framework/players/player_manager.h"

namespace online {

using engine::Ref;

namespace {

constexpr float kNameHeight = 44;  ///< Pixels of the team's name along a picture's foot.
constexpr engine::GuiStyle kNameStyle{.size = 22,
                                      .typeface = engine::Typeface::kBold,
                                      .horizontal = engine::Align::kCentre,
                                      .vertical = engine::Align::kCentre};

}  // namespace

void DeathMatchMod::OnCreate() {
  if (!Corvo::playerManager) return;
  Corvo::playerManager->SavePlayer = false;
  Corvo::playerManager->AskForRespawn = false;
  Corvo::playerManager->AutoRespawn = false;
}

void DeathMatchMod::OnDestroy() {
  // The next map, whichever way this one is left, has the player manager as it was.
  if (Corvo::playerManager) Corvo::playerManager->Reset();
}

void DeathMatchMod::OnStart() {
  // A style already set wins; with neither that nor one from the style manager, OnGui falls back
  // to kNameStyle.
  if (skin) return;
  if (const Ref<StyleManager> styles = engine::FindFirst<StyleManager>()) {
    if (const engine::GuiStyle* first = styles->GetSkin(0)) skin = *first;
  }
}

// Callers check the player manager first, since it is used here unchecked.
bool DeathMatchMod::HasLivingCharacter() {
  const Ref<CharacterSystem> character = Corvo::playerManager->PlayingCharacter;
  return character && character->IsAlive;
}

void DeathMatchMod::OnFrame() {
  if (!Corvo::playerManager) return;
  if (!HasLivingCharacter()) MouseLock::MouseLocked(false);
  if (!playerConnector) {
    // This device's own: another player's would leave ours spawning by itself.
    for (const Ref<PlayerConnector>& connector : engine::FindAll<PlayerConnector>()) {
      // The search repeats each frame until the local connector turns up, as it may appear after
      // this object starts.
      if (connector->IsLocalPlayer()) playerConnector = connector;
    }
  }
  if (playerConnector) playerConnector->AutoSpawn = false;
}

engine::Rect DeathMatchMod::TeamButton(std::uint8_t team) {
  // A screen too small for the group gets it shrunk to fit, still in the middle.
  const float scale =
      std::min({1.0f, engine::Screen::width / kGroupSize.x, engine::Screen::height / kGroupSize.y});
  // On a 1920 by 1080 screen the scale is 1 and the group starts at 560, 340, which puts the
  // buttons at x 610 and 1010. On one of 400 by 400 the scale is 0.5: the group starts at 0, 100
  // and each button is 150 by 200.
  const engine::Vec2 group = kGroupSize * scale;
  const float left = static_cast<float>(engine::Screen::width / 2 - static_cast<int>(group.x) / 2);
  const float top = static_cast<float>(engine::Screen::height / 2 - static_cast<int>(group.y) / 2);
  const float offset = team == kFirstTeam ? kFirstButtonLeft : kSecondButtonLeft;
  return {left + offset * scale, top, kButtonSize.x * scale, kButtonSize.y * scale};
}

void DeathMatchMod::OnGui() {
  if (!Corvo::playerManager || HasLivingCharacter()) return;
  const engine::GuiStyle& nameStyle = skin ? *skin : kNameStyle;
  const auto offer = [&](std::uint8_t team, const engine::TexturePtr& picture,
                         std::string_view name, int spawnpoint) {
    const engine::Rect area = TeamButton(team);
    if (engine::Gui::Button(area, "", picture)) Choose(team, spawnpoint);
    // The strip gives way on small pictures: one 400 high keeps the full 44 pixels, one 160 high
    // gets 40.
    const float nameHeight = std::min(kNameHeight, area.height / 4);
    // Drawn after the button, so that the name lies over the picture.
    engine::Gui::Label({area.x, area.y + area.height - nameHeight, area.width, nameHeight}, name,
                       nameStyle);
  };
  offer(kFirstTeam, TeamA, "Team A", 0);
  offer(kSecondTeam, TeamB, "Team B", 1);
}

void DeathMatchMod::Choose(std::uint8_t team, int spawnpoint) {
  // The connector, when found, carries the request; the player manager respawns directly only
  // without one.
  if (playerConnector) return playerConnector->RequestSpawnWithTeam(team, spawnpoint);
  Corvo::playerManager->Respawn(team, spawnpoint);
}

bool DeathMatchMod::Offers(std::uint8_t team) const {
  return team == kFirstTeam || team == kSecondTeam;
}

}  // namespace online
