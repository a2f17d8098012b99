#pragma once

#include <string>

namespace online {

/// One of the player's characters: a name, a generated key and the preset it is made from.
struct CharacterSaveData {
  std::string PlayerName;
  std::string CharacterKey;
  int CharacterIndex = 0;

  std::string ToString() const {
    return "[CharacterSaveData] PlayerName = " + PlayerName + ", CharacterKey = " + CharacterKey +
           ", CharacterIndex = " + std::to_string(CharacterIndex);
  }
};

struct CreateResult {
  bool IsSuccess = false;
  std::string CharacterKey;
};

}  // namespace online
