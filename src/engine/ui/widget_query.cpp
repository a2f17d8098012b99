/*
 * Lists what a player can press or read. Both queries build a fresh display list, walk its
 * entries, then append the items of the immediate-mode GUI, so widgets come before GUI items.
 * Words pass through one filter for widgets, which drops icons, key caps and text that cannot be
 * seen.
 */
#include "engine/ui/widget_query.h"

#include "engine/ui/ui_system.h"

namespace engine {
namespace {

/// What the node's text says to the player; empty when it says nothing.
std::string WordsOf(const Shown& shown) {
  const Text* text = Running<Text>(*shown.node);
  if (!text || text->typeface == Typeface::kIcons || text->isKeyCap) return {};
  // The text's own alpha and the inherited one multiply: 0.1 under 0.1 gives 0.01, which counts as
  // unseen.
  if (text->color.a * shown.alpha < 0.02f || !shown.IsInView()) return {};
  return text->readsTags ? WithoutTags(text->text) : text->text;
}

std::string LabelWithin(const DisplayList& list, Node& node) {
  for (const Shown& shown : list.Entries()) {
    if (!shown.node->IsWithin(node)) continue;
    if (std::string words = WordsOf(shown); !words.empty()) return words;
  }
  return {};
}

}  // namespace

std::vector<PressableWidget> PressableWidgets() {
  const DisplayList list;
  const GuiFrame& gui = UiSystem::Instance().gui;
  std::vector<PressableWidget> widgets;
  for (const Shown& shown : list.Entries()) {
    Node& node = *shown.node;
    // A scroll view handles pointers too, but is not reported as something to press.
    if (!Running<PointerHandler>(node) || Running<ScrollView>(node)) continue;
    // A GUI button over the widget's centre would take the press in its place.
    if (!list.IsPressable(shown) || gui.ButtonAt(shown.ScreenRect().Centre())) continue;
    widgets.push_back({node, node.Name(), LabelWithin(list, node), shown.ScreenRect()});
  }
  for (const GuiFrame::Item& item : gui.items) {
    // A button counts only if the lookup at its own centre finds its area, not that of another
    // button.
    if (item.kind == GuiFrame::Kind::kButton && gui.ButtonAt(item.area.Centre()) == item.area) {
      widgets.push_back({nullptr, item.text, item.text, item.area});
    }
  }
  return widgets;
}

std::vector<VisibleText> VisibleTexts() {
  const DisplayList list;
  std::vector<VisibleText> texts;
  for (const Shown& shown : list.Entries()) {
    std::string words = WordsOf(shown);
    if (!words.empty()) texts.push_back({shown.node->Name(), std::move(words)});
  }
  for (const GuiFrame::Item& item : UiSystem::Instance().gui.items) {
    if (item.text.empty()) continue;
    texts.push_back({"Gui", item.style.readsTags ? WithoutTags(item.text) : item.text});
  }
  return texts;
}

}  // namespace engine
