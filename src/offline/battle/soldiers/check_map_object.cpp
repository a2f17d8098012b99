#include "offline/battle/soldiers/check_map_object.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "offline/battle/player/playercontroller.h"
#include "offline/battle/soldiers/ai_properties.h"

namespace offline::battle {
namespace {

/// Names that touch read as one: each keeps a little room round it.
constexpr float kNameRoom = 1.2f;

}  // namespace

void CheckMapobject::OnCreate() {
  if (Nametext) named_.push_back(this);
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
  bool shown = NameIsInReach(engine::Length(away));
  if (shown) {
    const Ref<engine::Camera> camera = engine::Camera::Main();
    shown = !NameIsCovered(camera ? camera->node().Position() : Playerobj->Position());
  }
  if (Nametext->IsActiveSelf() != shown) Nametext->SetActive(shown);
  if (shown) Nametext->SetRotation(engine::LookRotation(away));
}

bool CheckMapobject::NameIsInReach(float distance) const {
  // The kill-cam is a picture of the shot alone, as it hides the map.
  const bool inKillCam = playercontroller::Obj && playercontroller::Obj->Finalbulletnow;
  return distance > kNameNearest && distance < kRange && !inKillCam && !DontChecknow;
}

bool CheckMapobject::NameIsCovered(Vec3 eye) const {
  // Each name as a box on a screen one metre ahead of the eye, facing along the way to this one:
  // names face the player, so their boxes keep their shape there.
  const Vec3 ahead = engine::Flat(Nametext->Position() - eye);
  if (engine::Length(ahead) <= 0) return false;
  const Vec3 forward = engine::Normalize(ahead);
  const Vec3 right = engine::Cross(engine::kUp, forward);
  struct Box {
    float x, y, halfWidth, halfHeight, depth;
  };
  const auto onScreen = [&](const CheckMapobject& named) {
    const Vec3 to = named.Nametext->Position() - eye;
    const float depth = std::max(engine::Dot(to, forward), 0.01f);
    return Box{engine::Dot(to, right) / depth, to.y / depth,
               named.Namehalfwidth * kNameRoom / depth, named.Namehalfheight * kNameRoom / depth,
               engine::Length(to)};
  };
  const Box mine = onScreen(*this);
  return std::ranges::any_of(named_, [&](const CheckMapobject* other) {
    if (other == this || !other->Nametext || !other->node().IsActive() || !other->Playerobj) {
      return false;
    }
    const Vec3 theirs = other->Nametext->Position();
    if (!other->NameIsInReach(
            engine::Length(engine::Flat(theirs - other->Playerobj->Position())))) {
      return false;
    }
    if (engine::Dot(theirs - eye, forward) <= 0) return false;
    const Box box = onScreen(*other);
    // The nearer name stays; of two as near, one of them by a fixed order.
    if (box.depth > mine.depth || (box.depth == mine.depth && std::less<>()(this, other))) {
      return false;
    }
    return std::abs(box.x - mine.x) < box.halfWidth + mine.halfWidth &&
           std::abs(box.y - mine.y) < box.halfHeight + mine.halfHeight;
  });
}

void CheckMapobject::OnDestroy() {
  std::erase(named_, this);
  // The icon was set free of the soldier, so it goes with it by hand.
  if (Iconobj) Iconobj->Destroy();
}

}  // namespace offline::battle
