/*
 * Moves a capsule through the colliders by trying the whole path on a `CapsuleWalk` and moving the
 * node once, by the resulting offset. Each move leaves its footing and ground in `last_`, which
 * the next one uses to decide how high it may step and how far down it may follow the ground.
 */
#include "engine/physics/character_controller.h"

#include "engine/physics/internal/capsule_walk.h"

namespace engine {
namespace {

/// The steepest fall of the ground, for each metre walked, that a character stays on.
constexpr float kSteepestDescent = 1.5f;

/// Once for each collider.
List<ControllerHit> DescribeHits(const std::vector<CapsuleWalk::Hit>& hits, float moveLength) {
  List<ControllerHit> described;
  for (const CapsuleWalk::Hit& hit : hits) {
    const auto isSame = [&](const Touched& each) { return each.collider == hit.proxy->collider; };
    // Only the first hit on a collider is kept, with its point and direction.
    if (std::ranges::any_of(described, isSame)) continue;
    described.push_back({hit.proxy->AsTouched(hit.gap.point, hit.gap.normal),
                         FromBullet(hit.direction), moveLength});
  }
  return described;
}

void Report(Node& node, const List<ControllerHit>& hits) {
  for (const ControllerHit& hit : hits) {
    for (const Ref<Component>& component : node.GetAll<Component>()) {
      if (!component->Wants(Hook::kControllerHit)) continue;
      component->Guard("OnControllerHit", [&] { component->OnControllerHit(hit); });
    }
  }
}

}  // namespace

CharacterController::CharacterController(float radius, float height, Vec3 centre)
    : CapsuleCollider(radius, height, centre) {}

unsigned CharacterController::Move(Vec3 offset) {
  if (!IsFinite(offset)) throw Fault("the move given to " + node().Name() + " is not finite");
  const PlacedShape capsule(*this);
  if (capsule.IsEmpty()) return kNone;
  CapsuleWalk walk(*this, capsule, ToBullet(offset));
  // A reference, so it shows the progress of every step that follows.
  const CapsuleWalk::Progress& result = walk.Result();
  walk.PushOut();
  // Taken after the push out of overlaps, so that the push moves the node but does not count as
  // speed below.
  const btVector3 start = result.offset;

  const bool isWalking = IsGrounded() && offset.y <= 0;
  if (offset.y > 0) walk.Rise(offset.y);
  // `last_` is read only for a character that was grounded and is not moving up; others get no
  // step height.
  walk.Stride(ToBullet(Flat(offset)), isWalking ? stepOffset + last_->footing : 0);
  if (offset.y < 0) walk.Fall(-offset.y);
  if (offset.y <= 0 && !(result.contacts & kBelow)) {
    // Walking 0.2 m allows a descent of 0.3 m, or `stepOffset` where that is less. Without it, a
    // character walking downhill would leave the ground at each move.
    const float descent = std::min(Length(Flat(offset)) * kSteepestDescent, stepOffset);
    walk.Settle(skinWidth + (isWalking ? descent : 0));
  }

  node().Move(FromBullet(result.offset));
  const float seconds = Time::Delta();
  last_ = LastMove{(result.contacts & kBelow) != 0,
                   seconds > 0 ? FromBullet(result.offset - start) / seconds : kZero,
                   FromBullet(result.groundNormal), static_cast<float>(result.footing)};
  if (node().Wants(Hook::kControllerHit)) Report(node(), DescribeHits(result.hits, Length(offset)));
  return result.contacts;
}

Vec3 CharacterController::FeelGround(float reach) const {
  const PlacedShape capsule(*this);
  if (capsule.IsEmpty()) return kZero;
  // This walk's offset is never given to the node, so feeling for the ground moves nothing.
  CapsuleWalk walk(*this, capsule, {0, -reach, 0});
  walk.Settle(reach);
  return FromBullet(walk.Result().groundNormal);
}

void CharacterController::OnDisable() {
  // One that is switched on for its own moves only must still be noticed by triggers.
  if (!IsEnabled() && node().IsActive()) {
    ColliderIndex::Instance().RemoveAfterStep(*Proxy());
  } else {
    CapsuleCollider::OnDisable();
  }
}

}  // namespace engine
