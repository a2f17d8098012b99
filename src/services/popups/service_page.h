#pragma once

#include "engine/scene/component.h"

namespace services {

using namespace engine::vocabulary;

/// The one `Page` of the run. It is authored active, so that it can publish itself, and then hides.
template <class Page>
class ServicePage : public Component {
 public:
  static inline Ref<Page> instance;

  bool IsOpen() const { return node().IsActiveSelf(); }
  void Close() { node().SetActive(false); }

  void OnCreate() override {
    instance = static_cast<Page*>(this);
    Close();
  }

 protected:
  /// In front of the pages that are open already.
  void Show() {
    node().SetSiblingIndex(std::numeric_limits<int>::max());
    node().SetActive(true);
  }
};

/// Both entrances start afresh when they are asked for again, and go on while the game is paused.
/// Drops a panel in from above to its parent's centre.
void SlideIn(Ref<Node> panel);
/// Keeps a button away for a while, then grows it from nothing to its full size.
void GrowIn(Ref<Node> button, float delay = 2.5f, float seconds = 0.5f);

}  // namespace services
