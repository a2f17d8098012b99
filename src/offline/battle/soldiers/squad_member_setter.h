#pragma once

#include "engine/scene/component.h"

namespace ostrel {
class CaptainScript;
class FormationFollower;
}  // namespace ostrel

namespace offline::battle {
using namespace engine::vocabulary;

/// Hands a squad, put together in the scene, to its captain when it is created.
class SquadMemberSetter : public Component {
 public:
  Ref<ostrel::CaptainScript> captain;
  List<Ref<ostrel::FormationFollower>> squadMembers;

  void OnCreate() override;
};

}  // namespace offline::battle
