#pragma once

#include <recastnavigation/DetourPathCorridor.h>

#include <optional>

#include "engine/navigation/nav_world.h"

namespace engine {

/// An agent's place on the mesh and the corridor of polygons that leads from there to its goal.
/// Internal to the navigation library.
class NavWalker {
 public:
  /// What lies just ahead.
  struct Outlook {
    Vec3 corner;
    float distanceToStop = kInfinity;  ///< To the path's end or a link, when either is in sight.
    bool stopsAtLink = false;
    dtPolyRef link = 0;
  };

  NavWalker(std::shared_ptr<NavWorld> world, const NavWorld::Place& place);

  NavWorld& World() const { return *world_; }
  NavWorld::Place Place() const;
  Vec3 Position() const { return Place().point; }
  Vec3 End() const;
  /// Slides towards the point, along the mesh's edges.
  void SlideTo(Vec3 point);

  /// Where the route to the goal ends on the mesh. None for a goal that no polygon is near, and
  /// then the walker's path is dropped: it has nowhere to go.
  std::optional<NavWorld::Place> GoalPlace(Vec3 goal);
  PathStatus Plan(Vec3 goal);
  /// Takes a route searched from where the walker stood, though it may have walked on since.
  PathStatus Follow(NavWorld::Route route);
  void ClearPath();
  Outlook LookAhead();
  /// The last `LookAhead`, from where the walker now stands, while the corner and the stop it saw
  /// both lie more than `farther` metres away: heading for a corner that far off, the walker sees
  /// the same one a frame later. None once the path has changed since.
  std::optional<Outlook> LookedAhead(float farther) const;
  /// Straightens the corridor where a far corner has come into view.
  void Shorten();
  float RemainingDistance() const;
  bool HasLinkAhead() const;
  /// Moves the corridor's start over the link.
  std::optional<LinkCrossing> Cross(dtPolyRef link);

 private:
  Outlook See() const;

  std::shared_ptr<NavWorld> world_;
  dtPathCorridor corridor_;
  std::optional<Outlook> outlook_;  ///< Of the last `LookAhead` on the present path.
  Vec3 lookedFrom_;
};

}  // namespace engine
