#include "content/online/bots/bots.h"
#include "content/online/items/item_catalogue.h"
#include "content/online/player/player_template.h"
#include "engine/navigation/nav_agent.h"
#include "engine/net/network.h"
#include "engine/scene/scene.h"
#include "online/framework/inventory/character_inventory.h"
#include "online/framework/items/item_sticker.h"
#include "online/framework/items/world_items.h"
#include "online/modes/ai_character_shooter_nav.h"
#include "online/modes/ai_item_starter.h"
#include "online/modes/ai_weapon.h"

namespace content {

using namespace engine;

namespace {

constexpr Vec3 kEyes{0, 1.55f, 0.1f};  ///< Where a bot looks and aims from.
/// Seconds at most before the first set, half at least. Bots come down as the plane takes off and
/// stay out of fights until they hold a gun; the plane throws the last players out about a minute
/// later, so even they have a minute on the ground to find a gun before any bot has one.
constexpr float kFirstSetWait = 240;

struct SetOfItems {
  std::initializer_list<const char*> names;
  bool oneOfThem;
  float nextTime;  ///< Seconds before the set after it.
};

/// What a bot is given as the match goes on: a gun to fight with, then protection, then a better
/// gun.
const SetOfItems kItemSets[] = {
    {{"Pipit", "Tinker", "Drover", "Thresher"}, true, 60},
    {{"Light helmet", "Light armour", "Bandage"}, false, 90},
    {{"Reeve", "Millstone", "Combat helmet"}, true, 60},
};

Ref<::online::ItemData> Item(const char* name) {
  return LoadTemplate(online::ItemTemplateName(online::ItemIndexByName(name)))
      ->Get<::online::ItemData>();
}

void AddItemSets(::online::AIItemStarter& starter) {
  starter.TimeWait = kFirstSetWait;
  for (const SetOfItems& set : kItemSets) {
    ::online::ItemSet made{.RandomEquipOne = set.oneOfThem, .NextTime = set.nextTime};
    for (const char* name : set.names) made.Items.push_back(Item(name));
    starter.ItemSets.push_back(made);
  }
}

/// A player's figure that the server steers: on the mesh, with a view socket that holds the gun
/// it fires, and a pointer that aims it; no camera and no controls.
void BuildBot(Ref<Node> root, art::Outfit outfit) {
  const online::Figure figure = online::BuildFigure(root, outfit, online::Steering::kByServer);
  figure.character->DestroyOnDead = true;
  const Ref<Node> eyes = root->AddChild("Eyes", kEyes);
  const Ref<Node> view = eyes->AddChild("FPSItemView");
  online::AddInventory(root, figure.person, view);
  const Ref<Node> pointer = eyes->AddChild("Pointer");
  const Ref<::online::CharacterInventory> inventory = root->Get<::online::CharacterInventory>();
  inventory->Pointer = pointer;
  view->GetInChildren<::online::ItemSticker>()->node().Add<::online::AIWeapon>();
  root->Add<::online::CharacterItemDroper>();

  const Ref<NavAgent> agent = root->Add<NavAgent>();
  agent->radius = 0.35f;
  agent->updateRotation = false;  // The brain turns it, to the target when it fights.
  const Ref<::online::AICharacterShooterNav> brain = root->Add<::online::AICharacterShooterNav>();
  brain->Pointer = pointer;
  AddItemSets(*root->Add<::online::AIItemStarter>());
}

}  // namespace

std::string BotTemplateName(int outfit) { return "OnlineBot" + std::to_string(outfit); }

void RegisterBotTemplates() {
  for (int place = 0; place < std::ssize(art::kPlayerOutfits); ++place) {
    const art::Outfit outfit = art::kPlayerOutfits[place];
    RegisterTemplate(BotTemplateName(place), [outfit](Ref<Node> root) { BuildBot(root, outfit); });
    Network::RegisterSpawnable(BotTemplateName(place));
  }
}

}  // namespace content
