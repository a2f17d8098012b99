#include "online/framework/survival/character_living.h"

#include <algorithm>
#include <string>

#include "online/framework/character/character_system.h"
#include "online/framework/log/debuger.h"

namespace online {

using namespace engine;

namespace {

std::uint8_t AddUpTo(std::uint8_t level, std::uint8_t num, std::uint8_t max) {
  return static_cast<std::uint8_t>(std::min<int>(max, level + num));
}

std::uint8_t LessOne(std::uint8_t level) {
  return level == 0 ? level : static_cast<std::uint8_t>(level - 1);
}

}  // namespace

void CharacterLiving::Declare(NetSchema& schema) const {
  schema.Variable(&CharacterLiving::Hungry);
  schema.Variable(&CharacterLiving::Water);
  schema.Command("CmdEatUpdate", &CharacterLiving::CmdEatUpdate);
  schema.Command("CmdDrinkUpdate", &CharacterLiving::CmdDrinkUpdate);
  schema.Command("CmdHealthUpdate", &CharacterLiving::CmdHealthUpdate);
}

void CharacterLiving::ListMessages(MessageTable& table) const {
  table.Add("Respawn", &CharacterLiving::Respawn);
}

void CharacterLiving::OnStart() {
  character = node().Get<CharacterSystem>();
  // Each clock first ticks a second after the start, then at its own pace.
  CallRepeating(kFirstTick, kStomachPeriod, &CharacterLiving::stomachUpdate);
  CallRepeating(kFirstTick, kHungerPeriod, &CharacterLiving::hungryUpdate);
  CallRepeating(kFirstTick, kThirstPeriod, &CharacterLiving::thirstilyUpdate);
}

void CharacterLiving::OnFrame() {
  if (Hungry > HungryMax) Hungry = HungryMax;
  if (Water > WaterMax) Water = WaterMax;
}

void CharacterLiving::Healing(std::uint8_t num) {
  if (character) Raise(&CharacterLiving::CmdHealthUpdate, num);
}

void CharacterLiving::Respawn() {
  Hungry = HungryMax;
  Water = WaterMax;
}

void CharacterLiving::CmdEatUpdate(std::uint8_t num) { Hungry = AddUpTo(Hungry, num, HungryMax); }

void CharacterLiving::CmdDrinkUpdate(std::uint8_t num) { Water = AddUpTo(Water, num, WaterMax); }

void CharacterLiving::CmdHealthUpdate(std::uint8_t num) {
  // At 0 the character is dead: healing would stand it up without a respawn.
  if (!character || character->HP == 0) return;
  character->HP = AddUpTo(character->HP, num, character->HPmax);
  Debuger::Log(std::to_string(*character->HP) + " = characterSystem.NetworkHP");
}

void CharacterLiving::stomachUpdate() {
  if (!IsServer() || !character || !character->IsAlive) return;
  // Starving is one's own doing: the character itself is credited with the death.
  if (Water == 0) character->ApplyDamage(kThirstDamage, kUp, character->NetID, 0);
  if (Hungry == 0) character->ApplyDamage(kHungerDamage, kUp, character->NetID, 0);
}

void CharacterLiving::hungryUpdate() {
  if (IsServer()) Hungry = LessOne(Hungry);
}

void CharacterLiving::thirstilyUpdate() {
  if (IsServer()) Water = LessOne(Water);
}

void ApplyMeal::OnStart() {
  // Its eater is the nearest character above it, also one seated in a vehicle.
  if (const Ref<CharacterLiving> eater = node().GetInParents<CharacterLiving>()) {
    if (FoodPlus > 0) eater->Eating(FoodPlus);
    if (DrinkPlus > 0) eater->Drinking(DrinkPlus);
  }
  node().Destroy();
}

}  // namespace online
