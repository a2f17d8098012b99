#pragma once

#include <cstdint>

#include "engine/net/net_behaviour.h"

namespace online {

class CharacterSystem;

/// A character's hunger and thirst: both fall with time and hurt it once empty. Only the server
/// changes them; eating and drinking are commands of the owner.
class CharacterLiving : public engine::NetBehaviour {
 public:
  static constexpr float kFirstTick = 1;  ///< Seconds from the start to each clock's first tick.
  static constexpr float kStomachPeriod = 1;  ///< Seconds between two pangs of an empty stomach.
  static constexpr float kHungerPeriod = 15;  ///< Seconds for each point of food lost.
  static constexpr float kThirstPeriod = 10;  ///< Seconds for each point of water lost.
  static constexpr std::uint8_t kThirstDamage = 2;  ///< Hit points a second without water.
  static constexpr std::uint8_t kHungerDamage = 1;  ///< Hit points a second without food.

  engine::Synced<std::uint8_t> Hungry = 100;
  std::uint8_t HungryMax = 100;
  engine::Synced<std::uint8_t> Water = 100;
  std::uint8_t WaterMax = 100;
  engine::Ref<CharacterSystem> character;

  void Declare(engine::NetSchema& schema) const override;
  void ListMessages(engine::MessageTable& table) const override;
  void OnStart() override;
  void OnFrame() override;

  void Eating(std::uint8_t num) { Raise(&CharacterLiving::CmdEatUpdate, num); }
  void Drinking(std::uint8_t num) { Raise(&CharacterLiving::CmdDrinkUpdate, num); }
  void Healing(std::uint8_t num);
  /// Full again, as a respawned character is.
  void Respawn();

  void CmdEatUpdate(std::uint8_t num);
  void CmdDrinkUpdate(std::uint8_t num);
  void CmdHealthUpdate(std::uint8_t num);

 private:
  void stomachUpdate();
  void hungryUpdate();
  void thirstilyUpdate();
};

/// A meal or a drink taken by the character that it is given to, then gone: it fills the
/// stomach and quenches the thirst by its amounts.
class ApplyMeal : public engine::Component {
 public:
  std::uint8_t FoodPlus = 0;
  std::uint8_t DrinkPlus = 0;

  void OnStart() override;
};

}  // namespace online
