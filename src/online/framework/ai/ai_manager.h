#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/list.h"
#include "engine/scene/component.h"

namespace online {

/// The objects that carry one tag, as gathered at the last refill.
class TargetCollector {
 public:
  engine::List<engine::Ref<engine::Node>> Targets;
  bool IsActive = false;  ///< Asked for since the last refill.

  /// Gathered at once.
  explicit TargetCollector(std::string_view tag) { SetTarget(tag); }

  /// Gathers the active objects that carry the tag now.
  void SetTarget(std::string_view tag);
  void Clear() { Targets.clear(); }
};

using TargetCollectorPtr = std::shared_ptr<TargetCollector>;

/// The scene's lists of tagged objects that bots, crates and vehicles look their targets up in.
/// A tag is gathered from its first request on, and refreshed a few times a second for as long as
/// somebody keeps asking for it.
class AIManager : public engine::Component {
 public:
  std::map<std::string, TargetCollectorPtr, std::less<>> TargetList;
  int TargetTypeCount = 0;      ///< Collectors refilled by the last pass.
  float UpdateInterval = 0.1f;  ///< Seconds between two passes.
  float timeTmp = 0;
  std::string PlayerTag = "Player";

  void OnFrame() override;

  /// The collector of the tag, marked as asked for. A tag asked for the first time is gathered,
  /// but the answer is none: results come from the second request on.
  TargetCollectorPtr FindTargetTag(std::string_view tag);
  /// Whether an object tagged `PlayerTag`, other than `obj`'s own root, lies within `distance`.
  bool IsPlayerAround(engine::Node& obj, float distance);
  /// Forgets every tag and what it held, as when a match is left.
  void Clear();
};

}  // namespace online
