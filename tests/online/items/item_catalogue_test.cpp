#include <gtest/gtest.h>

#include "content/online/items/item_catalogue.h"
#include "content/online/items/item_templates.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "online/framework/core/corvo.h"
#include "online/framework/items/item_manager.h"
#include "online/framework/network/game_network.h"
#include "support/frames.h"

namespace online {
namespace {

using namespace engine;

// A look along any part of a lying thing finds it: the trigger that a look and a reach meet holds
// the whole model, the muzzle of a long gun as much as its grip.
TEST(ItemCatalogue, ALyingThingsReachHoldsAllOfItsModel) {
  content::RegisterItemTemplates();
  const Ref<Node> items = CreateNode("Items");
  content::online::AddItemManager(items);
  const Ref<ItemManager> catalogue = items->Get<ItemManager>();
  ASSERT_FALSE(catalogue->ItemsList.empty());
  for (int index = 0; index < static_cast<int>(catalogue->ItemsList.size()); ++index) {
    const Ref<Node> lying = Instantiate(LoadTemplate(content::online::ItemTemplateName(index)),
                                        {3, 0, -2}, Euler(0, 40, 0));
    const Ref<BoxCollider> reach = lying->Get<BoxCollider>();
    ASSERT_TRUE(reach && reach->IsTrigger()) << lying->Name();
    const Bounds held = reach->WorldBounds();
    const Ref<Node> model = lying->Find("Model");
    ASSERT_TRUE(model) << lying->Name();
    for (const Ref<Renderer>& part : model->GetAllInChildren<Renderer>()) {
      const Bounds shape = part->WorldBounds();
      if (shape.IsEmpty()) continue;
      // The trigger turns with the thing, so its world box is the wider one. Across the ground
      // only: the model drops in from above its spot as it appears.
      const auto across = [&](Vec3 point) {
        return held.Contains(Vec3(point.x, held.Centre().y, point.z));
      };
      EXPECT_TRUE(across(shape.min) && across(shape.max))
          << catalogue->ItemsList[index]->ItemName << ": the model reaches past its trigger, "
          << part->node().Name() << " from " << shape.min.x << "," << shape.min.y << ","
          << shape.min.z << " to " << shape.max.x << "," << shape.max.y << "," << shape.max.z
          << "; the trigger from " << held.min.x << "," << held.min.y << "," << held.min.z << " to "
          << held.max.x << "," << held.max.y << "," << held.max.z;
    }
    lying->Destroy();
  }
}

// A lying thing breathes to be seen among the grass; nobody watches a dedicated server, whose
// things keep their first size.
TEST(ItemCatalogue, ALyingThingPulsesInAGameAndStandsStillOnADedicatedServer) {
  content::RegisterItemTemplates();
  content::online::AddItemManager(CreateNode("Items"));
  const Ref<Node> standIn = CreateNode("ServerNetwork");
  standIn->SetActive(false);
  Corvo::gameNetwork = standIn->Add<GameNetwork>();
  for (const bool isDedicated : {false, true}) {
    SCOPED_TRACE(isDedicated ? "on a dedicated server" : "in a game");
    Corvo::gameNetwork->IsDedicatedServer = isDedicated;
    const Ref<Node> lying = Instantiate(LoadTemplate(content::online::ItemTemplateName(0)));
    const Ref<Node> model = lying->Find("Model");
    ASSERT_TRUE(model);
    test::RunFrames();
    const Vec3 first = model->LocalScale();
    test::Advance(0.5f);
    EXPECT_EQ(model->LocalScale() != first, !isDedicated);
    lying->Destroy();
  }
  Corvo::gameNetwork = nullptr;
}

}  // namespace
}  // namespace online
