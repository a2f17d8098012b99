#include "online/framework/items/item_sticker.h"

#include <algorithm>

#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "online/framework/items/item_equipment.h"

namespace online {

using namespace engine;

void ItemSticker::Visible(bool visible) {
  for (const Ref<Node>& child : node().Children()) {
    for (const Ref<Renderer>& renderer : child->GetAllInChildren<Renderer>()) {
      renderer->SetEnabled(visible);
    }
  }
  IsVisible = visible;
}

Ref<Node> ItemSticker::Model() const {
  // A model taken off this frame is still a child until the frame ends, but no longer shown.
  for (Node* child : node().ChildrenView()) {
    if (!child->IsDoomed()) return Ref<Node>(child);
  }
  return nullptr;
}

Ref<ItemEquipment> ItemSticker::GetEquipped() const {
  const Ref<Node> model = Model();
  return model ? model->Get<ItemEquipment>() : nullptr;
}

bool ItemSticker::IsEmpty() const { return !Model(); }

float ItemSticker::WornArmor() const {
  const Ref<ItemEquipment> worn = GetEquipped();
  return worn ? std::clamp(worn->Armor, 0.0f, 1.0f) : 0;
}

}  // namespace online
