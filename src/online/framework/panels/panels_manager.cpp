/*
 * Switches between named pages so that one shows at a time, and remembers the way back. Opening a
 * page first closes all of Pages and then switches on the wanted one. OpenPanel records the page
 * being left in PanelBefore, and OpenPreviousPanel follows that trail from currentPanel. A page
 * set through SetPreviousPanel overrides the trail once.
 */
#include "online/framework/panels/panels_manager.h"

#include "engine/scene/scene.h"

namespace online {

using engine::Ref;

void PanelInstance::OpenPanel(bool active) {
  isClosed = !active;
  node().SetActive(active);
}

Ref<PanelInstance> PanelsManager::Find(const std::string& name) const {
  for (const Ref<PanelInstance>& page : Pages) {
    if (page && page->node().Name() == name) return page;
  }
  return nullptr;
}

void PanelsManager::OpenPanelByName(const std::string& name) {
  if (const Ref<PanelInstance> page = Find(name)) OpenPanel(page);
}

void PanelsManager::OpenPanelByNameNoPreviousSave(const std::string& name) {
  const Ref<PanelInstance> page = Find(name);
  if (!page) return;
  // PanelBefore keeps its old value, so going back from this page skips the one just left.
  currentPanel = page;
  CloseAllPanels();
  page->OpenPanel(true);
}

void PanelsManager::OpenPanel(Ref<PanelInstance> page) {
  if (!page) return;
  // Must come before currentPanel changes, or the page would record itself as its predecessor.
  page->PanelBefore = currentPanel;
  currentPanel = page;
  // The wanted page is usually in Pages too, so closing has to come before opening.
  CloseAllPanels();
  page->OpenPanel(true);
}

void PanelsManager::ClosePanel(Ref<PanelInstance> page) {
  if (!page) return;
  // With no current page, the next one opened gets an empty PanelBefore and the trail starts
  // afresh.
  currentPanel = nullptr;
  page->OpenPanel(false);
  Run(WaitForClose(page));
}

engine::Routine PanelsManager::WaitForClose(Ref<PanelInstance> page) {
  // OpenPanel(false) has just set this flag; it is cleared so that the wait below ends on a new
  // close signal.
  page->isClosed = false;
  if (page->hasAnimator && page->runtimeAnim && page->runtimeAnim->IsEnabled()) {
    while (page && !page->isClosed) co_await engine::NextFrame();
  }
  if (page) page->node().SetActive(false);
}

void PanelsManager::ClosePanelByName(const std::string& name) { ClosePanel(Find(name)); }

bool PanelsManager::TogglePanelByName(const std::string& name) {
  const Ref<PanelInstance> page = Find(name);
  if (!page) return false;
  if (!page->node().IsActiveSelf()) {
    OpenPanel(page);
    return true;
  }
  ClosePanel(page);
  return false;
}

bool PanelsManager::IsPanelOpened(const std::string& name) const {
  const Ref<PanelInstance> page = Find(name);
  return page && page->node().IsActiveSelf();
}

void PanelsManager::CloseAllPanels() {
  for (const Ref<PanelInstance>& page : Pages) {
    if (page) page->OpenPanel(false);
  }
}

void PanelsManager::DisableAllPanels() {
  for (const Ref<PanelInstance>& page : Pages) {
    if (page) page->node().SetActive(false);
  }
}

void PanelsManager::CloseAllPanelsInTheScene() {
  for (const Ref<PanelsManager>& manager : engine::FindAll<PanelsManager>()) {
    manager->CloseAllPanels();
  }
}

void PanelsManager::OpenPreviousPanel() {
  // Taking the page out of the field makes the override good for one use.
  if (const Ref<PanelInstance> page = std::exchange(setPreviousPanel, nullptr)) {
    CloseAllPanels();
    page->OpenPanel(true);
    currentPanel = page;
    return;
  }
  if (!currentPanel || !currentPanel->PanelBefore) return;
  const Ref<PanelInstance> before = currentPanel->PanelBefore;
  CloseAllPanels();
  before->OpenPanel(true);
  // PanelBefore isn't rewritten on the way back. After opening A, B and C, the first call returns
  // to B and the second to A.
  currentPanel = before;
}

}  // namespace online
