/*
 * Keeps the proxies of colliders in trees of bounding boxes, one tree for each group and layer,
 * and answers box and ray queries from them. Moves and changes are queued, and Refresh applies
 * them, so a caller that needs present poses refreshes before it asks. Parts carried by a
 * character without a running body share a leaf, called a figure, so that its motion costs one
 * tree update instead of one for each part. Changed proxies stay listed until ForgetChanges, and a
 * proxy that lingers is removed later.
 */
#include "engine/physics/internal/collider_index.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/core/immortal.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/scene_loader.h"

namespace engine {
namespace {

/// Metres that a moving collider may stray before its tree has to change.
constexpr double kLeeway = 0.25;
constexpr int kInsertionsWorthBalancing = 64;
/// How far ahead of the refresh the queued proxies are asked for.
constexpr std::size_t kProxiesAhead = 8;
constexpr std::size_t kCacheLine = 64;
/// Below this many leaves Bullet balances by trying every pair, which is slow for large groups.
constexpr int kExhaustiveGroupSize = 4;

/// A figure's leaf is told from a collider's by the lowest bit of what it holds.
constexpr std::uintptr_t kFigureTag = 1;

Aabb BoundsOf(const btDbvtNode& node) { return {node.volume.Mins(), node.volume.Maxs()}; }
// Alignment leaves the lowest bit of both kinds of pointer at zero, which frees it for the tag.
void* LeafDataOf(Figure& figure) {
  return reinterpret_cast<void*>(reinterpret_cast<std::uintptr_t>(&figure) | kFigureTag);
}
/// Null for a collider's own leaf.
const Figure* FigureOf(const btDbvtNode& leaf) {
  const auto data = reinterpret_cast<std::uintptr_t>(leaf.data);
  return data & kFigureTag ? reinterpret_cast<const Figure*>(data & ~kFigureTag) : nullptr;
}
// Holds only where FigureOf gives null; the tag would spoil the pointer.
ColliderProxy& ProxyOf(const btDbvtNode& leaf) { return *static_cast<ColliderProxy*>(leaf.data); }

// Leaves may be wider than what they hold, by the leeway or by the other parts of a figure, so
// each proxy's own bounds are tested again.
void Collect(const btDbvtNode& node, const Aabb& box, std::vector<ColliderProxy*>& found) {
  if (!box.Intersects(BoundsOf(node))) return;
  if (node.isinternal()) {
    for (const btDbvtNode* child : node.childs) Collect(*child, box, found);
  } else if (const Figure* figure = FigureOf(node)) {
    for (ColliderProxy* part : figure->parts) {
      if (box.Intersects(part->shape.WorldBounds())) found.push_back(part);
    }
  } else if (box.Intersects(ProxyOf(node).shape.WorldBounds())) {
    found.push_back(&ProxyOf(node));
  }
}

/// One path's walk down the trees.
class Tracer {
 public:
  Tracer(const Segment& path, const btVector3& halfSize,
         const std::function<void(ColliderProxy&)>& visit)
      : path_(path),
        visit_(visit),
        leading_(path.origin + halfSize + Splat(kSlack)),
        trailing_(path.origin - halfSize - Splat(kSlack)) {
    for (int axis = 0; axis < 3; ++axis) {
      // A large number in place of infinity, because zero times infinity is not a number.
      slowness_[axis] = path.direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / path.direction[axis];
    }
  }

  void Walk(const btDbvtNode& node) const {
    if (node.isleaf()) {
      const Figure* figure = FigureOf(node);
      // Passed on without testing the proxy's tighter bounds, so a visit does not yet mean a hit.
      if (!figure) return visit_(ProxyOf(node));
      for (ColliderProxy* part : figure->parts) {
        const Aabb& bounds = part->shape.WorldBounds();
        if (Entry(bounds.min, bounds.max) <= path_.to) visit_(*part);
      }
      return;
    }
    // The nearer child goes first, so that a hit in it can shorten the path and spare the other.
    const double entries[] = {Entry(*node.childs[0]), Entry(*node.childs[1])};
    const int nearer = entries[1] < entries[0];
    for (const int child : {nearer, 1 - nearer}) {
      // The end of the path is read again here, after the first child may have shortened it. A
      // miss enters at infinity, which is beyond any finite path.
      if (entries[child] <= path_.to) Walk(*node.childs[child]);
    }
  }

 private:
  static constexpr double kSlack = 1e-4;

  double Entry(const btDbvtNode& node) const {
    return Entry(node.volume.Mins(), node.volume.Maxs());
  }
  /// Infinite for a miss.
  double Entry(const btVector3& mins, const btVector3& maxs) const {
    // Taking the leading corner from the mins and the trailing one from the maxs grows the box by
    // the half size, so a moving box is traced like a point. From x 0 at speed 1 with half size
    // 0.5, a box from 2 to 3 is entered at 1.5 and left at 3.5, slack aside.
    const btVector3 low = (mins - leading_) * slowness_;
    const btVector3 high = (maxs - trailing_) * slowness_;
    double entry = path_.from;
    double exit = path_.to;
    for (int axis = 0; axis < 3; ++axis) {
      // Taking the smaller and the larger of the two serves motion in either direction.
      entry = std::max(entry, std::min(low[axis], high[axis]));
      exit = std::min(exit, std::max(low[axis], high[axis]));
    }
    return entry <= exit ? entry : kInfinity;
  }

  // A reference to the caller's segment, so that a visit that shortens it prunes the rest of the
  // walk.
  const Segment& path_;
  const std::function<void(ColliderProxy&)>& visit_;
  btVector3 leading_;
  btVector3 trailing_;
  btVector3 slowness_ = Splat(0);
};

/// The node of the character that holds it, if any.
Node* CharacterAbove(Ref<Node> node) {
  for (; node; node = node->Parent()) {
    if (node->Get<CharacterController>()) return node.Get();
  }
  return nullptr;
}

ColliderProxy::Group GroupOf(const ColliderProxy& proxy, bool hasMoved) {
  // Triggers are sorted out first, so one on a simulated body is still filed among the triggers.
  if (proxy.isTrigger)
    return proxy.IsActor() ? ColliderProxy::kActingTriggers : ColliderProxy::kTriggers;
  if (proxy.isSimulated) return ColliderProxy::kSimulated;
  // A collider without a body starts as scenery and becomes a mover at its first update that is
  // not a rebuild; a later rebuild makes it scenery again.
  const bool moves = hasMoved || proxy.body || proxy.isController;
  return moves ? ColliderProxy::kMovers : ColliderProxy::kScenery;
}

}  // namespace

Ref<RigidBody> BodyAbove(Ref<Node> node, bool mustRun) {
  for (; node; node = node->Parent()) {
    // The body is looked for before the controller, so one on the character's own node is still
    // found. With mustRun, a body that is not running is passed over and the search goes on
    // upwards.
    const Ref<RigidBody> body = node->Get<RigidBody>();
    if (body && (!mustRun || body->IsRunning())) return body;
    // A character is a thing of its own: what it wears and holds is no part of what it rides in.
    if (node->Get<CharacterController>()) return nullptr;
  }
  return nullptr;
}

Touched ColliderProxy::AsTouched(const btVector3& point, const btVector3& normal) const {
  Node& node = collider->node();
  return {collider, node, body, body ? body->node() : node, FromBullet(point), FromBullet(normal)};
}

ColliderIndex& ColliderIndex::Instance() { return Immortal<ColliderIndex>(); }

ColliderIndex::ColliderIndex() {
  for (auto& layers : trees_) {
    for (Tree& tree : layers) tree.nodes = std::make_shared<btDbvt>();
  }
  // Layer separations last no longer than the scene. The index is not destroyed, so the captured
  // pointer stays good.
  SceneUnloaded().Add([this] { separatedLayers_ = {}; });
}

void ColliderIndex::Add(ColliderProxy& proxy) {
  proxy.isOn = true;
  // Switching on again cancels a removal that was put off.
  proxy.isLingering = false;
  NoteChanged(proxy);
}

void ColliderIndex::Remove(ColliderProxy& proxy) {
  proxy.isOn = false;
  proxy.isLingering = false;
  ++proxy.switchOffs;
  // The body's mass has to be worked out again without this collider.
  if (proxy.body) proxy.body->massIsStale_ = true;
  // The proxy may still be queued; Refresh skips it while it is off.
  Unfile(proxy);
}

void ColliderIndex::RemoveAfterStep(ColliderProxy& proxy) {
  proxy.isLingering = true;
  // Sharing ownership keeps the proxy alive until its removal, even if its collider goes first.
  const ProxyPtr shared = proxy.shared_from_this();
  if (std::ranges::count(lingering_, shared) == 0) lingering_.push_back(shared);
}

void ColliderIndex::NoteMoved(ColliderProxy& proxy) {
  // The test of isOn must come first: marking a proxy as queued without queuing it would shut out
  // every later note.
  if (!proxy.isOn || std::exchange(proxy.isQueued, true)) return;
  queued_.push_back(proxy.shared_from_this());
}

void ColliderIndex::NoteChanged(ColliderProxy& proxy) {
  proxy.needsRebuild = true;
  NoteMoved(proxy);
}

void ColliderIndex::Refresh() {
  for (const std::vector<ProxyPtr>* list : {&lingering_, &lingered_}) {
    for (const ProxyPtr& proxy : *list) {
      // A lingering proxy whose collider is gone or whose node is inactive does not wait for
      // RemoveLingering.
      const bool isGone = !proxy->collider || !proxy->collider->node().IsActive();
      if (proxy->isLingering && isGone) Remove(*proxy);
    }
  }
  if (queued_.empty()) return;
  const std::size_t count = queued_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Each proxy and its leaf lie apart in memory: they are asked for a few turns ahead.
    if (i + kProxiesAhead < count) {
      const auto* ahead = reinterpret_cast<const char*>(queued_[i + kProxiesAhead].get());
      for (std::size_t line = 0; line < sizeof(ColliderProxy); line += kCacheLine) {
        __builtin_prefetch(ahead + line);
      }
    }
    if (i + kProxiesAhead / 2 < count) {
      if (const btDbvtNode* leaf = queued_[i + kProxiesAhead / 2]->leaf) __builtin_prefetch(leaf);
    }
    ColliderProxy& proxy = *queued_[i];
    // Cleared for proxies that are off as well, so that they can be queued again once they are on.
    proxy.isQueued = false;
    if (proxy.isOn) Update(proxy);
  }
  queued_.clear();
  // Comes after all the updates, so each figure is fitted once around the new bounds of its parts.
  FitFigures();
  for (auto& layers : trees_) {
    for (Tree& tree : layers) {
      // Balancing waits for 64 insertions or half the leaves, whichever is more: 64 for a tree of
      // 100 leaves, 500 for one of 1000.
      if (tree.insertions < std::max(kInsertionsWorthBalancing, tree.nodes->m_leaves / 2)) continue;
      tree.nodes->optimizeTopDown(kExhaustiveGroupSize);
      tree.insertions = 0;
    }
  }
}

void ColliderIndex::Update(ColliderProxy& proxy) {
  // The pose is taken before the shape moves, and only at the first update since ForgetChanges, so
  // several refreshes keep the earliest one.
  if (!std::exchange(proxy.isListedAsChanged, true)) {
    proxy.previousPose = proxy.shape.Pose();
    changed_.push_back(proxy.shared_from_this());
  }
  const bool isRebuilt = std::exchange(proxy.needsRebuild, false);
  if (isRebuilt) Rebuild(proxy);
  // A shape just rebuilt is already in place, so Follow runs only for the others. When it returns
  // true, the proxy counts as rebuilt too.
  if (isRebuilt || proxy.shape.Follow(proxy.collider->Shape(), proxy.collider->node())) {
    proxy.wasRebuilt = true;
    if (proxy.body) proxy.body->massIsStale_ = true;
  }
  if (proxy.shape.IsEmpty()) {
    Unfile(proxy);
  } else {
    File(proxy, GroupOf(proxy, !isRebuilt));
  }
}

void ColliderIndex::Rebuild(ColliderProxy& proxy) {
  const Collider& collider = *proxy.collider;
  // This is the old body, which may be about to lose the collider; Update marks the new one.
  if (proxy.body) proxy.body->massIsStale_ = true;
  proxy.body = BodyAbove(collider.node(), true);
  const Node* character =
      proxy.body || proxy.isController ? nullptr : CharacterAbove(collider.node());
  proxy.isLimb = character != nullptr;
  proxy.figureId = character ? character->Id() : 0;
  proxy.layer = collider.node().Layer();
  proxy.isTrigger = collider.IsTrigger();
  // A height field is not simulated even on a simulated body.
  proxy.isSimulated =
      proxy.body && proxy.body->Simulated() && !proxy.isController && !collider.Shape().field;
  proxy.shape.Rebuild(collider.Shape(), collider.node(), proxy.isSimulated);
}

void ColliderIndex::File(ColliderProxy& proxy, ColliderProxy::Group group) {
  const bool hasMovedFigure = proxy.figure && proxy.figure->id != proxy.figureId;
  const bool wasInFigure = proxy.figure != nullptr;
  // Unfile finds the tree by the old group and layer, so it must run before they are overwritten
  // below.
  if (group != proxy.group || proxy.layer != proxy.filedLayer || hasMovedFigure ||
      wasInFigure != (proxy.figureId != 0)) {
    Unfile(proxy);
  }
  proxy.group = group;
  proxy.filedLayer = proxy.layer;
  if (proxy.figureId != 0) {
    if (!proxy.figure) Join(proxy);
    // A part has no leaf of its own; FitFigures moves the one that it shares.
    if (!std::exchange(proxy.figure->isQueued, true)) queuedFigures_.push_back(proxy.figure);
    return;
  }
  Tree& tree = trees_[group][proxy.layer];
  const Aabb& bounds = proxy.shape.WorldBounds();
  btDbvtVolume volume = btDbvtVolume::FromMM(bounds.min, bounds.max);
  if (proxy.leaf) {
    // Bullet leaves the tree alone while the new bounds fit within the leaf, and otherwise widens
    // them by the leeway, so small moves cost little.
    tree.nodes->update(proxy.leaf, volume, kLeeway);
  } else {
    proxy.leaf = tree.nodes->insert(volume, &proxy);
    ++tree.insertions;
  }
}

void ColliderIndex::Unfile(ColliderProxy& proxy) {
  if (proxy.leaf) {
    trees_[proxy.group][proxy.filedLayer].nodes->remove(std::exchange(proxy.leaf, nullptr));
  }
  if (proxy.figure) Leave(proxy);
}

void ColliderIndex::Join(ColliderProxy& proxy) {
  // Parts in different groups or layers belong to different trees, so one character may have
  // several figures.
  std::unique_ptr<Figure>& figure = figures_[{proxy.figureId, proxy.group, proxy.filedLayer}];
  if (!figure) {
    figure = std::make_unique<Figure>();
    figure->id = proxy.figureId;
    figure->group = proxy.group;
    figure->layer = proxy.filedLayer;
  }
  // The map owns the figure through a pointer, so its address holds as the map grows.
  proxy.figure = figure.get();
  proxy.figureSlot = figure->parts.size();
  figure->parts.push_back(&proxy);
}

void ColliderIndex::Leave(ColliderProxy& proxy) {
  Figure& figure = *std::exchange(proxy.figure, nullptr);
  ColliderProxy* last = figure.parts.back();
  // The last part fills the gap, so no other slot shifts: taking A from A, B, C leaves C, B. It
  // also works when the part is itself the last.
  figure.parts[proxy.figureSlot] = last;
  last->figureSlot = proxy.figureSlot;
  figure.parts.pop_back();
  // The leaf still holds the parts that are left; it shrinks around them when they next move.
  if (!figure.parts.empty()) return;
  // The tree and the queue hold plain pointers to the figure, so both must let go before the erase
  // destroys it.
  if (figure.leaf) trees_[figure.group][figure.layer].nodes->remove(figure.leaf);
  if (figure.isQueued) std::erase(queuedFigures_, &figure);
  figures_.erase({figure.id, figure.group, figure.layer});
}

void ColliderIndex::FitFigures() {
  for (Figure* figure : queuedFigures_) {
    figure->isQueued = false;
    // Built afresh from the parts, so the box also shrinks. A figure without parts does not get
    // here, as Leave erases it.
    Aabb bounds;
    for (const ColliderProxy* part : figure->parts) {
      bounds.Add(part->shape.WorldBounds().min);
      bounds.Add(part->shape.WorldBounds().max);
    }
    Tree& tree = trees_[figure->group][figure->layer];
    btDbvtVolume volume = btDbvtVolume::FromMM(bounds.min, bounds.max);
    if (figure->leaf) {
      tree.nodes->update(figure->leaf, volume, kLeeway);
    } else {
      figure->leaf = tree.nodes->insert(volume, LeafDataOf(*figure));
      ++tree.insertions;
    }
  }
  queuedFigures_.clear();
}

bool ColliderIndex::Holds(unsigned groups) const {
  for (unsigned group = 0; group < trees_.size(); ++group) {
    // Bit n of the mask stands for group n.
    if ((groups >> group & 1) == 0) continue;
    for (const Tree& tree : trees_[group]) {
      if (tree.nodes->m_root) return true;
    }
  }
  return false;
}

std::vector<ColliderProxy*> ColliderIndex::Find(const Aabb& box, unsigned groups) const {
  std::vector<ColliderProxy*> found;
  for (unsigned group = 0; group < trees_.size(); ++group) {
    if ((groups >> group & 1) == 0) continue;
    for (const Tree& tree : trees_[group]) {
      if (tree.nodes->m_root) Collect(*tree.nodes->m_root, box, found);
    }
  }
  // Sorting by id makes the order independent of how the trees happen to be built; CapsuleWalk
  // settles ties by it.
  std::ranges::sort(found, {}, &ColliderProxy::id);
  return found;
}

// Proxies come roughly nearest first within one tree, but the trees follow one another, so visit
// must not take its first call for the nearest.
void ColliderIndex::Trace(Segment& path, const btVector3& halfSize, unsigned groups,
                          LayerMask layers,
                          const std::function<void(ColliderProxy&)>& visit) const {
  const Tracer tracer(path, halfSize, visit);
  for (unsigned group = 0; group < trees_.size(); ++group) {
    if ((groups >> group & 1) == 0) continue;
    for (int layer = 0; layer < 32; ++layer) {
      const btDbvtNode* root = trees_[group][layer].nodes->m_root;
      if (root && HasLayer(layers, layer)) tracer.Walk(*root);
    }
  }
}

void ColliderIndex::ForgetChanges() {
  // Once unlisted, a proxy records a new previous pose at its next update.
  for (const ProxyPtr& proxy : changed_) proxy->isListedAsChanged = proxy->wasRebuilt = false;
  changed_.clear();
}

void ColliderIndex::RemoveLingering() {
  for (const ProxyPtr& proxy : lingered_) {
    // A proxy outlasts the first call after it was put off and goes in the second. One put off
    // again in between gets another round, and one switched on again is no longer lingering.
    if (proxy->isLingering && std::ranges::count(lingering_, proxy) == 0) Remove(*proxy);
  }
  lingered_ = std::exchange(lingering_, {});
}

void ColliderIndex::SetLayersCollide(int a, int b, bool collide) {
  if (std::min(a, b) < 0 || std::max(a, b) > 31) throw Fault("a layer is one of 0 to 31");
  // Both directions are written, so the answer does not depend on the order of the two layers.
  for (const auto& [row, column] : {std::pair(a, b), std::pair(b, a)}) {
    separatedLayers_[row] &= ~Layers(column);
    if (!collide) separatedLayers_[row] |= Layers(column);
  }
}

bool ColliderIndex::CanMeet(const ColliderProxy& a, const ColliderProxy& b) const {
  // Two colliders without a body would compare equal, so the body must exist before it counts as
  // shared.
  if (&a == &b || !LayersCollide(a.layer, b.layer) || (a.body && a.body == b.body)) return false;
  return !a.collider->Ignores(*b.collider);
}

std::optional<RayHit> CastRay(Segment ray, unsigned groups, LayerMask layers,
                              const std::function<bool(const ColliderProxy&)>& accept) {
  const ColliderProxy* nearest = nullptr;
  btVector3 normal = Splat(0);
  ColliderIndex::Instance().Trace(ray, Splat(0), groups, layers, [&](const ColliderProxy& proxy) {
    if (proxy.isLingering || !accept(proxy)) return;
    const auto crossing = proxy.shape.Raycast(ray);
    // With two surfaces at the same distance the lower id wins, whatever order the trees give them
    // in.
    if (!crossing || (nearest && crossing->t == ray.to && nearest->id < proxy.id)) return;
    nearest = &proxy;
    normal = crossing->normal;
    // Trace works on this same segment, so each hit also cuts short the rest of the search.
    ray.to = crossing->t;
  });
  if (!nearest) return std::nullopt;
  // The distance is in lengths of the direction, so it is in metres only if that has unit length.
  return RayHit{nearest->AsTouched(ray.At(ray.to), normal), static_cast<float>(ray.to)};
}

}  // namespace engine
