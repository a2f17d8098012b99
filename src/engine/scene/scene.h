#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

/// Making, copying and finding objects.
namespace engine {

/// A new top-level node of the scene.
Ref<Node> CreateNode(std::string name, Vec3 position = kZero, Quat rotation = Quat());

/// Holds back the creation of every component that `build` adds until it has returned, as while a
/// scene is built, so that their fields can be set first. They are then created in the order added.
void BuildWhole(const std::function<void()>& build);

/// Copies a template or a live node with all below it, and creates and enables the copy before it
/// returns. References within the tree point into the copy. It keeps the name and the local pose.
Ref<Node> Instantiate(Ref<Node> source, Ref<Node> parent = nullptr);
/// The same at a pose in the world.
Ref<Node> Instantiate(Ref<Node> source, Vec3 position, Quat rotation, Ref<Node> parent = nullptr);

/// Copies the component's node, and returns the copy of the component.
template <std::derived_from<Component> T, class... Placement>
Ref<T> Instantiate(Ref<T> source, Placement&&... placement) {
  const int index = source->node().template GetAll<T>().IndexOf(source);
  return Instantiate(Ref<Node>(source->node()), placement...)->template GetAll<T>()[index];
}

/// Fills in the root that it is given.
using TemplateBuilder = std::function<void(Ref<Node> root)>;

/// The template of that name: a mutable tree outside the scene, in which nothing runs. The first
/// call builds it, and it then lasts as long as the application.
Ref<Node> Template(std::string_view name, const TemplateBuilder& build);
/// Makes a template known to `LoadTemplate` without building it yet.
void RegisterTemplate(std::string name, TemplateBuilder build);
/// None when the name is unknown.
Ref<Node> LoadTemplate(std::string_view name);
/// An empty template that no name finds, and that goes with the current scene.
Ref<Node> CreateSceneTemplate(std::string name);

/// Scene-wide searches see active nodes only, oldest first; a search by name goes in tree order.
/// The name may be followed by a path to a descendant: "Canvas/Map".
Ref<Node> FindNode(std::string_view path);
Ref<Node> FindWithTag(std::string_view tag);
List<Ref<Node>> FindAllWithTag(std::string_view tag);
List<Ref<Node>> RootNodes();
/// Active nodes with a component whose own class has that name, without its namespace.
List<Ref<Node>> FindAllWithClassName(std::string_view className);
/// Of the scene, inactive ones included.
int NodeCount();

namespace detail {
std::vector<Component*> FindActiveComponents(const ComponentQuery& query);
}  // namespace detail

/// Every `T` on an active node, enabled or not.
template <class T>
List<Ref<T>> FindAll() {
  return Node::CastAll<T>(detail::FindActiveComponents(QueryFor<T>()));
}

template <class T>
Ref<T> FindFirst() {
  const std::vector<Component*> found = detail::FindActiveComponents(QueryFor<T>());
  return found.empty() ? nullptr : static_cast<T*>(found.front());
}

}  // namespace engine
