#pragma once

#include "engine/scene/component.h"

/// Objects of the level's theme that come on together with another, or one by one.
namespace offline::battle {
using namespace engine::vocabulary;

/// Switches another object on whenever it is switched on.
class Enabledependecy : public engine::Component {
 public:
  Ref<Node> Objecttoenable;

  void OnEnable() override {
    if (Objecttoenable) Objecttoenable->SetActive(true);
  }
};

/// Switches its objects on one by one, one every 0.01 s in list order, from `Enablenow` on.
class Enablethemeobjects : public engine::Component {
 public:
  static constexpr float kStep = 0.01f;  ///< Seconds between two objects.

  List<Ref<Node>> Allthemeobjs;

  void Enablenow();

  int count = 0;  ///< The next to come on.
};

}  // namespace offline::battle
