#include "offline/battle/soldiers/check_map_object.h"

#include "engine/render/renderer.h"
#include "offline/battle/player/playercontroller.h"
#include "offline/battle/soldiers/ai_properties.h"

namespace offline::battle {

void CheckMapobject::OnCreate() {
  PaintBySide();
  if (!Iconobj) return;
  Iconobj->SetPosition(node().Position());
  if (playercontroller::Obj) Playerobj = Ref<Node>(playercontroller::Obj->node());
  Iconobj->SetParent(nullptr);
}

void CheckMapobject::PaintBySide() {
  const auto soldier = node().Get<AIproperties>();
  if (!soldier) return;
  const engine::Color colour =
      soldier->AIteamtype == AIproperties::Teamtype::Playerteam ? kFriendColour : kFoeColour;
  for (const Ref<Node>& part : {Iconobj, Nametext}) {
    if (!part) continue;
    for (const auto& renderer : part->GetAllInChildren<engine::Renderer>()) renderer->tint = colour;
  }
}

void CheckMapobject::OnLateFrame() {
  if (DontChecknow || !Iconobj) return;
  if (!Playerobj && playercontroller::Obj) Playerobj = Ref<Node>(playercontroller::Obj->node());
  // The map is the first-person player's: before the landing nobody reads it, and the sky-dive's
  // cameras, which see every layer, would show the icons over the land.
  const bool shown = Playerobj && Playerobj->IsActive();
  if (Iconobj->IsActiveSelf() != shown) Iconobj->SetActive(shown);
  TurnNameToPlayer(shown);
  if (!shown) return;
  const Vec3 player = Playerobj->Position();
  const Vec3 soldier = node().Position();
  Vec3 away = player - Vec3(soldier.x, 0, soldier.z);
  if (engine::Length(away) > kRange) away = engine::Normalize(away) * kRange;
  Iconobj->SetPosition(player - away);
}

void CheckMapobject::TurnNameToPlayer(bool playerOnTheGround) {
  if (!Nametext) return;
  const Vec3 away = playerOnTheGround ? engine::Flat(Nametext->Position() - Playerobj->Position())
                                      : engine::kZero;
  // The kill-cam is a picture of the shot alone, as it hides the map.
  const bool inKillCam = playercontroller::Obj && playercontroller::Obj->Finalbulletnow;
  const float distance = engine::Length(away);
  const bool shown = distance > kNameNearest && distance < kRange && !inKillCam;
  if (Nametext->IsActiveSelf() != shown) Nametext->SetActive(shown);
  if (shown) Nametext->SetRotation(engine::LookRotation(away));
}

void CheckMapobject::OnDestroy() {
  // The icon was set free of the soldier, so it goes with it by hand.
  if (Iconobj) Iconobj->Destroy();
}

}  // namespace offline::battle
