#include <gtest/gtest.h>

#include <map>

#include "online/character/yard.h"
#include "online/framework/character/character_system.h"
#include "online/framework/control/fps_camera.h"
#include "online/framework/inventory/character_inventory.h"
#include "online/framework/inventory/gui_item_loader.h"
#include "online/framework/items/item_equipment.h"
#include "online/framework/items/item_manager.h"
#include "online/framework/items/item_sticker.h"
#include "online/framework/save/player_save.h"

namespace online {
namespace {

using namespace engine;

/// A host and a joiner, each with a character that carries things: it has a point for its blade,
/// one for the thing that it uses next, and its first-person view. The host puts down bottles,
/// which stack, and a knife.
class RecordsOverTheNetwork : public TwoPeers {
 protected:
  RecordsOverTheNetwork() : TwoPeers("Drinker", RegisterTemplates, Furnish) {}

  static void Model(const std::string& name, EquipType type) {
    RegisterTemplate(name, [type](Ref<Node> root) {
      root->AddChild("Mesh")->Add<MeshRenderer>();
      root->Add<ItemEquipment>()->itemType = type;
    });
  }
  static void Item(const std::string& name, bool stack, const std::string& model) {
    RegisterTemplate(name, [=](Ref<Node> root) {
      root->SetTag("Item");
      root->Add<NetIdentity>();
      const Ref<ItemData> item = root->Add<ItemData>();
      item->ItemName = name;
      item->Stack = stack;
      item->ItemEquip = LoadTemplate(model)->Get<ItemEquipment>();
      item->ItemFPS = LoadTemplate("InHand");
      root->Add<SphereCollider>(0.3f)->SetTrigger(true);
    });
    Network::RegisterSpawnable(name);
  }
  static void Point(Ref<Node> under, const std::string& tag, EquipType type) {
    const Ref<ItemSticker> point = under->AddChild(tag)->Add<ItemSticker>();
    point->equipType = type;
    point->Tag = tag;
  }
  static void RegisterTemplates() {
    RegisterTemplate("InHand", [](Ref<Node>) {});
    Model("WaterModel", EquipType::Use);
    Model("KnifeModel", EquipType::MeleeWeapon);
    Item("Water", true, "WaterModel");
    Item("Knife", false, "KnifeModel");
    RegisterTemplate("Drinker", [](Ref<Node> root) {
      BuildFighter(root);
      Point(root, "Blade", EquipType::MeleeWeapon);
      Point(root, "Ready", EquipType::Use);
      Point(root->GetInChildren<FPSCamera>()->FPSItemView, "View", EquipType::FPSItemView);
      root->Add<CharacterInventory>();
    });
  }
  static void Furnish() {
    const Ref<ItemManager> items = CreateNode("Items")->Add<ItemManager>();
    for (const char* name : {"Water", "Knife"}) {
      items->ItemsList.push_back(LoadTemplate(name)->Get<ItemData>());
    }
  }

  static Ref<ItemData> Entry(const char* name) {
    return Corvo::itemManager->GetItemDataByName(name);
  }

  /// What the joiner sees of a thing that it holds: how many, whether its grid lists them, and
  /// the point that they are on.
  struct Held {
    int num = 0;
    bool listed = false;
    std::string point;
    bool operator==(const Held&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Held& held) {
      return out << held.num << (held.listed ? " listed" : " unlisted") << " on '" << held.point
                 << "'";
    }
  };
  static std::map<std::string, Held> Seen(const CharacterInventory& inventory) {
    std::map<std::string, Held> seen;
    for (const ItemCollectorPtr& each : inventory.Items) {
      const Ref<ItemSticker> point = inventory.GetStickerByItemCollector(each);
      seen[each->Item->ItemName] = {
          .num = each->Num,
          .listed = GUIItemLoader::Lists(*each),
          .point = point && point->itemCollector == each ? point->Tag : ""};
    }
    return seen;
  }
};

// Two bottles taken at once both arrive, in one stack. One is drunk from the point for the thing
// used next and the knife taken in hand: the other bottle stays on that point, out of the grid,
// and the record kept on the joiner's device holds it. The joiner leaves and comes back, and is
// given a new character that carries nothing, as from a host started anew: taken up on it, the
// record puts each thing back where it was.
TEST_F(RecordsOverTheNetwork, TwoBottlesTakenAtOnceAndOneDrunkComeBackAsTheJoinerLeftThem) {
  OtherProcess joiner([&] {
    game->UserName = "Ann";
    const Ref<PlayerSave> save = CreateNode("Save")->Add<PlayerSave>();
    save->node().KeepAlive();
    Corvo::playerSave = save;
    ASSERT_TRUE(Join());
    const Ref<HumanCharacter> mine = Find(true);
    const Ref<CharacterInventory> inventory = mine->node().Get<CharacterInventory>();
    ASSERT_TRUE(Eventually([] { return FindAll<ItemData>().Count() == 3; }))
        << "the host's things lie about";
    for (const Ref<ItemData>& each : FindAll<ItemData>())
      mine->Interactive(Ref<Node>(each->node()));
    ASSERT_TRUE(Eventually([&] { return inventory->GetItemNum(Entry("Water")) == 2; }))
        << "both bottles arrive";
    ASSERT_EQ(inventory->Items.Count(), 2) << "the bottles in one stack, and the knife";
    const ItemCollectorPtr knife = inventory->GetItemCollectorByItemIndex(1);
    inventory->EquipItemByCollector(inventory->GetItemCollectorByItemIndex(0));
    inventory->EquipItemByCollector(knife);
    ASSERT_TRUE(inventory->RemoveItem(Entry("Water"), 1));  // Drunk.
    inventory->ToggleUseEquipped(knife);
    const std::map<std::string, Held> left = Seen(*inventory);
    EXPECT_EQ(left.at("Water"), (Held{.num = 1, .listed = false, .point = "Ready"}));
    EXPECT_EQ(left.at("Knife"), (Held{.num = 1, .listed = false, .point = "Blade"}));

    save->SavePlayer(mine);
    const PlayerSaveData kept = save->ReadData(PlayerSave::Suffix("player-1", "Yard", "", "Ann"));
    EXPECT_EQ(kept.ItemData, inventory->GetItemDataText()) << "the record holds what is held";

    network->Stop();
    test::RunFrames(2);
    // The host names a character after its connection, and the joiner's next is its third.
    ASSERT_TRUE(Join("player-2"));
    const Ref<HumanCharacter> again = Find(true);
    const Ref<CharacterInventory> fresh = again->node().Get<CharacterInventory>();
    ASSERT_TRUE(fresh->Items.empty()) << "the new character carries nothing";
    save->ApplyPlayerData(kept, again);
    EXPECT_EQ(*fresh->StickerTextData, fresh->GenStickerTextData()) << "peers told what it wears";
    test::RunFrames(2);
    EXPECT_EQ(Seen(*fresh), left) << "taken up again";
  });
  ASSERT_TRUE(Host());
  // Beside the joiner, who comes in three metres along.
  for (const float x : {2.7f, 3.4f}) {
    ItemManager::RequestSpawnItem(Entry("Water"), -1, 1, {x, 0, 0.6f}, Quat());
  }
  ItemManager::RequestSpawnItem(Entry("Knife"), -1, 1, {3, 0, -0.6f}, Quat());
  EXPECT_TRUE(Eventually([] { return FindAll<ItemData>().empty(); })) << "the joiner took all";
  EXPECT_TRUE(joiner.Succeeds());
}

}  // namespace
}  // namespace online
