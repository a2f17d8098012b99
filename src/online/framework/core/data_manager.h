#pragma once

#include <string>

#include "engine/scene/component.h"

namespace online {

/// The player's profile.
struct PlayerInfo {
  int Coins = 0;
  int Grade = 0;
  int Exp = 0;

  /// "Coins|Grade|Exp".
  std::string ToString() const;
  /// Missing or unreadable parts read 0.
  static PlayerInfo Parse(const std::string& text);
  bool operator==(const PlayerInfo&) const = default;
};

/// The profile and the sound switch, kept in stored preferences.
class DataManager : public engine::Component {
 public:
  const PlayerInfo& playerInfo() const { return playerInfo_; }
  /// Stores the profile and posts "UpdateCoin". Every change of coins, grade or experience.
  void playerInfo(const PlayerInfo& value);

  bool AudioOn() const { return audioOn_; }
  /// Stores it and mutes or unmutes every sound of the loaded scenes.
  void AudioOn(bool value);

  /// Loads the profile, or makes it on the first run.
  void OnStart() override;

 private:
  PlayerInfo playerInfo_;
  bool audioOn_ = true;
};

}  // namespace online
