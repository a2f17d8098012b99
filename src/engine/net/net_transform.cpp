#include "engine/net/net_transform.h"

namespace engine {
namespace {

/// Seconds that a client lags behind; longer than the send interval, which it smooths over.
constexpr float kGlideTime = 0.15f;

}  // namespace

void NetTransform::Declare(NetSchema& schema) const {
  schema.Variable(&NetTransform::position_);
  schema.Variable(&NetTransform::rotation_);
}

void NetTransform::OnFrame() {
  if (IsServer()) return Publish();
  if (!IsClient()) return;
  node().SetPose(SmoothDamp(node().Position(), position_, velocity_, kGlideTime, Time::Delta()),
                 Slerp(node().Rotation(), rotation_, Time::Delta() / kGlideTime));
}

void NetTransform::Publish() {
  position_ = node().Position();
  rotation_ = node().Rotation();
}

}  // namespace engine
