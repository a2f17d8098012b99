#pragma once

#include "engine/ui/widget.h"

namespace online {

/// A strip of bearings that slides under a fixed mark as the local character turns. The strip
/// spans one full turn in `CompassImage`'s width; its content repeats beyond both ends.
class Compass : public engine::Component {
 public:
  engine::Ref<engine::Widget> CompassImage;

  void OnFrame() override;
};

}  // namespace online
