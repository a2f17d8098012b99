#pragma once

#include <any>
#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/layer_mask.h"
#include "engine/core/list.h"
#include "engine/core/math.h"
#include "engine/scene/component_type.h"
#include "engine/scene/ref.h"

namespace engine {

template <class T>
ComponentType& TypeOf();

/// One object of a scene or a template: a name, a pose, children and components.
/// Make one with `CreateNode` or `AddChild`.
class Node final : public Object {
 public:
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  /// "Untagged" until it is set.
  const std::string& Tag() const { return tag_; }
  bool HasTag(std::string_view tag) const { return tag_ == tag; }
  void SetTag(std::string tag);
  int Layer() const { return layer_; }
  void SetLayer(int layer);
  /// Sets the layer of this node and of everything below it.
  void SetTreeLayer(int layer);

  /// The node's own switch.
  bool IsActiveSelf() const { return activeSelf_; }
  /// Switched on along with all its ancestors, and in the scene rather than in a template.
  bool IsActive() const { return active_; }
  /// Creates, enables or disables the components concerned before it returns.
  void SetActive(bool active);
  bool IsTemplate() const;

  /// Takes the node and everything below it away at the end of the frame in which `delay` scaled
  /// seconds have passed. Of several requests the earliest wins.
  void Destroy(float delay = 0);
  /// Whether the node goes at the end of this frame by a request of its own, or is going now.
  bool IsDoomed() const { return doomed_; }
  /// Lets a top-level node, with its children, outlive scene loads.
  void KeepAlive() { keptAlive_ = true; }
  bool IsKeptAlive() const { return keptAlive_; }

  Ref<Node> Parent() const { return parent_; }
  /// The topmost ancestor, or the node itself.
  Ref<Node> Root();
  /// None makes it a top-level node. Without `keepWorldPose` it keeps its local pose instead.
  void SetParent(Ref<Node> parent, bool keepWorldPose = true);
  /// True also for the node itself.
  bool IsWithin(Ref<Node> ancestor) const;
  /// A new child on this node's layer.
  Ref<Node> AddChild(std::string name, Vec3 localPosition = kZero, Quat localRotation = Quat());
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Ref<Node> Child(int index) const { return children_[index]; }
  /// A copy, so that a loop over it may change the tree.
  List<Ref<Node>> Children() const { return {children_.begin(), children_.end()}; }
  /// The children themselves, for walks that change nothing.
  const std::vector<Node*>& ChildrenView() const { return children_; }
  /// A direct child by name, or a deeper one by a path such as "Arm/Hand". Sees inactive nodes.
  Ref<Node> Find(std::string_view path) const;
  /// The first node of that name anywhere below, depth first. Sees inactive nodes.
  Ref<Node> FindDescendant(std::string_view name) const;
  int SiblingIndex() const;
  /// An index past the end makes it the last.
  void SetSiblingIndex(int index);

  Vec3 LocalPosition() const { return localPosition_; }
  Quat LocalRotation() const { return localRotation_; }
  Vec3 LocalEulerAngles() const { return ToEuler(localRotation_); }
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalEulerAngles(Vec3 angles) { SetLocalRotation(Euler(angles)); }
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

  Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
  Quat Rotation() const { return World().rotation; }
  Vec3 EulerAngles() const { return ToEuler(Rotation()); }
  /// The product of the local scales; exact unless a stretched ancestor has a turned child.
  Vec3 WorldScale() const { return World().scale; }
  const Mat4& WorldMatrix() const { return World().matrix; }
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEulerAngles(Vec3 angles) { SetRotation(Euler(angles)); }
  void SetPose(Vec3 position, Quat rotation);
  void SetForward(Vec3 direction) { SetRotation(LookRotation(direction)); }
  /// Does nothing when the point is the node's own position.
  void LookAt(Vec3 point, Vec3 up = kUp);

  /// Moves along the world's axes.
  void Move(Vec3 offset) { SetPosition(Position() + offset); }
  /// Moves along the node's own axes.
  void Translate(Vec3 offset) { Move(Rotation() * offset); }
  /// Turns about the node's own axes.
  void Rotate(Vec3 angles) { SetLocalRotation(localRotation_ * Euler(angles)); }
  /// Draws what this physics step does to the node as a jump rather than as a motion.
  void SkipInterpolation();
  /// Asks the memory for the node's own pose and the flags that a move reads, ahead of a walk that
  /// moves many nodes and would otherwise wait for each node in turn.
  void PrefetchPose() const {
    __builtin_prefetch(&hooks_);
    __builtin_prefetch(&worldIsStale_);
    __builtin_prefetch(&localPosition_);
  }

  Vec3 TransformPoint(Vec3 local) const { return Vec3(WorldMatrix() * Vec4(local, 1)); }
  /// An axis of scale 0 gives 0.
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
  Vec3 InverseTransformDirection(Vec3 world) const { return Inverse(Rotation()) * world; }

  /// On an active node the component is created and enabled before this returns, unless the call
  /// is inside a scene's builder or `BuildWhole`.
  template <class T, class... Args>
  Ref<T> Add(Args&&... args) {
    return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...), TypeOf<T>()));
  }
  /// The first component that is a `T` or derives from it; none when there is none.
  template <class T>
  Ref<T> Get() const {
    return static_cast<T*>(FindComponent(QueryFor<T>()));
  }
  template <class T>
  Ref<T> GetOrAdd() {
    const Ref<T> found = Get<T>();
    return found ? found : Add<T>();
  }
  /// Looks at this node, then depth first below it. Sees inactive nodes.
  template <class T>
  Ref<T> GetInChildren() const {
    return static_cast<T*>(FindComponentBelow(QueryFor<T>()));
  }
  /// Looks at this node, then at its ancestors.
  template <class T>
  Ref<T> GetInParents() const {
    return static_cast<T*>(FindComponentAbove(QueryFor<T>()));
  }
  template <class T>
  List<Ref<T>> GetAll() const {
    return CastAll<T>(CollectComponents(QueryFor<T>(), false));
  }
  template <class T>
  List<Ref<T>> GetAllInChildren() const {
    return CastAll<T>(CollectComponents(QueryFor<T>(), true));
  }
  /// The components themselves, for walks that change nothing.
  const std::vector<Component*>& ComponentsView() const { return components_; }
  /// Whether any component here overrides the hook.
  bool Wants(Hook hook) const { return (hooks_ & HookBit(hook)) != 0; }

  /// Calls every component here that lists `name`, enabled or not. No receiver is no error.
  /// Pass nodes as `Ref<Node>` and text as `std::string`: the type must be the receiver's.
  void Send(std::string_view name, const std::any& argument = {});
  /// Whether any component here lists the message, enabled or not.
  bool Answers(std::string_view name) const;
  /// Sends to this node, then to each ancestor.
  void SendUpwards(std::string_view name, const std::any& argument = {});
  /// Sends to this node, then to everything below it.
  void Broadcast(std::string_view name, const std::any& argument = {});

  template <class T>
  static List<Ref<T>> CastAll(const std::vector<Component*>& components) {
    List<Ref<T>> result;
    result.reserve(components.size());
    for (Component* component : components) result.emplace_back(static_cast<T*>(component));
    return result;
  }

 private:
  friend class Component;
  friend class SceneGraph;
  friend class StepInterpolation;

  struct WorldPose {
    Mat4 matrix;
    Quat rotation;
    Vec3 scale;
  };

  const WorldPose& World() const {
    if (worldIsStale_) RefreshWorld();
    return world_;
  }
  void RefreshWorld() const;
  void MarkMoved();
  Component* Attach(std::unique_ptr<Component> component, ComponentType& type);
  Component* FindComponent(const ComponentQuery& query) const;
  Component* FindComponentBelow(const ComponentQuery& query) const;
  Component* FindComponentAbove(const ComponentQuery& query) const;
  std::vector<Component*> CollectComponents(const ComponentQuery& query, bool below) const;
  void AppendComponents(std::vector<Component*>& all, bool below) const;

  Node* parent_ = nullptr;
  List<Node*> children_;
  std::vector<Component*> components_;
  HookSet hooks_ = 0;
  int layer_ = kDefaultLayer;
  bool activeSelf_ = true;
  bool active_ = false;
  bool templateRoot_ = false;  ///< Meaningful on a top-level node only, like `keptAlive_`.
  bool keptAlive_ = false;
  bool creationBegun_ = false;
  bool doomed_ = false;
  bool dying_ = false;
  mutable bool worldIsStale_ = true;  ///< When set, it is set on all descendants too.
  std::uint8_t interpolation_ = 0;    ///< `StepInterpolation`'s flags.
  Vec3 localPosition_;
  Quat localRotation_;
  Vec3 localScale_ = kOne;
  mutable WorldPose world_;
  std::string name_;
  std::string tag_ = "Untagged";
};

}  // namespace engine
