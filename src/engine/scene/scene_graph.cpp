/*
 * Keeps the node trees of the scene and of the templates, and takes their nodes and components
 * from creation through activation to destruction. `Link` and `Unlink` maintain the sibling lists
 * that the other methods walk. A change of activity is first spread over the tree and only then
 * passed to the components, ordered by id, with `Awaken` doing the waking side. Destruction can be
 * queued by time; `DestroyTrees` ends all components of a tree before it releases the first of
 * them. The object store owns the objects, so the pointers in the lists and maps here own nothing
 * and must be removed when an object is released.
 */
#include "engine/scene/scene_graph.h"

#include <algorithm>

#include "engine/core/immortal.h"
#include "engine/scene/object_store.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/tagged_changes.h"

namespace engine {
namespace {

constexpr std::string_view kNoTag = "Untagged";
// Rises whenever a tag is set or a tagged node changes its activity, the two things a search by
// tag depends on. A caller can compare two readings to learn whether an earlier result may be out
// of date.
std::uint64_t taggedChanges = 0;

/// Raises a flag until the scope ends, however it ends.
class RaisedFlag {
 public:
  // Keeping the former value lets the flag nest: an inner scope that ends leaves it raised for the
  // outer one.
  explicit RaisedFlag(bool& flag) : flag_(flag), before_(std::exchange(flag, true)) {}
  ~RaisedFlag() { flag_ = before_; }

 private:
  bool& flag_;
  bool before_;
};

// Components are collected in tree order; sorting by id makes the order of their hooks independent
// of where they hang in the tree.
void SortByAuthoredOrder(std::vector<Component*>& components) {
  std::ranges::sort(components, {}, &Object::Id);
}

/// The local scale that gives `world` under a parent; an axis the parent flattens keeps `local`.
Vec3 ScaleUnder(const Node* parent, Vec3 world, Vec3 local) {
  const Vec3 above = parent ? parent->WorldScale() : kOne;
  for (int axis = 0; axis < 3; ++axis) {
    // A world scale of 6 under a parent scaled by 2 gives 3. A world scale of 0 also keeps
    // `local`, so a node that leaves a flattened parent gets its own scale back instead of staying
    // flat.
    if (above[axis] != 0 && world[axis] != 0) local[axis] = world[axis] / above[axis];
  }
  return local;
}

}  // namespace

std::uint64_t TaggedNodesChanges() { return taggedChanges; }

SceneGraph& SceneGraph::Instance() { return Immortal<SceneGraph>(); }

Node& SceneGraph::CreateNode(std::string name, Node* parent) {
  Node& node = ObjectStore::Instance().Adopt(std::make_unique<Node>());
  node.name_ = std::move(name);
  Link(node, parent, buildingOutsideScene_);
  // Without a parent, a node is active in the scene and inactive as a template. As children take
  // over the parent's state, this is what keeps whole templates from running.
  node.active_ = parent ? parent->active_ : !node.templateRoot_;
  node.SkipInterpolation();
  return node;
}

Node& SceneGraph::CreateTemplateRoot(std::string name) {
  const RaisedFlag outside(buildingOutsideScene_);
  return CreateNode(std::move(name), nullptr);
}

Component& SceneGraph::AddComponent(Node& node, std::unique_ptr<Component> component,
                                    ComponentType& type) {
  Component& added = ObjectStore::Instance().Adopt(std::move(component));
  Register(node, added, type);
  // On an inactive node the component stays uncreated until `RefreshActivity` finds the node
  // active.
  if (node.active_) Awaken({&added});
  return added;
}

Node& SceneGraph::Copy(const Node& source, Node* parent) {
  if (parent && parent->IsWithin(const_cast<Node*>(&source))) {
    Node& copy = Copy(source, nullptr);  // The walk below must not meet its own result.
    Unlink(copy);
    Link(copy, parent, false);
    return copy;
  }
  std::vector<Component*> components;
  source.AppendComponents(components, true);
  SortByAuthoredOrder(components);
  // Checked before anything is made, so that a refusal leaves nothing to undo.
  for (const Component* component : components) {
    if (!component->type_->copier) throw Fault(component->type_->name + " cannot be copied");
  }

  ObjectStore& store = ObjectStore::Instance();
  std::map<const Node*, Node*> copies;
  try {
    CopyNodes(source, parent, copies);
    // Every node and component is planned before the first copier runs, so that a component can
    // refer to one that is copied after it.
    for (const Component* component : components) store.PlanCopy(*component);
    for (const Component* component : components) {
      std::unique_ptr<Component> owned = component->type_->copier(*component);
      Component& copy = *owned;
      store.AdoptCopy(*component, std::move(owned));
      Register(*copies[component->node_], copy, *component->type_);
    }
  } catch (...) {
    // A copy constructor that throws leaves no half copy, and no reference that leads into one.
    store.EndCopying();
    // If the root's copy was never noted, there is no tree to take down.
    if (copies.contains(&source)) DestroyTrees({Ref<Node>(copies[&source])});
    throw;
  }
  store.EndCopying();
  Node& root = *copies[&source];
  root.SkipInterpolation();
  return root;
}

// Goes parent first and then through the children in order, so that each copy finds its parent
// ready and siblings keep their order. `copies` later tells `Copy` which node receives which
// component.
Node& SceneGraph::CopyNodes(const Node& source, Node* parent,
                            std::map<const Node*, Node*>& copies) {
  auto owned = std::make_unique<Node>();
  Node& copy = *owned;
  ObjectStore::Instance().PlanCopy(source);
  ObjectStore::Instance().AdoptCopy(source, std::move(owned));
  copies[&source] = &copy;
  copy.name_ = source.name_;
  copy.layer_ = source.layer_;
  // Only the node's own switch is copied. `active_` depends on the new parent, and is left to
  // `RefreshActivity`.
  copy.activeSelf_ = source.activeSelf_;
  copy.localPosition_ = source.localPosition_;
  copy.localRotation_ = source.localRotation_;
  copy.localScale_ = source.localScale_;
  Retag(copy, source.tag_);
  Link(copy, parent, buildingOutsideScene_);
  for (const Node* child : source.children_) CopyNodes(*child, &copy, copies);
  return copy;
}

// The index is keyed by the tag and then by id, so the old entry must go while `tag_` still holds
// the old value. Untagged nodes are not indexed; setting `kNoTag` therefore takes a node out, as
// `ReleaseTree` does.
void SceneGraph::Retag(Node& node, std::string tag) {
  ++taggedChanges;
  if (node.tag_ != kNoTag) nodesByTag_[node.tag_].erase(node.Id());
  node.tag_ = std::move(tag);
  if (node.tag_ != kNoTag) nodesByTag_[node.tag_][node.Id()] = &node;
}

void SceneGraph::Reparent(Node& node, Node* parent, bool keepWorldPose) {
  if (parent == node.parent_ || node.dying_ || (parent && parent->dying_)) return;
  if (parent && parent->IsWithin(node)) throw Fault(node.name_ + " cannot be its own ancestor");
  // The world pose and the root both follow from the parent chain, so they are read before
  // `Unlink` and `Link` change it.
  const Node::WorldPose world = node.World();
  const Ref<Node> oldRoot = node.Root();
  // A part taken from a kept-alive template stays kept alive. A kept-alive node of the scene loses
  // the mark when it moves, even if it later becomes a root again.
  node.keptAlive_ = oldRoot->keptAlive_ && oldRoot->templateRoot_;
  Unlink(node);
  Link(node, parent, oldRoot->templateRoot_);
  node.SkipInterpolation();
  node.MarkMoved();
  if (keepWorldPose) {
    node.SetPose(Vec3(world.matrix[3]), world.rotation);
    node.SetLocalScale(ScaleUnder(parent, world.scale, node.localScale_));
  }
  RefreshActivity(node);
  TellHierarchyChanged(node, true);
}

// Works out the node's state from its own switch and its parent, then updates the components of
// the nodes that really changed. On the way down, all routines are stopped before the first
// component is refreshed.
void SceneGraph::RefreshActivity(Node& node) {
  const bool active =
      node.activeSelf_ && (node.parent_ ? node.parent_->active_ : !node.templateRoot_);
  std::vector<Component*> changed;
  SpreadActivity(node, active, changed);
  if (active) return Awaken(std::move(changed));
  SortByAuthoredOrder(changed);
  for (Component* component : changed) component->StopRoutines();
  for (Component* component : changed) component->RefreshRunning();
}

void SceneGraph::SpreadActivity(Node& node, bool active, std::vector<Component*>& changed) {
  // An unchanged node ends the walk, since what is below it already agrees with it. Switching on a
  // parent thus passes by a child whose own switch is off, along with everything under that child.
  if (std::exchange(node.active_, active) == active) return;
  if (node.tag_ != kNoTag) ++taggedChanges;
  node.AppendComponents(changed, false);
  for (Node* child : node.children_) SpreadActivity(*child, active && child->activeSelf_, changed);
}

// Takes components through creation and enabling one at a time: the first is created and refreshed
// before the second is created. During `BuildWhole` they are only queued.
void SceneGraph::Awaken(std::vector<Component*> components) {
  if (buildingWhole_) {
    awaitingWholeBuild_.insert(awaitingWholeBuild_.end(), components.begin(), components.end());
    return;
  }
  SortByAuthoredOrder(components);
  for (Component* component : components) {
    Node& node = *component->node_;
    // A node that switches itself off while being created still has all its components created.
    if (component->life_ == Component::Life::kUncreated && (node.active_ || node.creationBegun_)) {
      node.creationBegun_ = true;
      component->Create();
    }
    component->RefreshRunning();
  }
}

void SceneGraph::TellHierarchyChanged(Node& node, bool below) {
  std::vector<Component*> components;
  node.AppendComponents(components, below);
  for (Component* component : components) {
    // Asked at each component's turn, because the hook of an earlier one may have stopped it.
    if (!component->running_) continue;
    component->Guard("OnHierarchyChanged", [component] { component->OnHierarchyChanged(); });
  }
}

void SceneGraph::BuildWhole(const std::function<void()>& build) {
  {
    const RaisedFlag whole(buildingWhole_);
    Guarded("building objects", build);
  }
  // An inner call returns here with the flag still raised, and leaves its components to the
  // outermost call.
  if (buildingWhole_) return;
  std::vector<Component*> built;
  // The queue holds references because the build may destroy what it added. Components on inactive
  // nodes are dropped here, and are woken when their node is switched on.
  for (const Ref<Component>& component : std::exchange(awaitingWholeBuild_, {})) {
    if (component && component->node_->active_) built.push_back(component.Get());
  }
  Awaken(std::move(built));
}

void SceneGraph::BuildOutsideScene(const std::function<void()>& build) {
  const RaisedFlag outside(buildingOutsideScene_);
  build();
}

// Destroys nothing yet, even without a delay; a negative delay counts as 0. Requests for the same
// time are carried out in the order they were made.
void SceneGraph::RequestDestruction(Ref<Object> object, float delay) {
  destructionRequests_.emplace(Time::ExactNow() + std::max(delay, 0.0f), object);
}

void SceneGraph::DestroyRequested() {
  while (!destructionRequests_.empty() &&
         IsDue(destructionRequests_.begin()->first, Time::ExactNow())) {
    // The request leaves the queue before any hook runs, since hooks may add requests. One added
    // without a delay is already due and is met by this same loop.
    const Ref<Object> object = destructionRequests_.extract(destructionRequests_.begin()).mapped();
    if (const auto node = object.As<Node>()) DestroyTrees({node});
    if (const auto component = object.As<Component>()) DestroyComponent(*component);
  }
  ObjectStore::Instance().FreeReleased();
}

void SceneGraph::ClearScene() {
  // What goes may leave new objects behind, such as a death effect.
  while (true) {
    // The roots are gathered first because `DestroyTrees` removes them from the very lists being
    // read.
    List<Ref<Node>> going;
    for (const List<Node*>* roots : {&sceneRoots_, &templateRoots_}) {
      for (Node* root : *roots) {
        if (!root->keptAlive_) going.emplace_back(root);
      }
    }
    if (going.empty()) break;
    DestroyTrees(going);
  }
  // Requests for objects that survive, such as kept-alive nodes, remain in force.
  std::erase_if(destructionRequests_, [](const auto& request) { return !request.second; });
  ObjectStore::Instance().FreeReleased();
}

void SceneGraph::ClearEverything() {
  for (const List<Node*>* roots : {&sceneRoots_, &templateRoots_}) {
    for (Node* root : *roots) root->keptAlive_ = false;
  }
  ClearScene();
}

void SceneGraph::DestroyTrees(const List<Ref<Node>>& roots) {
  // Everything is disabled, then everything is told, and only then does any reference die.
  // The hooks may add components to the trees, which then get their turn.
  while (true) {
    std::vector<Component*> components;
    for (const Ref<Node>& root : roots) {
      // Marked anew each round, to reach nodes that hooks have added since. `Reparent` refuses
      // marked nodes, so none can escape from the tree.
      MarkDying(*root);
      root->AppendComponents(components, true);
    }
    std::erase_if(components,
                  [](Component* each) { return each->life_ == Component::Life::kEnded; });
    if (components.empty()) break;
    SortByAuthoredOrder(components);
    for (Component* component : components) component->BeginEnding();
    for (Component* component : components) component->End();
  }
  // `Unlink` searches from the end, so taking the last root first finds each one quickly.
  for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
    Unlink(**root);
    ReleaseTree(**root);
  }
}

void SceneGraph::DestroyComponent(Component& component) {
  component.BeginEnding();
  component.End();
  Node& node = *component.node_;
  std::erase(node.components_, &component);
  node.hooks_ = 0;
  // Rebuilt from the remaining components, as several may share a hook. With hooks 01 and 11,
  // removing the second must leave 01; clearing its bits would leave 0.
  for (const Component* other : node.components_) node.hooks_ |= other->type_->hooks;
  Release(component);
}

void SceneGraph::MarkDying(Node& node) {
  node.dying_ = true;
  node.doomed_ = true;
  for (Node* child : node.children_) MarkDying(*child);
}

// Clears the tag index and the instance lists along with the objects, so that neither keeps a
// pointer to a released one. The links within the tree are left as they are, since the whole tree
// goes.
void SceneGraph::ReleaseTree(Node& node) {
  for (Node* child : node.children_) ReleaseTree(*child);
  for (Component* component : node.components_) Release(*component);
  Retag(node, std::string(kNoTag));
  ObjectStore::Instance().Release(node);
}

void SceneGraph::Release(Component& component) {
  component.type_->instances.erase(component.Id());
  ObjectStore::Instance().Release(component);
}

// The parent is asked first, because a child made while building outside the scene carries
// `templateRoot_` too.
List<Node*>& SceneGraph::SiblingsOf(const Node& node) {
  if (node.parent_) return node.parent_->children_;
  return node.templateRoot_ ? templateRoots_ : sceneRoots_;
}

// Results come in order of id, from the inner map. Asking for `kNoTag` finds nothing, as untagged
// nodes are not indexed.
List<Ref<Node>> SceneGraph::ActiveNodesTagged(std::string_view tag) const {
  List<Ref<Node>> found;
  const auto tagged = nodesByTag_.find(tag);
  if (tagged == nodesByTag_.end()) return found;
  for (const auto& [id, node] : tagged->second) {
    if (node->active_) found.emplace_back(node);
  }
  return found;
}

// `SiblingsOf` reads both fields, so they must be set before the node is added.
void SceneGraph::Link(Node& node, Node* parent, bool asTemplate) {
  node.parent_ = parent;
  node.templateRoot_ = asTemplate;
  SiblingsOf(node).push_back(&node);
}

// The node must be in its list, and its parent and `templateRoot_` must be unchanged since `Link`,
// or the wrong list is searched.
void SceneGraph::Unlink(Node& node) {
  List<Node*>& siblings = SiblingsOf(node);
  // Short-lived nodes are near the end.
  siblings.erase(std::find(siblings.rbegin(), siblings.rend(), &node).base() - 1);
}

// The component must have been adopted by the store beforehand, as its id is the key here.
void SceneGraph::Register(Node& node, Component& component, ComponentType& type) {
  component.node_ = &node;
  component.type_ = &type;
  type.instances[component.Id()] = &component;
  node.components_.push_back(&component);
  node.hooks_ |= type.hooks;
}

}  // namespace engine
