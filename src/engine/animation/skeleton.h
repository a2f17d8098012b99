#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/scene/position_driver.h"

namespace engine {

struct LocalPose {
  Vec3 position;
  Quat rotation;
  Vec3 scale = kOne;
};

LocalPose Lerp(const LocalPose& from, const LocalPose& to, float t);

/// One local pose for each bone of a `Skeleton`.
using Pose = std::vector<LocalPose>;

/// The nodes that a set of clips drives under one root, and how they stood before.
class Skeleton {
 public:
  /// Adds the clip's nodes, unless it is known already. The clip must outlive the skeleton.
  void Bind(const Clip& clip, Node& root);
  /// 1 for each bone that lies within one of the named nodes, else 0. No names means all.
  std::vector<char> Mask(const std::vector<std::string>& names, Node& root) const;

  const Pose& RestPose() const { return rest_; }
  /// Overwrites the channels that a bound clip has keys for.
  void Sample(const Clip& clip, float seconds, Pose& pose) const;
  /// Moves the nodes, in the channels that any bound clip has keys for.
  void Write(const Pose& pose) const;
  /// Moves the nodes, in the channels of this bound clip only.
  void Write(const Pose& pose, const Clip& clip) const;

 private:
  struct Channels {
    bool position = false;
    bool rotation = false;
    bool scale = false;
  };

  struct Bone {
    std::string name;
    Ref<Node> node;
    Ref<PositionDriver> driver;
    Channels keyed;
  };

  std::size_t FindOrAddBone(const std::string& name, Node& root);
  static Channels ChannelsOf(const Track& track);
  static void WriteBone(const Bone& bone, const LocalPose& pose, Channels channels);

  std::vector<Bone> bones_;
  Pose rest_;
  std::unordered_map<const Clip*, std::vector<std::size_t>> bonesOfTracks_;
};

/// Adds the events that lie on the way from one play time to the next. Times count on past the
/// length of a looping clip, and may run backwards.
void CollectEvents(const Clip& clip, float from, float to, std::vector<ClipEvent>& events);

}  // namespace engine
