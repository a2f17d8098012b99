#include "online/framework/inventory/inventory_text.h"

#include "engine/core/text.h"
#include "online/framework/core/corvo.h"
#include "online/framework/items/item_manager.h"

namespace online {

using namespace engine;

namespace {

/// A number of an inventory text; what does not parse counts as 0.
int Number(const List<std::string>& list, int index) {
  return ParseInt(Trim(list[index])).value_or(0);
}

}  // namespace

bool ForEachItemInText(
    const std::string& text, int lists,
    const std::function<void(const Ref<ItemData>& item, int num, int numtag, int shortcut)>& each) {
  ItemManager* catalogue = Corvo::itemManager.Get();
  const List<std::string> parts = Split(text, '|');
  if (!catalogue || parts.Count() < lists) return false;
  List<List<std::string>> columns;
  for (int list = 0; list < lists; ++list) columns.push_back(Split(parts[list], ','));
  for (int index = 0; index < columns[0].Count(); ++index) {
    if (columns[0][index].empty()) continue;
    // An entry that the other lists do not reach is a broken record, and is left out.
    if (std::ranges::any_of(columns, [index](const auto& list) { return index >= list.Count(); })) {
      continue;
    }
    const Ref<ItemData> entry = catalogue->GetItemDataByID(columns[0][index]);
    if (!entry) continue;
    each(entry, Number(columns[1], index), Number(columns[2], index),
         lists > 3 ? Number(columns[3], index) : -1);
  }
  return true;
}

}  // namespace online
