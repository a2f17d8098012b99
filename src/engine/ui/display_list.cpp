/*
 * Builds a back-to-front list of the nodes that show and answers pointer queries from it. Collect
 * passes its Shown by value, so clip, alpha and flags flow down to descendants without reaching
 * siblings. Parents are listed before their children, and hit tests walk the list backwards to
 * meet the topmost first. Entries point at live nodes, so the list must not outlast them.
 */
#include "engine/ui/display_list.h"

#include <ranges>

#include "engine/core/screen.h"
#include "engine/ui/layout_pass.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

constexpr float kFaintest = 0.004f;  ///< Below this alpha nothing shows.

bool IsFlattened(const Node& node) {
  const Vec3 scale = node.WorldScale();
  return std::abs(scale.x * scale.y) < 1e-8f;
}

}  // namespace

Rect Shown::ScreenRect() const { return ScreenRectOf(*node, rect); }

bool Shown::IsInView() const {
  const Rect onScreen = ScreenRect();
  return onScreen.x <= clip.Max().x && onScreen.Max().x >= clip.x && onScreen.y <= clip.Max().y &&
         onScreen.Max().y >= clip.y;
}

bool Shown::Catches(Vec2 screen) const {
  if (!blocksPointers || !clip.Contains(screen)) return false;
  bool catches = false;
  ForEachRunning<Graphic>(*node, [&](Graphic& graphic) { catches |= graphic.catchesPointers; });
  if (!catches) return false;
  // The rectangle is tested in the node's own units, so a turned widget catches by its true
  // outline.
  const std::optional<Vec2> local = ScreenToLocalOf(*node, screen);
  return local && rect.Contains(*local);
}

DisplayList::DisplayList() {
  const Shown screen{.clip = Rect::Between(Vec2(0), Screen::Size())};
  for (const auto& [id, canvas] : UiSystem::Instance().canvases) {
    // Nested canvases are reached through their parents; starting from them as well would list
    // them twice.
    if (LayoutPass::IsRootCanvas(canvas->node())) Collect(canvas->node(), screen);
  }
  if (!std::ranges::is_sorted(entries_, {}, &Shown::sortOrder)) {
    // Stable, so entries of equal order keep their tree order and children stay in front of their
    // parents.
    std::ranges::stable_sort(entries_, {}, &Shown::sortOrder);
  }
}

void DisplayList::Collect(Node& node, Shown shown) {
  shown.node = &node;
  // Goes in as the parent's rectangle and comes out as this node's, ready for its children.
  shown.rect = LayoutPass::Update(node, shown.rect);
  if (const Ref<Canvas> canvas = node.Get<Canvas>()) {
    if (!canvas->IsRunning()) return;
    shown.sortOrder = canvas->sortOrder;
  }
  ForEachRunning<CanvasGroup>(node, [&shown](const CanvasGroup& group) {
    // Groups multiply: 0.5 inside 0.5 shows at 0.25. The flags can be switched off on the way
    // down, but not on again.
    shown.alpha *= Clamp01(group.alpha);
    shown.interactable &= group.interactable;
    shown.blocksPointers &= group.blocksPointers;
  });
  // Skips the whole branch, since alpha can't rise again further down.
  if (shown.alpha < kFaintest || IsFlattened(node)) return;
  if (const Control* control = Running<Control>(node)) shown.control = control;
  entries_.push_back(shown);
  // Follows the push, so a mask clips its descendants but not its own graphic.
  if (Running<Mask>(node)) shown.clip = shown.clip.Intersection(shown.ScreenRect());
  for (Node* child : node.ChildrenView()) {
    if (child->IsActive()) Collect(*child, shown);
  }
}

const Shown* DisplayList::Hit(Vec2 screen) const {
  for (const Shown& shown : entries_ | std::views::reverse) {
    if (shown.Catches(screen)) return &shown;
  }
  return nullptr;
}

bool DisplayList::IsPressable(const Shown& shown) const {
  const Control* control = Running<Control>(*shown.node);
  if (control && !control->interactable) return false;
  const Shown* hit = Hit(shown.ScreenRect().Centre());
  // The hit may be a child, such as a button's label, so the search climbs to the node that would
  // handle it.
  return hit && hit->interactable && HandlerNodeFrom(hit->node) == shown.node;
}

bool DisplayList::IsPressable(const Node& node) const {
  const auto shown = std::ranges::find(entries_, &node, &Shown::node);
  return shown != entries_.end() && IsPressable(*shown);
}

Ref<Node> HandlerNodeFrom(Ref<Node> node) {
  while (node && !Running<PointerHandler>(*node)) node = node->Parent();
  return node;
}

List<Ref<Node>> RaycastUi(Vec2 screen) {
  const DisplayList list;
  List<Ref<Node>> hits;
  for (const Shown& shown : list.Entries() | std::views::reverse) {
    if (shown.Catches(screen)) hits.emplace_back(shown.node);
  }
  return hits;
}

}  // namespace engine
