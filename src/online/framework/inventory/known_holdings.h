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

  /// Gives `num` of the item; a gun comes with `numtag` rounds in its magazine (-1: as many as a
  /// new one of its kind holds).
  void Give(const ItemData& item, int num, int numtag = -1);
  /// Counts the rounds in a gun handed over; nothing for what is not a gun.
  void GiveRounds(const ItemData& item, int numtag);
  /// The rounds that a leaving gun may carry: its claim, cut to what its magazine holds and to the
  /// rounds handed over in guns of its kind and as the ammunition it loads, which it takes up. A
  /// claim of -1, a new one's load, stands while those cover it. Another item's tag is kept.
  int TakeRounds(const ItemData& item, int numtag);
  /// Whether `num` of it may be held, in the units above.
  bool Holds(const ItemData& item, int num) const;
  /// Takes up to `num`; what was not held stays untaken.
  void Take(const ItemData& item, int num);
  int Count(const std::string& itemid) const;
  void Clear() {
    held_.clear();
    rounds_.clear();
  }

  /// Of an inventory text, what is held: each entry cut to it and taken. Unknown identifiers and
  /// entries with nothing held are left out.
  std::string TakeText(const std::string& text);

 private:
  std::map<std::string, std::int64_t> held_;
  std::map<std::string, std::int64_t> rounds_;  ///< Loaded in the guns handed over, by the gun.
};

}  // namespace online
