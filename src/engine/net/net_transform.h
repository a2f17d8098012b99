#pragma once

#include "engine/net/net_behaviour.h"

namespace engine {

/// Mirrors the pose that the server gives its node; clients glide after it. A client's own copy
/// should have no simulated body.
class NetTransform : public NetBehaviour {
 public:
  void Declare(NetSchema& schema) const override;
  void OnStartServer() override { Publish(); }
  void OnFrame() override;

 private:
  void Publish();

  Synced<Vec3> position_;
  Synced<Quat> rotation_;
  Vec3 velocity_;
};

}  // namespace engine
