#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

template <class Value>
struct Keyframe {
  float time;
  Value value;
};

/// The local pose of one node over time. A channel without keys is left alone.
struct Track {
  std::string node;  ///< A descendant's name, or empty for the animated node itself.
  std::vector<Keyframe<Vec3>> position;
  std::vector<Keyframe<Quat>> rotation;
  std::vector<Keyframe<Vec3>> scale;
};

/// A message sent to the animated node as the clip passes `time`.
struct ClipEvent {
  float time;
  std::string message;
  std::any argument;
};

/// Key poses for a tree of nodes. On a widget, position keys drive its anchored position.
struct Clip {
  std::string name;
  float length = 1;  ///< Seconds.
  bool loops = false;
  bool smooth = true;  ///< A curve through the keys, rather than straight lines.
  std::vector<Track> tracks;
  std::vector<ClipEvent> events;
  Vec3 rootVelocity;  ///< Local metres a second, by which root motion carries the node.
};

using ClipPtr = std::shared_ptr<const Clip>;

inline ClipPtr Share(Clip clip) { return std::make_shared<const Clip>(std::move(clip)); }

}  // namespace engine
