#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// The trees of the scene and of the templates, and the life of what is in them. Internal to the
/// scene library: everyone else goes through `Node` and `scene.h`.
class SceneGraph {
 public:
  static SceneGraph& Instance();

  Node& CreateNode(std::string name, Node* parent);
  Node& CreateTemplateRoot(std::string name);
  Component& AddComponent(Node& node, std::unique_ptr<Component> component, ComponentType& type);
  /// A copy of the tree in which nothing is created yet: place it, then call `RefreshActivity`.
  Node& Copy(const Node& source, Node* parent);

  void Retag(Node& node, std::string tag);
  void Reparent(Node& node, Node* parent, bool keepWorldPose);
  /// Brings the tree's components in line with its nodes' switches.
  void RefreshActivity(Node& node);
  static void TellHierarchyChanged(Node& node, bool below);

  void BuildWhole(const std::function<void()>& build);
  /// While `build` runs, new top-level nodes are templates.
  void BuildOutsideScene(const std::function<void()>& build);

  void RequestDestruction(Ref<Object> object, float delay);
  void DestroyRequested();
  /// Destroys all but the kept-alive nodes, and the templates that were not kept alive.
  void ClearScene();
  void ClearEverything();

  List<Node*>& SiblingsOf(const Node& node);
  const List<Node*>& Roots() const { return sceneRoots_; }
  List<Ref<Node>> ActiveNodesTagged(std::string_view tag) const;

 private:
  void Link(Node& node, Node* parent, bool asTemplate);
  void Unlink(Node& node);
  static void Register(Node& node, Component& component, ComponentType& type);
  static void SpreadActivity(Node& node, bool active, std::vector<Component*>& changed);
  Node& CopyNodes(const Node& source, Node* parent, std::map<const Node*, Node*>& copies);
  void Awaken(std::vector<Component*> components);
  void DestroyTrees(const List<Ref<Node>>& roots);
  void DestroyComponent(Component& component);
  static void MarkDying(Node& node);
  void ReleaseTree(Node& node);
  static void Release(Component& component);

  List<Node*> sceneRoots_;
  List<Node*> templateRoots_;
  std::map<std::string, std::map<std::uint64_t, Node*>, std::less<>> nodesByTag_;
  std::multimap<double, Ref<Object>> destructionRequests_;  ///< By scaled time.
  std::vector<Ref<Component>> awaitingWholeBuild_;
  bool buildingWhole_ = false;
  bool buildingOutsideScene_ = false;
};

}  // namespace engine
