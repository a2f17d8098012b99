#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace online {

class ItemData;

/// What the server knows a player's device to hold: everything it handed over (pick-ups, a box's
/// items, the starter kit, crafts it was told of) less everything it saw leave (deposits, drops,
/// placed and thrown things). The device keeps the inventory itself and spends some of it unseen
/// (rounds, meals), so this is an upper bound: an item or amount beyond it was never held.
///
/// Counted in the inventory's units: a stackable item by its amount, any other by its slots.
class KnownHoldings {
 public:
  /// The units that `num` of the item fill: its amount when it stacks, else one slot.
  static int Units(const ItemData& item, int num);

  /// A gun's tag counts the rounds in its magazine: no more than the magazine holds.
  static int MagazineTag(const ItemData& item, int numtag);

  void Give(const ItemData& item, int num);
  /// Whether `num` of it may be held, in the units above.
  bool Holds(const ItemData& item, int num) const;
  /// Takes up to `num`; what was not held stays untaken.
  void Take(const ItemData& item, int num);
  int Count(const std::string& itemid) const;
  void Clear() { held_.clear(); }

  /// Of an inventory text, what is held: each entry cut to it and taken. Unknown identifiers and
  /// entries with nothing held are left out.
  std::string TakeText(const std::string& text);

 private:
  std::map<std::string, std::int64_t> held_;
};

}  // namespace online
