/*
 * Keeps cached lists of tagged nodes, so that callers need not search the scene on each query.
 * `FindTargetTag` marks a tag's collector as wanted, and the next pass of `OnFrame` refills the
 * marked ones and unmarks them. A tag that nobody asks for thus costs no search.
 */
#include "online/framework/ai/ai_manager.h"

#include "engine/scene/scene.h"
#include "engine/scene/time.h"

namespace online {

using namespace engine;

void TargetCollector::SetTarget(std::string_view tag) { Targets = FindAllWithTag(tag); }

void AIManager::OnFrame() {
  const float now = Time::Now();
  if (now - timeTmp <= UpdateInterval) return;
  timeTmp = now;
  int refilled = 0;
  for (const auto& [tag, collector] : TargetList) {
    if (!collector->IsActive) continue;
    collector->SetTarget(tag);
    collector->IsActive = false;
    ++refilled;
  }
  TargetTypeCount = refilled;
}

TargetCollectorPtr AIManager::FindTargetTag(std::string_view tag) {
  if (const auto known = TargetList.find(tag); known != TargetList.end()) {
    // The list handed over dates from the last refill; the mark makes the next pass renew it.
    known->second->IsActive = true;
    return known->second;
  }
  TargetList.emplace(std::string(tag), std::make_shared<TargetCollector>(tag));
  return nullptr;
}

bool AIManager::IsPlayerAround(Node& obj, float distance) {
  const TargetCollectorPtr players = FindTargetTag(PlayerTag);
  if (!players) return false;
  // A character is always around itself: only others count.
  const Ref<Node> self = obj.Root();
  const Vec3 here = obj.Position();
  const float reach = distance * distance;
  for (const Ref<Node>& player : players->Targets) {
    if (!player || player == self) continue;
    if (SqrDistance(player->Position(), here) <= reach) return true;
  }
  return false;
}

void AIManager::Clear() {
  // A caller may still hold a collector through its shared pointer, so the list is emptied as well
  // as dropped from the map.
  for (const auto& [tag, collector] : TargetList) collector->Clear();
  TargetList.clear();
  TargetTypeCount = 0;
}

}  // namespace online
