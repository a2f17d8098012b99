/*
 * Turns the land's cover spots and crossings into nodes that the soldiers use. A cover spot
 * becomes a child of the controller, and a crossing becomes a start node with its end below it,
 * joined by a link marked as a leap or a vault.
 */
#include "content/offline/soldiers/cover_nodes.h"

#include "engine/navigation/nav_agent.h"
#include "engine/scene/scene.h"
#include "offline/ostrel/cover_node_script.h"
#include "offline/ostrel/tactical_nav_link.h"

namespace content {

void AddCoverNode(Ref<Node> controller, const art::CoverSpot& spot) {
  const Quat facing = engine::LookRotation(spot.facing);
  const Ref<Node> node =
      controller->AddChild("CoverNode", spot.position + Vec3(0, 0.5f, 0), facing);
  const auto cover = node->Add<ostrel::CoverNodeScript>();
  // The kit knows which way the obstacle lies; the nearest wall may be a side one.
  cover->shouldAutoChooseDirection = false;
  cover->advancedCoverDirection = engine::Normalize(engine::Flat(spot.facing));
  // Low cover is fired over, so it needs no step to the side.
  const Vec3 step = spot.low ? engine::kZero : spot.stepOut;
  // The forward share goes into x and the rightward share into z: a step of 0.8 to the right gives
  // (0, 0.9, 0.8).
  cover->SightNodeOffSet = {engine::Dot(step, facing * engine::kForward), 0.9f,
                            engine::Dot(step, facing * engine::kRight)};
}

void AddCrossing(const art::Crossing& crossing, bool leap) {
  using AnimType = ostrel::TacticalNavLink::AnimType;
  const Ref<Node> start = engine::CreateNode(leap ? "Leap" : "Vault", crossing.from);
  const auto link = start->Add<engine::NavLink>();
  link->start = start;
  link->end = start->AddChild("End");
  link->end->SetPosition(crossing.to);
  start->Add<ostrel::TacticalNavLink>()->animtype = leap ? AnimType::Leap : AnimType::Vault;
}

void AddCrossingsByTurns(const List<art::Crossing>& crossings,
                         const std::function<bool(const art::Crossing&)>& wanted) {
  int vaults = 0;
  for (const art::Crossing& crossing : crossings) {
    if (!wanted(crossing)) continue;
    // Crossings that are leaps already do not advance the count, so true vaults still alternate,
    // beginning with a vault.
    const bool leap = crossing.kind == art::Crossing::Kind::kLeap || (vaults++ % 2 == 1);
    AddCrossing(crossing, leap);
  }
}

}  // namespace content
