#pragma once

#include "engine/scene/component.h"

namespace services {

/// Lets its top-level node outlive every scene load.
class DontDestroyOnLoad : public engine::Component {
 public:
  void OnCreate() override { node().KeepAlive(); }
};

}  // namespace services
