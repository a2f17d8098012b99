/*
 * Checks the physics queries and trigger events against a plain loop over the colliders, in a
 * scene that is changed at random between rounds. Crowd holds the one generator from which both
 * the scene and the queries are drawn, so adding, dropping or reordering a draw changes the cases
 * that follow. RayMeets, SweepMeets and Overlapping work out the expected answers one collider at
 * a time, in the same form that AsAnswer and Ids give to the engine's own. Both tests call Change
 * first in a round, and both count what was met, so that empty answers cannot pass.
 */
#include <random>
#include <set>

#include "engine/physics/character_controller.h"
#include "engine/physics/internal/placed_shape.h"
#include "engine/physics/physics_scene.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

namespace test {
namespace {

// Some parts are put on this layer and about a third of the queries ask for it alone, so that the
// layer filter has something to leave out.
constexpr int kOtherLayer = 9;
// Half the width of the crowd: places run from -12 to 12 in x and z, a square 24 m across.
constexpr float kCrowdWidth = 12;

/// Characters with parts on a tree of bones, as the hit boxes of a figure hang, among some
/// scenery, all changed at random: every query must answer as a look at each collider does.
class Crowd {
 public:
  // Nine blocks and ten figures, each figure a controller and eleven parts: 9 + 10 * 12 = 129
  // colliders to begin with.
  explicit Crowd(unsigned seed) : random_(seed) {
    for (int i = 0; i < 8; ++i) {
      const float size = Between(0.3f, 2);
      colliders_.push_back(Block(Place(), Vec3(size)));
    }
    // The one collider of the crowd with a body, kinematic so that gravity leaves it in place.
    const Ref<Collider> ridden = Block(Place(), kOne);
    ridden->node().Add<RigidBody>()->SetKinematic(true);
    colliders_.push_back(ridden);
    for (int i = 0; i < 10; ++i) AddFigure();
  }

  float Between(float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random_);
  }
  Vec3 InBox(Vec3 low, Vec3 high) { return test::InBox(random_, low, high); }
  // True about once in `n` calls; `n` must not be 0.
  bool OneIn(int n) { return random_() % n == 0; }
  // An index below `count`, which must not be 0.
  std::size_t Pick(std::size_t count) { return random_() % count; }
  // A braced list is evaluated from left to right, so x is drawn before z, the reverse of InBox.
  Vec3 Place() {
    return {Between(-kCrowdWidth, kCrowdWidth), 0, Between(-kCrowdWidth, kCrowdWidth)};
  }
  Vec3 Anywhere() {
    const float height = Between(-1, 3);
    return Place() + Vec3(0, height, 0);
  }
  Vec3 AnyDirection() {
    // The length is not 1 but at most 1.5, the root of 1 + 0.25 + 1. Callers normalise or scale
    // it, and a zero vector has no direction, so forward takes its place.
    const Vec3 direction = InBox({-1, -0.5f, -1}, {1, 0.5f, 1});
    return direction == kZero ? kForward : direction;
  }
  Quat AnyTurn(float degrees) {
    // Each angle is drawn in a statement of its own because the order in which arguments are
    // evaluated is not fixed, and the cases would differ between compilers.
    const float roll = Between(-degrees, degrees);
    const float yaw = Between(-degrees, degrees);
    const float pitch = Between(-degrees, degrees);
    return Euler(pitch, yaw, roll);
  }

  void AddFigure() {
    const Quat turn = AnyTurn(180);
    const Ref<Node> root = CreateNode("Figure", Place(), turn);
    colliders_.push_back(root->Add<CharacterController>());
    // The root comes first and carries the controller; each later entry carries exactly one part.
    // Change relies on both.
    std::vector<Ref<Node>> bones{root};
    for (int i = 0; i < 11; ++i) {
      // Any bone so far may be the parent, the root too, so the trees differ in depth and breadth.
      // The reference lasts only until the push_back below, which may move the vector's storage.
      const Ref<Node>& parent = bones[random_() % bones.size()];
      const Quat turn = AnyTurn(90);
      const Vec3 offset = InBox({-0.4f, 0, -0.4f}, {0.4f, 0.6f, 0.4f});
      const Ref<Node> bone = parent->AddChild("Bone", offset, turn);
      colliders_.push_back(AddPart(*bone));
      bones.push_back(bone);
    }
    figures_.push_back(std::move(bones));
  }

  Ref<Collider> AddPart(Node& bone) {
    Ref<Collider> part;
    // A quarter spheres, a quarter capsules and, by the default, half boxes.
    switch (random_() % 4) {
      case 0:
        part = bone.Add<SphereCollider>(Between(0.05f, 0.3f));
        break;
      // The braces keep `height` out of the default case, which could not otherwise be jumped to.
      // The height is drawn before the radius.
      case 1: {
        const float height = Between(0.3f, 0.9f);
        part = bone.Add<CapsuleCollider>(Between(0.05f, 0.2f), height);
        break;
      }
      default:
        part = bone.Add<BoxCollider>(InBox(Vec3(0.05f), Vec3(0.5f)));
    }
    if (OneIn(6)) bone.SetLayer(kOtherLayer);
    if (OneIn(10)) part->SetTrigger(true);
    return part;
  }

  /// Poses, moves and turns every figure, and now and then switches a part off or on, moves it
  /// to another layer or figure or out of any, or destroys it or a whole figure.
  void Change() {
    for (auto& bones : figures_) {
      // A destroyed figure keeps its list in figures_, and its root then tests as null. Parts that
      // had moved to another figure are no longer turned through this list, but stay in the crowd.
      if (!bones[0]) continue;
      // Mostly small steps, with a jump ten times as long one time in five.
      const float reach = OneIn(5) ? 4.0f : 0.4f;
      const float z = Between(-1, 1);
      const float x = Between(-1, 1);
      bones[0]->Move(Vec3(x, 0, z) * reach);
      bones[0]->Rotate(Vec3(0, Between(-60, 60), 0));
      for (std::size_t i = 1; i < bones.size(); ++i) {
        // Destroyed in an earlier call.
        if (!bones[i]) continue;
        bones[i]->SetLocalRotation(bones[i]->LocalRotation() * AnyTurn(40));
        Ref<Node> bone = bones[i];
        const Ref<Collider> part = bone->Get<Collider>();
        if (OneIn(12)) part->SetEnabled(!part->IsEnabled());
        if (OneIn(15)) bone->SetActive(!bone->IsActiveSelf());
        if (OneIn(15)) bone->SetLayer(bone->Layer() == kOtherLayer ? kDefaultLayer : kOtherLayer);
        if (OneIn(25)) {
          // This may be the bone's own figure, which hangs it straight from its own root. A root
          // is never given a parent, so no loop can arise. The bone stays in its old list
          // whichever figure it joins.
          const auto& others = figures_[random_() % figures_.size()];
          if (others[0]) bone->SetParent(others[0]);
        }
        if (OneIn(40)) bone->SetParent(nullptr);
        // Last, as the steps above still use the bone.
        if (OneIn(40)) bone->Destroy();
      }
    }
    if (OneIn(3)) {
      // A figure already gone may be drawn; then one is added and none lost, so there are never
      // fewer than ten. AddFigure may move the storage of figures_, so `bones` must not be used
      // after it.
      auto& bones = figures_[random_() % figures_.size()];
      if (bones[0]) bones[0]->Destroy();
      AddFigure();
    }
  }

  /// Those that can be found now.
  std::vector<Ref<Collider>> Running() const {
    // In order of creation. colliders_ keeps the references of destroyed colliders, hence the test
    // for null.
    std::vector<Ref<Collider>> running;
    for (const Ref<Collider>& collider : colliders_) {
      if (collider && collider->IsRunning()) running.push_back(collider);
    }
    return running;
  }

 private:
  std::mt19937 random_;
  std::vector<Ref<Collider>> colliders_;
  std::vector<std::vector<Ref<Node>>> figures_;
};

// The layer is that of the collider's own node, so one part of a figure can be sought while its
// neighbours are not.
bool IsSought(const Collider& collider, LayerMask mask, Triggers triggers) {
  return HasLayer(mask, collider.node().Layer()) &&
         (triggers == Triggers::kHit || !collider.IsTrigger());
}

using Answer = std::vector<std::pair<Ref<Collider>, float>>;

// One entry or none, to be compared with what Nearest returns.
Answer AsAnswer(const std::optional<RayHit>& hit) {
  if (!hit) return {};
  return {{hit->collider, hit->distance}};
}

/// By distance, then by age, as the queries order what they find.
void Order(Answer& answer) {
  // Hits at 2.5 with ids 7 and 4 come out as 4, then 7, so that ties have one right order.
  std::ranges::sort(answer, {},
                    [](const auto& each) { return std::pair(each.second, each.first->Id()); });
}

Answer Nearest(Answer answer) {
  Order(answer);
  // Only ever shortens: resizing an empty answer would add an entry with a null collider.
  if (answer.size() > 1) answer.resize(1);
  return answer;
}

/// What every collider that a ray meets says of it, each alone.
Answer RayMeets(const Crowd& crowd, Vec3 origin, Vec3 direction, float reach, LayerMask mask,
                Triggers triggers) {
  Answer met;
  // With a direction of length 1, the crossing's `t` is a distance in metres and can be held
  // against the `distance` of a RayHit.
  const Segment ray{ToBullet(origin), ToBullet(direction).normalized(), 0, reach};
  for (const Ref<Collider>& collider : crowd.Running()) {
    const PlacedShape shape(*collider);
    if (shape.IsEmpty() || !IsSought(*collider, mask, triggers)) continue;
    if (const auto crossing = shape.Raycast(ray)) {
      // Narrowed to float before sorting and comparing, since the test asks for exactly equal
      // distances.
      met.emplace_back(collider, static_cast<float>(crossing->t));
    }
  }
  Order(met);
  return met;
}

Answer SweepMeets(const Crowd& crowd, const Convex& convex, Vec3 direction, float reach,
                  LayerMask mask, Triggers triggers) {
  Answer met;
  const btVector3 motion = ToBullet(direction).normalized() * reach;
  for (const Ref<Collider>& collider : crowd.Running()) {
    const PlacedShape shape(*collider);
    // What the convex shape touches where it starts is passed over, as a sweep reports only what
    // it runs into.
    if (shape.IsEmpty() || !IsSought(*collider, mask, triggers) || shape.IsWithin(0, convex)) {
      continue;
    }
    if (const auto impact = shape.Cast(convex, motion)) {
      // The fraction is of the whole motion: 0.25 of a reach of 40 is a hit at 10.
      met.emplace_back(collider, static_cast<float>(impact->fraction * reach));
    }
  }
  return Nearest(std::move(met));
}

std::set<std::uint64_t> Overlapping(const Crowd& crowd, const Convex& convex, LayerMask mask,
                                    Triggers triggers) {
  std::set<std::uint64_t> found;
  for (const Ref<Collider>& collider : crowd.Running()) {
    const PlacedShape shape(*collider);
    // The bounds must meet as well as the shapes themselves; the cheap test comes first and spares
    // most of the exact ones.
    if (!shape.IsEmpty() && IsSought(*collider, mask, triggers) &&
        shape.WorldBounds().Intersects(convex.WorldBounds()) && shape.IsWithin(0, convex)) {
      found.insert(collider->Id());
    }
  }
  return found;
}

// As a set, because the order in which an overlap lists its colliders is not under test.
std::set<std::uint64_t> Ids(const List<Ref<Collider>>& colliders) {
  std::set<std::uint64_t> ids;
  for (const Ref<Collider>& collider : colliders) ids.insert(collider->Id());
  return ids;
}

std::string Describe(const Answer& answer) {
  // For failure messages, as in "Bone 42 at 3.500000; ".
  std::string text;
  for (const auto& [collider, distance] : answer) {
    text += collider->node().Name() + " " + std::to_string(collider->Id()) + " at " +
            std::to_string(distance) + "; ";
  }
  return text.empty() ? "nothing" : text;
}

TEST(HitBoxes, EveryQueryAnswersAsALookAtEachColliderWhileFiguresMove) {
  Crowd crowd(11);
  std::ptrdiff_t partsMet = 0;
  for (int round = 0; round < 30; ++round) {
    crowd.Change();
    // Half the rounds ask before the step has brought the index up to date.
    if (round % 2 == 0) Steps();
    for (int query = 0; query < 30; ++query) {
      const std::string where =
          "round " + std::to_string(round) + ", query " + std::to_string(query);
      const Vec3 origin = crowd.Anywhere();
      // Most aim at a part, near it or through it.
      const std::vector<Ref<Collider>> running = crowd.Running();
      // Never empty: the blocks are not touched by Change, so there is always something to pick.
      const Ref<Collider>& aim = running[crowd.Pick(running.size())];
      // Aimed rays pass within 0.2 * 1.5 = 0.3 m of the node's position, so some graze the part or
      // miss it. `reach` may still end short of it.
      const Vec3 direction = query % 4 == 0
                                 ? crowd.AnyDirection()
                                 : aim->node().Position() + crowd.AnyDirection() * 0.2f - origin;
      const float reach = crowd.Between(1, 40);
      const LayerMask mask = crowd.OneIn(3) ? Layers(kOtherLayer) : kAllLayers;
      // Every fourth query is even, so the rays in a free direction all ignore triggers; the aimed
      // ones are of both kinds.
      const Triggers triggers = query % 2 ? Triggers::kHit : Triggers::kIgnore;

      // Worked out once and used for all three ray queries below.
      const Answer met = RayMeets(crowd, origin, direction, reach, mask, triggers);
      partsMet += std::ranges::count_if(
          met, [](const auto& each) { return each.first->node().Name() == "Bone"; });
      Answer all;
      for (const RayHit& hit : RaycastAll(origin, direction, reach, mask, triggers)) {
        all.emplace_back(hit.collider, hit.distance);
      }
      // Compares order as well as content, so RaycastAll must sort exactly as Order does.
      EXPECT_EQ(all, met) << where << ": all " << Describe(all) << " against " << Describe(met);
      const Answer nearest = AsAnswer(Raycast(origin, direction, reach, mask, triggers));
      EXPECT_EQ(nearest, Nearest(met)) << where << ": " << Describe(nearest);

      // The first that is taken, some being passed over.
      const auto skipped = static_cast<std::uint64_t>(query % 3);
      const auto isTaken = [skipped](const RayHit& hit) {
        return hit.collider->Id() % 3 != skipped;
      };
      Answer taken;
      for (const auto& each : met) {
        if (each.first->Id() % 3 != skipped) taken.push_back(each);
      }
      EXPECT_EQ(AsAnswer(RaycastFirst(origin, direction, reach, mask, triggers, isTaken)),
                Nearest(taken))
          << where;

      const float radius = crowd.Between(0.05f, 1);
      // Convex holds a pointer to the shape, which therefore has to be a local that outlives the
      // comparison.
      const btSphereShape sphere(radius);
      const Convex ball{&sphere, ToBullet(origin, Quat())};
      EXPECT_EQ(AsAnswer(SphereCast(origin, radius, direction, reach, mask, triggers)),
                SweepMeets(crowd, ball, direction, reach, mask, triggers))
          << where;
      const float length = crowd.Between(0.1f, 2);
      const Vec3 end = origin + crowd.AnyDirection() * length;
      // Bullet counts a capsule's height between the centres of its two end caps, which is just
      // the distance from `origin` to `end`.
      const btCapsuleShapeZ capsule(radius, Distance(origin, end));
      // The capsule lies along z about its middle, so it is turned from forward to the line and
      // set at the midpoint.
      const Convex pill{&capsule,
                        ToBullet((origin + end) / 2.0f, FromToRotation(kForward, end - origin))};
      EXPECT_EQ(AsAnswer(CapsuleCast(origin, end, radius, direction, reach, mask, triggers)),
                SweepMeets(crowd, pill, direction, reach, mask, triggers))
          << where;

      const float across = crowd.Between(0.5f, 6);
      const btSphereShape around(across);
      const List<Ref<Collider>> near = OverlapSphere(origin, across, mask, triggers);
      EXPECT_EQ(Ids(near), Overlapping(crowd, {&around, ToBullet(origin, Quat())}, mask, triggers))
          << where;
      const Vec3 size = crowd.InBox({0.5f, 0.5f, 0.5f}, {8, 3, 8});
      const Quat turn = crowd.AnyTurn(90);
      // Bullet takes half extents. The margin it gives a box by default is set to 0 so that the
      // box compared has sharp corners and its stated size.
      btBoxShape box(ToBullet(size) / 2);
      box.setMargin(0);
      const List<Ref<Collider>> within = OverlapBox(origin, size, turn, mask, triggers);
      EXPECT_EQ(Ids(within), Overlapping(crowd, {&box, ToBullet(origin, turn)}, mask, triggers))
          << where;
    }
  }
  EXPECT_GT(partsMet, 200);  // The rays do run through the figures.
}

/// Remembers who is inside its node's trigger.
class Doorman : public Component {
 public:
  // Holds ids and not references, so that an entry can still be told apart once its collider is
  // destroyed.
  void OnTriggerEnter(Ref<Collider> other) override { inside.insert(other->Id()); }
  void OnTriggerExit(Ref<Collider> other) override { inside.erase(other->Id()); }

  std::set<std::uint64_t> inside;
};

TEST(HitBoxes, ATriggerOnABodyIsEnteredAndLeftByEachPartThatItMeets) {
  Crowd crowd(5);
  // Starts at one edge of the crowd, 3 m thick and 24 m long in z. Forty moves of 0.6 m carry it
  // 24 m, to x = 12.
  const Ref<Node> gate = CreateNode("Gate", {-kCrowdWidth, 0.5f, 0});
  const Ref<Collider> trigger = gate->Add<BoxCollider>(Vec3(3, 3, 2 * kCrowdWidth));
  trigger->SetTrigger(true);
  gate->Add<RigidBody>()->SetKinematic(true);
  const Ref<Doorman> doorman = gate->Add<Doorman>();
  int met = 0;
  for (int round = 0; round < 40; ++round) {
    crowd.Change();
    // A trigger forgets, unheard, what is switched off inside it.
    std::set<std::uint64_t> running;
    for (const Ref<Collider>& collider : crowd.Running()) running.insert(collider->Id());
    // Must come after Change and before Steps: a part switched off is dropped here, and if it is
    // switched on again inside the gate it has to be entered anew.
    std::erase_if(doorman->inside, [&](std::uint64_t id) { return !running.contains(id); });
    gate->Move({0.6f, 0, 0});
    Steps();
    std::set<std::uint64_t> parts;
    for (const Ref<Collider>& collider : crowd.Running()) {
      // Leaves the colliders without a body, controller or trigger flag: the solid parts of the
      // figures and also the plain blocks.
      if (!dynamic_cast<CharacterController*>(collider.Get()) && !collider->Body() &&
          !collider->IsTrigger()) {
        parts.insert(collider->Id());
      }
    }
    // The doorman may also have heard of controllers or of the block with a body, which this
    // comparison leaves aside.
    std::set<std::uint64_t> inside;
    for (const std::uint64_t id : doorman->inside) {
      if (parts.contains(id)) inside.insert(id);
    }
    std::set<std::uint64_t> expected;
    // Placed after the step, so that it stands where the gate was when the step looked for
    // contacts.
    const PlacedShape shape(*trigger);
    for (const std::uint64_t id :
         Overlapping(crowd, shape.AsConvex(), kAllLayers, Triggers::kIgnore)) {
      if (parts.contains(id)) expected.insert(id);
    }
    EXPECT_EQ(inside, expected) << "round " << round;
    met += static_cast<int>(expected.size());
  }
  EXPECT_GT(met, 40);  // The gate has passed through the crowd.
}

}  // namespace
}  // namespace test
