#pragma once

#include <string>

#include "engine/net/net_behaviour.h"
#include "engine/net/synced.h"

namespace online {

class DayNightCycle;
class TreesManager;

/// Carries the world's shared state from the server to every peer: the time of day and the list
/// of felled trees.
class EnvironmentManager : public engine::NetBehaviour {
 public:
  engine::Ref<TreesManager> Trees;
  engine::Ref<DayNightCycle> dayNight;    ///< The scene's first when not set.
  engine::Synced<float> dayTimeSync = 0;  ///< 0..1 through the day.
  engine::Synced<std::string> TreesCutData;

  void Declare(engine::NetSchema& schema) const override;
  void OnStart() override;
  /// Every peer's time of day is the server's.
  void OnFrame() override;
  /// The server publishes its list; a client that joins brings its trees to it at once.
  void OnStartClient() override;

  /// The server's: publishes a list of felled trees.
  void UpdateTrees(const std::string& text);
  void OnTreesChanged(const std::string& text);

 private:
  void FindTrees();
};

}  // namespace online
