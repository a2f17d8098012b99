/*
 * Creates, copies and looks up nodes through the one `SceneGraph`, and keeps a table of named
 * templates. A template's builder runs on the first load, and later loads share the tree it made.
 * The searches by path, tag and class return active nodes only.
 */
#include "engine/scene/scene.h"

#include <algorithm>
#include <map>

#include "engine/core/immortal.h"
#include "engine/scene/scene_graph.h"

namespace engine {
namespace {

struct NamedTemplate {
  TemplateBuilder build;
  Ref<Node> root;
};

using TemplateTable = std::map<std::string, NamedTemplate, std::less<>>;

// The path may start at any depth. For "Arm/Hand", each active node named "Arm" is asked for
// "Hand", and when that fails the search goes on below it. Inactive nodes are skipped with their
// whole subtree, since nothing below them can be active.
Ref<Node> FindActive(const std::vector<Node*>& nodes, std::string_view path) {
  const auto slash = path.find('/');
  for (Node* node : nodes) {
    if (!node->IsActive()) continue;
    if (node->Name() == path.substr(0, slash)) {
      const Ref<Node> found = slash == path.npos ? node : node->Find(path.substr(slash + 1));
      if (found && found->IsActive()) return found;
    }
    if (const Ref<Node> found = FindActive(node->ChildrenView(), path)) return found;
  }
  return nullptr;
}

int CountTrees(const std::vector<Node*>& nodes) {
  int count = 0;
  for (const Node* node : nodes) count += 1 + CountTrees(node->ChildrenView());
  return count;
}

template <class Predicate>
std::vector<Component*> ActiveInstances(Predicate typeIsWanted) {
  std::vector<Component*> found;
  for (const auto& type : ComponentType::All()) {
    // The empty test must come first: `FindActiveComponents` passes a predicate that reads the
    // first instance.
    if (type->instances.empty() || !typeIsWanted(*type)) continue;
    for (const auto& [id, component] : type->instances) {
      if (component->node().IsActive()) found.push_back(component);
    }
  }
  // Instances were gathered type by type; sorting by id puts them in the order they were made.
  std::ranges::sort(found, {}, &Object::Id);
  return found;
}

}  // namespace

Ref<Node> CreateNode(std::string name, Vec3 position, Quat rotation) {
  Node& node = SceneGraph::Instance().CreateNode(std::move(name), nullptr);
  node.SetPose(position, rotation);
  return node;
}

void BuildWhole(const std::function<void()>& build) { SceneGraph::Instance().BuildWhole(build); }

Ref<Node> Instantiate(Ref<Node> source, Ref<Node> parent) {
  // A `source` that is none is a fault here, while a `parent` that is none makes a top-level copy.
  Node& copy = SceneGraph::Instance().Copy(*source, parent.Get());
  SceneGraph::Instance().RefreshActivity(copy);
  return copy;
}

Ref<Node> Instantiate(Ref<Node> source, Vec3 position, Quat rotation, Ref<Node> parent) {
  Node& copy = SceneGraph::Instance().Copy(*source, parent.Get());
  // The pose is set before activity is worked out, so components that start then find the copy in
  // place.
  copy.SetPose(position, rotation);
  SceneGraph::Instance().RefreshActivity(copy);
  return copy;
}

Ref<Node> Template(std::string_view name, const TemplateBuilder& build) {
  // A name that is already registered keeps its first builder, and `build` is ignored.
  if (!Immortal<TemplateTable>().contains(name)) RegisterTemplate(std::string(name), build);
  return LoadTemplate(name);
}

void RegisterTemplate(std::string name, TemplateBuilder build) {
  // Registering a name again replaces the builder but not a tree already built, which
  // `LoadTemplate` returns for as long as it lives.
  Immortal<TemplateTable>()[std::move(name)].build = std::move(build);
}

Ref<Node> LoadTemplate(std::string_view name) {
  const auto found = Immortal<TemplateTable>().find(name);
  if (found == Immortal<TemplateTable>().end()) return nullptr;
  NamedTemplate& entry = found->second;
  // Also true after the old root was destroyed, so the tree is then built again. The root is
  // stored before the builder runs, so a builder that loads its own name gets the unfinished root
  // instead of recursing without end.
  if (!entry.root) {
    entry.root = CreateSceneTemplate(found->first);
    entry.root->KeepAlive();
    SceneGraph::Instance().BuildOutsideScene([&entry] { entry.build(entry.root); });
  }
  return entry.root;
}

Ref<Node> CreateSceneTemplate(std::string name) {
  return SceneGraph::Instance().CreateTemplateRoot(std::move(name));
}

Ref<Node> FindNode(std::string_view path) {
  return FindActive(SceneGraph::Instance().Roots(), path);
}

Ref<Node> FindWithTag(std::string_view tag) {
  const List<Ref<Node>> tagged = FindAllWithTag(tag);
  return tagged.empty() ? nullptr : tagged.front();
}

List<Ref<Node>> FindAllWithTag(std::string_view tag) {
  return SceneGraph::Instance().ActiveNodesTagged(tag);
}

List<Ref<Node>> RootNodes() {
  const List<Node*>& roots = SceneGraph::Instance().Roots();
  return {roots.begin(), roots.end()};
}

List<Ref<Node>> FindAllWithClassName(std::string_view className) {
  List<Ref<Node>> nodes;
  const auto hasName = [className](const ComponentType& type) { return type.name == className; };
  for (const Component* component : ActiveInstances(hasName)) {
    // A node with two such components is listed once, at the place of its older one.
    if (!nodes.Contains(component->node())) nodes.emplace_back(component->node());
  }
  return nodes;
}

int NodeCount() { return CountTrees(SceneGraph::Instance().Roots()); }

std::vector<Component*> detail::FindActiveComponents(const ComponentQuery& query) {
  return ActiveInstances([&query](ComponentType& type) {
    // One instance answers for its whole type, so the query is tested once per type.
    return type.Answers(query, *type.instances.begin()->second);
  });
}

}  // namespace engine
