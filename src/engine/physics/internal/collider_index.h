#pragma once

#include <map>
#include <tuple>

#include "engine/physics/contacts.h"
#include "engine/physics/internal/placed_shape.h"

struct btDbvt;
struct btDbvtNode;

namespace engine {

struct Figure;

/// What the physics knows of one collider, as of the index's last refresh.
struct ColliderProxy : std::enable_shared_from_this<ColliderProxy> {
  /// Each has a search tree of its own. A trigger that neither belongs to a body nor is a
  /// character's can only be set off by one that does or is; see `IsActor`.
  enum Group : unsigned { kScenery, kMovers, kSimulated, kTriggers, kActingTriggers, kGroupCount };

  Ref<Collider> collider;
  std::uint64_t id = 0;
  Ref<RigidBody> body;
  int layer = 0;
  bool isTrigger = false;
  bool isController = false;
  /// Within a character and no part of a body: one of its limbs, or what it wears or holds.
  bool isLimb = false;
  /// For a limb, the character's node: a figure whose parts share one leaf of the index.
  std::uint64_t figureId = 0;
  bool isSimulated = false;
  PlacedShape shape;

  bool isOn = false;
  bool isLingering = false;  ///< Switched off, but triggers still notice it in the next step.
  int switchOffs = 0;        ///< What was touching before one of these is forgotten.
  bool isQueued = false;
  bool needsRebuild = true;
  bool isListedAsChanged = false;
  bool wasRebuilt = false;                                ///< Since the last step.
  btTransform previousPose = btTransform::getIdentity();  ///< As the last step left it.
  Group group = kScenery;
  int filedLayer = 0;          ///< Whose tree holds the leaf.
  btDbvtNode* leaf = nullptr;  ///< Of its own; null while nothing can find it, or in a figure.
  Figure* figure = nullptr;    ///< Whose leaf it is filed under, if any.
  std::size_t figureSlot = 0;  ///< Its place among the figure's parts.

  bool IsFiled() const { return leaf || figure; }
  bool IsSolid() const { return IsFiled() && !isTrigger && !isLingering; }
  /// Belongs to a body or is a character's, and so can set a trigger off or be set off by one.
  bool IsActor() const { return body || isController; }
  /// Since the last step.
  bool HasChanged() const {
    return isListedAsChanged && (wasRebuilt || !(previousPose == shape.Pose()));
  }
  Touched AsTouched(const btVector3& point, const btVector3& normal) const;
};

using ProxyPtr = std::shared_ptr<ColliderProxy>;

/// The parts of one character in one tree: a leaf whose box holds all their boxes, so that a
/// figure on the move moves one leaf, and a search that meets it looks at each part in turn.
struct Figure {
  std::uint64_t id = 0;  ///< The character's node.
  ColliderProxy::Group group = ColliderProxy::kScenery;
  int layer = 0;
  std::vector<ColliderProxy*> parts;
  btDbvtNode* leaf = nullptr;
  bool isQueued = false;
};

/// Sets of `ColliderProxy::Group`.
inline constexpr unsigned kSimulatedGroup = 1 << ColliderProxy::kSimulated;
inline constexpr unsigned kActingTriggerGroup = 1 << ColliderProxy::kActingTriggers;
inline constexpr unsigned kTriggerGroup = 1 << ColliderProxy::kTriggers | kActingTriggerGroup;
inline constexpr unsigned kAllGroups = (1 << ColliderProxy::kGroupCount) - 1;
inline constexpr unsigned kSolidGroups = kAllGroups & ~kTriggerGroup;

/// Finds running colliders by place. Only what has moved or changed costs anything to keep up.
class ColliderIndex {
 public:
  static ColliderIndex& Instance();
  ColliderIndex();

  void Add(ColliderProxy& proxy);
  void Remove(ColliderProxy& proxy);
  /// Only triggers notice it from now on, and only in the next step unless it is added again.
  void RemoveAfterStep(ColliderProxy& proxy);
  void NoteMoved(ColliderProxy& proxy);
  /// Its shape, layer, body or role has changed.
  void NoteChanged(ColliderProxy& proxy);

  /// Catches up with the nodes. The searches below see the state of the last call.
  void Refresh();
  /// Whether any collider is filed in one of the groups.
  bool Holds(unsigned groups) const;
  /// Those whose bounds reach into the box, oldest first.
  std::vector<ColliderProxy*> Find(const Aabb& box, unsigned groups) const;
  /// Visits those on `layers` whose bounds, grown by `halfSize`, lie on the path, nearer ones
  /// mostly first. The visitor may shorten the path.
  void Trace(Segment& path, const btVector3& halfSize, unsigned groups, LayerMask layers,
             const std::function<void(ColliderProxy&)>& visit) const;

  /// All that may have changed since the last step; see `ColliderProxy::HasChanged`.
  const std::vector<ProxyPtr>& Changed() const { return changed_; }
  void ForgetChanges();
  /// At the start of each step.
  void RemoveLingering();

  bool LayersCollide(int a, int b) const { return !HasLayer(separatedLayers_.at(a), b); }
  /// Those that `layer` collides with.
  LayerMask CollidingLayers(int layer) const { return ~separatedLayers_.at(layer); }
  void SetLayersCollide(int a, int b, bool collide);
  /// Whether layers, ownership and ignored pairs let the two meet.
  bool CanMeet(const ColliderProxy& a, const ColliderProxy& b) const;

 private:
  struct Tree {
    std::shared_ptr<btDbvt> nodes;
    int insertions = 0;  ///< Since it was last balanced.
  };

  void Update(ColliderProxy& proxy);
  void Rebuild(ColliderProxy& proxy);
  void File(ColliderProxy& proxy, ColliderProxy::Group group);
  void Unfile(ColliderProxy& proxy);
  void Join(ColliderProxy& proxy);
  void Leave(ColliderProxy& proxy);
  /// Fits each queued figure's leaf around its parts as they now stand.
  void FitFigures();

  /// By group, then by layer: a search for some layers walks past no others.
  std::array<std::array<Tree, 32>, ColliderProxy::kGroupCount> trees_;
  std::vector<ProxyPtr> queued_;
  using FigureKey = std::tuple<std::uint64_t, ColliderProxy::Group, int>;
  std::map<FigureKey, std::unique_ptr<Figure>> figures_;
  std::vector<Figure*> queuedFigures_;
  std::vector<ProxyPtr> changed_;
  std::vector<ProxyPtr> lingering_;  ///< Switched off since the last step began.
  std::vector<ProxyPtr> lingered_;   ///< Switched off for that step.
  std::array<LayerMask, 32> separatedLayers_{};
};

/// The nearest body on or above the node, and with `mustRun` the nearest running one, short of a
/// node with a character controller.
Ref<RigidBody> BodyAbove(Ref<Node> node, bool mustRun);

/// The nearest hit among the colliders on `layers` that `accept` lets through. The direction has
/// unit length.
std::optional<RayHit> CastRay(Segment ray, unsigned groups, LayerMask layers,
                              const std::function<bool(const ColliderProxy&)>& accept);

}  // namespace engine
