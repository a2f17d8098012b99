#pragma once

#include "engine/core/list.h"
#include "engine/net/net_behaviour.h"
#include "online/framework/items/item_data.h"

namespace online {

class AICharacterShooterNav;
class CharacterSystem;

/// Hands a bot its sets of items over time, on the server; the first set also lets it fight. The
/// newest weapon of a set goes into its hand.
class AIItemStarter : public engine::NetBehaviour {
 public:
  engine::Ref<CharacterSystem> character;
  engine::Ref<AICharacterShooterNav> ai;
  engine::List<ItemSet> ItemSets;
  float TimeWait = 60;  ///< Seconds before the first set, drawn down to half at the start.
  float timeTmp = 0;
  int CurrentSet = 0;

  void OnStart() override;
  void OnFrame() override;

  /// Adds the current set to the inventory and tells every peer; false without one.
  bool getNewSet();
};

}  // namespace online
