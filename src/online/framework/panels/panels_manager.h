#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/core/list.h"
#include "engine/scene/component.h"

namespace online {

/// A page of a `PanelsManager`, known by its node's name.
class PanelInstance : public engine::Component {
 public:
  engine::Ref<PanelInstance> PanelBefore;  ///< The page that was current when this one opened.
  engine::Ref<engine::Animator> runtimeAnim;
  bool LockMouse = false;  ///< The match HUD captures the mouse while this page shows.
  bool isClosed = false;
  bool hasAnimator = false;  ///< It plays a close animation that ends in `Closed`.

  void OpenPanel(bool active);
  /// For a close animation's end.
  void Closed() { isClosed = true; }
};

/// Opens one page at a time by name: the base of the front-end menu and of the match HUD.
class PanelsManager : public engine::Component {
 public:
  engine::List<engine::Ref<PanelInstance>> Pages;
  engine::Ref<PanelInstance> currentPanel;
  engine::Ref<PanelInstance> setPreviousPanel;

  /// Each of these does nothing for a name that no page has.
  void OpenPanelByName(const std::string& name);
  void OpenPanelByNameNoPreviousSave(const std::string& name);
  void OpenPanel(engine::Ref<PanelInstance> page);
  void ClosePanel(engine::Ref<PanelInstance> page);
  void ClosePanelByName(const std::string& name);
  /// Whether it is open afterwards.
  bool TogglePanelByName(const std::string& name);
  bool IsPanelOpened(const std::string& name) const;
  void CloseAllPanels();
  /// Switches every page off without marking it closed.
  void DisableAllPanels();
  static void CloseAllPanelsInTheScene();
  void SetPreviousPanel(engine::Ref<PanelInstance> panel) { setPreviousPanel = panel; }
  void OpenPreviousPanel();

  engine::Ref<PanelInstance> Find(const std::string& name) const;

 private:
  engine::Routine WaitForClose(engine::Ref<PanelInstance> page);
};

}  // namespace online
