/*
 * Looks up a skin by index: with three skins, -1 gives the first and 3 gives null.
 */
#include "online/framework/panels/style_manager.h"

namespace online {

const engine::GuiStyle* StyleManager::GetSkin(int i) const {
  const int index = i < 0 ? 0 : i;
  return index < Skins.Count() ? &Skins[index] : nullptr;
}

}  // namespace online
