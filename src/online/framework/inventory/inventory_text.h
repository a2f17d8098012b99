#pragma once

#include <functional>
#include <string>

#include "online/framework/items/item_data.h"

namespace online {

/// Calls `each` for every entry of an inventory text (identifiers, counts, tags and, when `lists`
/// is 4, shortcuts, each list ','-separated and the lists '|'-separated) whose identifier the
/// catalogue knows. A number that does not parse counts as 0; an entry that another list does not
/// reach is left out. False, with nothing called, when the text has fewer lists.
bool ForEachItemInText(const std::string& text, int lists,
                       const std::function<void(const engine::Ref<ItemData>& item, int num,
                                                int numtag, int shortcut)>& each);

}  // namespace online
