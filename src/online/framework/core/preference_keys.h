#pragma once

#include <string_view>

namespace online {

/// The stored-preference keys of the online game.
struct Common {
  static constexpr std::string_view ST_FirstGame = "FirstGame";
  static constexpr std::string_view ST_PlayerInfo = "PlayerInfo";
  static constexpr std::string_view ST_LevelState = "LevelState";
  static constexpr std::string_view ST_CharacterState = "CharacterState";
  static constexpr std::string_view ST_StartScene = "StartScene";
  static constexpr std::string_view ST_AudioOn = "AudioOn";
  static constexpr std::string_view ST_UserName = "user_name";
  /// This profile's own user id, made once (see `GameManager::UserID`).
  static constexpr std::string_view ST_UserID = "user_id";
};

}  // namespace online
