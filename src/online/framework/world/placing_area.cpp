#include "online/framework/world/placing_area.h"

#include <algorithm>

namespace online {

using namespace engine;

void PlacingArea::OnStart() {
  // An area without keys takes the one empty key, which an item without keys carries.
  if (KeyPair.empty()) KeyPair = {std::string()};
}

bool PlacingArea::KeyPairChecker(const List<std::string>& keys) const {
  if (keys.empty() && KeyPair.empty()) return true;
  return std::ranges::any_of(keys, [this](const std::string& key) {
    return std::ranges::find(KeyPair, key) != KeyPair.end();
  });
}

}  // namespace online
