#pragma once

#include <cstdint>

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/ui/gui.h"
#include "online/framework/rules/team_choice.h"

namespace online {

class PlayerConnector;

/// Turns a map's automatic respawn into a choice of team: while this device's player has no
/// living character, two team pictures stand in the middle of the screen, and pressing one
/// spawns the player with that team at that team's spawn point.
class DeathMatchMod : public TeamChoice {
 public:
  static constexpr std::uint8_t kFirstTeam = 1;
  static constexpr std::uint8_t kSecondTeam = 2;
  static constexpr engine::Vec2 kGroupSize{800, 400};  ///< Pixels, centred on the screen.
  static constexpr engine::Vec2 kButtonSize{300, 400};
  static constexpr float kFirstButtonLeft = 50;  ///< Pixels from the group's left edge.
  static constexpr float kSecondButtonLeft = 450;

  engine::TexturePtr TeamA;  ///< The first team's picture.
  engine::TexturePtr TeamB;
  std::optional<engine::GuiStyle>
      skin;  ///< Of the teams' names; the style manager's first when unset.
  engine::Ref<PlayerConnector> playerConnector;

  void OnCreate() override;
  void OnDestroy() override;
  void OnStart() override;
  void OnFrame() override;
  void OnGui() override;

  /// The two buttons, in pixels from the screen's top left corner; on a screen smaller than the
  /// group, the whole group is scaled down to fit.
  static engine::Rect TeamButton(std::uint8_t team);
  /// Either of the two teams.
  bool Offers(std::uint8_t team) const override;

 private:
  static bool HasLivingCharacter();
  void Choose(std::uint8_t team, int spawnpoint);
};

}  // namespace online
