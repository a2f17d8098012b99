/*
 * Polls tick-box flags each frame and turns them into one-off actions on LOD groups. `Lodhandler`
 * collects its objects once at start, while `Lodstatus` works on a list that `Getnow` can refill,
 * and can pass those objects to a theme component that switches them on in turn.
 */
#include "offline/battle/dressing/lod_switches.h"

#include "engine/core/log.h"
#include "offline/battle/dressing/theme_objects.h"

namespace offline::battle {

void Lodhandler::OnStart() {
  for (const Ref<engine::LodGroup>& group : node().GetAllInChildren<engine::LodGroup>()) {
    Alllodobjects.push_back(Ref<Node>(group->node()));
  }
}

void Lodhandler::OnFrame() {
  // Each exchange reads and clears its flag, so a tick acts once. If both LOD flags are ticked in
  // one frame, the groups end up enabled.
  if (std::exchange(Disableobjects, false)) KeepLowModels();
  if (std::exchange(Disablelods, false)) EnableGroups(false);
  if (std::exchange(Enablelods, false)) EnableGroups(true);
}

void Lodhandler::KeepLowModels() {
  for (const Ref<Node>& object : Alllodobjects) {
    if (!object) continue;
    if (object->ChildCount() < 2) {
      engine::LogWarning("{} has no detailed and low model to choose between.", object->Name());
      continue;
    }
    for (int i = 0; i < 2; ++i) {
      const Ref<Node> model = object->Child(i);
      // The choice goes by name, case included: if neither child's name contains "Low", both go
      // off.
      model->SetActive(model->Name().find("Low") != std::string::npos);
    }
  }
}

void Lodhandler::EnableGroups(bool enabled) {
  for (const Ref<Node>& object : Alllodobjects) {
    if (!object) continue;
    if (const auto group = object->Get<engine::LodGroup>()) group->SetEnabled(enabled);
  }
}

void Lodstatus::OnFrame() {
  if (std::exchange(Enablenow, false)) EnableGroups(true);
  if (std::exchange(Disablenow, false)) EnableGroups(false);
  // Enabling and disabling above use the list as it was before this refresh; the hand-over below
  // uses the new one.
  if (std::exchange(Getnow, false)) Alllodobjs = node().GetAllInChildren<engine::LodGroup>();
  if (std::exchange(Assignallobjectstoenabletheme, false)) HandToTheme();
}

void Lodstatus::EnableGroups(bool enabled) {
  for (const Ref<engine::LodGroup>& group : Alllodobjs) {
    if (group) group->SetEnabled(enabled);
  }
}

void Lodstatus::HandToTheme() {
  if (!_Enablethemeref) return;
  for (const Ref<engine::LodGroup>& group : Alllodobjs) {
    if (!group) continue;
    // Added behind whatever is already queued, so handing over twice lists the objects twice.
    _Enablethemeref->Allthemeobjs.push_back(Ref<Node>(group->node()));
    group->node().SetActive(false);
  }
}

}  // namespace offline::battle
