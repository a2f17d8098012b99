/*
 * Implements the node's side of the scene tree: searches, messages and changes of state. Changes
 * that concern more than the node itself, such as tags, activity, parents and destruction, are
 * passed to the scene graph. Searches recurse over the children or climb through the parents, and
 * component searches use the answers remembered by each component type. Messages go to references
 * gathered beforehand, because a handler may change the tree.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/core/fault.h"
#include "engine/scene/scene_graph.h"

namespace engine {

void Node::SetTag(std::string tag) { SceneGraph::Instance().Retag(*this, std::move(tag)); }

void Node::SetLayer(int layer) {
  if (layer < 0 || layer > 31) throw Fault("a layer is one of 0 to 31");
  if (std::exchange(layer_, layer) != layer) SceneGraph::TellHierarchyChanged(*this, false);
}

void Node::SetTreeLayer(int layer) {
  // The walk goes on even where a node already has the layer, since its descendants may have
  // others.
  SetLayer(layer);
  for (Node* child : children_) child->SetTreeLayer(layer);
}

void Node::SetActive(bool active) {
  if (std::exchange(activeSelf_, active) == active) return;
  if (active) SkipInterpolation();
  SceneGraph::Instance().RefreshActivity(*this);
}

// Only the root's flag counts; one set further down is not looked at.
bool Node::IsTemplate() const { return parent_ ? parent_->IsTemplate() : templateRoot_; }

void Node::Destroy(float delay) {
  // Only a destruction without delay marks the node at once, and a later delayed request does not
  // clear the mark.
  doomed_ |= delay <= 0;
  SceneGraph::Instance().RequestDestruction(*this, delay);
}

Ref<Node> Node::Root() { return parent_ ? parent_->Root() : Ref<Node>(this); }

void Node::SetParent(Ref<Node> parent, bool keepWorldPose) {
  SceneGraph::Instance().Reparent(*this, parent.Get(), keepWorldPose);
}

bool Node::IsWithin(Ref<Node> ancestor) const {
  // A node counts as within itself.
  return ancestor == this || (parent_ && parent_->IsWithin(ancestor));
}

Ref<Node> Node::AddChild(std::string name, Vec3 localPosition, Quat localRotation) {
  Node& child = SceneGraph::Instance().CreateNode(std::move(name), this);
  child.layer_ = layer_;
  child.localPosition_ = localPosition;
  child.localRotation_ = localRotation;
  return child;
}

Ref<Node> Node::Find(std::string_view path) const {
  const auto slash = path.find('/');
  for (Node* child : children_) {
    // For "arm/hand" this compares "arm" and then searches that child for "hand". Should that
    // fail, the loop goes on, so a second child called "arm" gets its turn.
    if (child->name_ != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return child;
    if (const Ref<Node> found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

Ref<Node> Node::FindDescendant(std::string_view name) const {
  for (Node* child : children_) {
    if (child->name_ == name) return child;
    // Depth comes first: a match deep below the first child wins over the second child itself.
    if (const Ref<Node> found = child->FindDescendant(name)) return found;
  }
  return nullptr;
}

int Node::SiblingIndex() const {
  const List<Node*>& siblings = SceneGraph::Instance().SiblingsOf(*this);
  return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  List<Node*>& siblings = SceneGraph::Instance().SiblingsOf(*this);
  siblings.Remove(this);
  // The node is already out of the list, so the count is one lower: among three siblings, an index
  // of 9 becomes 2, the last place.
  siblings.insert(siblings.begin() + std::clamp(index, 0, siblings.Count()), this);
}

Component* Node::Attach(std::unique_ptr<Component> component, ComponentType& type) {
  return &SceneGraph::Instance().AddComponent(*this, std::move(component), type);
}

Component* Node::FindComponent(const ComponentQuery& query) const {
  for (Component* component : components_) {
    if (component->Type().Answers(query, *component)) return component;
  }
  return nullptr;
}

Component* Node::FindComponentBelow(const ComponentQuery& query) const {
  // The node's own components come before those of its children, and the first match ends the
  // search.
  if (Component* own = FindComponent(query)) return own;
  for (const Node* child : children_) {
    if (Component* found = child->FindComponentBelow(query)) return found;
  }
  return nullptr;
}

Component* Node::FindComponentAbove(const ComponentQuery& query) const {
  if (Component* own = FindComponent(query)) return own;
  return parent_ ? parent_->FindComponentAbove(query) : nullptr;
}

std::vector<Component*> Node::CollectComponents(const ComponentQuery& query, bool below) const {
  std::vector<Component*> found;
  AppendComponents(found, below);
  // Everything is gathered first and filtered once here, rather than at each level of the
  // recursion.
  std::erase_if(found, [&](Component* each) { return !each->Type().Answers(query, *each); });
  return found;
}

void Node::AppendComponents(std::vector<Component*>& all, bool below) const {
  all.insert(all.end(), components_.begin(), components_.end());
  if (!below) return;
  for (const Node* child : children_) child->AppendComponents(all, true);
}

void Node::Send(std::string_view name, const std::any& argument) {
  for (const Ref<Component>& receiver : GetAll<Component>()) {
    // An earlier receiver's handler may have destroyed this one, which leaves its reference empty.
    if (receiver) receiver->Receive(name, argument);
  }
}

bool Node::Answers(std::string_view name) const {
  return std::ranges::any_of(components_,
                             [name](const Component* each) { return each && each->Answers(name); });
}

void Node::SendUpwards(std::string_view name, const std::any& argument) {
  // Taken before sending, since a handler may move or destroy this node. The message still climbs
  // to the parent it had at the start, if that one is left.
  const Ref<Node> parent = parent_;
  Send(name, argument);
  if (parent) parent->SendUpwards(name, argument);
}

void Node::Broadcast(std::string_view name, const std::any& argument) {
  // The receivers are collected before the first handler runs, so a component that a handler adds
  // does not hear this message.
  for (const Ref<Component>& receiver : GetAllInChildren<Component>()) {
    if (receiver) receiver->Receive(name, argument);
  }
}

}  // namespace engine
