#include "engine/navigation/nav_walker.h"

#include <glm/gtc/type_ptr.hpp>
#include <span>

namespace engine {
namespace {

using glm::value_ptr;

constexpr int kCornersInSight = 4;
constexpr float kShortcutRange = 60;

}  // namespace

NavWalker::NavWalker(std::shared_ptr<NavWorld> world, const NavWorld::Place& place)
    : world_(std::move(world)) {
  // With room for the polygons that sliding off the path puts in front.
  corridor_.init(NavWorld::kLongestPath + 64);
  corridor_.reset(place.polygon, value_ptr(place.point));
}

NavWorld::Place NavWalker::Place() const {
  return {corridor_.getFirstPoly(), glm::make_vec3(corridor_.getPos())};
}

Vec3 NavWalker::End() const { return glm::make_vec3(corridor_.getTarget()); }

void NavWalker::SlideTo(Vec3 point) {
  corridor_.movePosition(value_ptr(point), world_->Query(), world_->Filter());
}

PathStatus NavWalker::Plan(Vec3 goal) {
  ClearPath();
  const auto place = world_->Nearest(goal, kInfinity);
  if (!place) return PathStatus::kInvalid;
  const NavWorld::Route route = world_->FindRoute(Place(), *place);
  corridor_.setCorridor(value_ptr(route.end), route.polygons.data(),
                        static_cast<int>(route.polygons.size()));
  Shorten();
  return route.isPartial ? PathStatus::kPartial : PathStatus::kComplete;
}

void NavWalker::ClearPath() {
  const NavWorld::Place place = Place();
  corridor_.reset(place.polygon, value_ptr(place.point));
}

NavWalker::Outlook NavWalker::LookAhead() {
  // The funnel passes over a portal that the walker stands on, and so over a link that starts
  // under its feet, leaving it to walk at the link's far end through the wall. A link that leaves
  // the walker's own polygon is the next stop, and the way to it is straight, that polygon being
  // convex.
  const dtPolyRef* path = corridor_.getPath();
  if (corridor_.getPathCount() >= 2 && world_->IsLink(path[1])) {
    Vec3 start;
    Vec3 end;
    const dtNavMesh& mesh = *world_->Query()->getAttachedNavMesh();
    if (dtStatusSucceed(mesh.getOffMeshConnectionPolyEndPoints(path[0], path[1], value_ptr(start),
                                                               value_ptr(end)))) {
      return {start, Length(Flat(start - Position())), true, path[1]};
    }
  }
  std::array<Vec3, kCornersInSight + 1> corners{Position()};
  std::array<unsigned char, kCornersInSight + 1> flags{};
  std::array<dtPolyRef, kCornersInSight + 1> polygons{};
  int count = 0;
  const Vec3 position = Position();
  world_->Query()->findStraightPath(value_ptr(position), corridor_.getTarget(), corridor_.getPath(),
                                    corridor_.getPathCount(), value_ptr(corners[0]), flags.data(),
                                    polygons.data(), &count, kCornersInSight + 1);
  Outlook outlook{End()};
  float distance = 0;
  bool hasCorner = false;
  for (int i = 0; i < count; ++i) {
    distance += Length(Flat(corners[i] - corners[std::max(i - 1, 0)]));
    const bool isLink = flags[i] & DT_STRAIGHTPATH_OFFMESH_CONNECTION;
    const bool isStop = isLink || (flags[i] & DT_STRAIGHTPATH_END);
    if ((distance > 0.01f || isStop) && !std::exchange(hasCorner, true))
      outlook.corner = corners[i];
    if (isStop) return {outlook.corner, distance, isLink, polygons[i]};
  }
  if (count <= 1) outlook.distanceToStop = 0;
  return outlook;
}

void NavWalker::Shorten() {
  const List<Vec3> corners =
      world_->Corners(Position(), End(), corridor_.getPath(), corridor_.getPathCount());
  for (int i = 2; i < std::min(corners.Count(), kCornersInSight + 1); ++i) {
    const float range = std::min(Distance(corners[0], corners[i]), kShortcutRange);
    corridor_.optimizePathVisibility(value_ptr(corners[i]), range, world_->Query(),
                                     world_->Filter());
  }
}

float NavWalker::RemainingDistance() const {
  const List<Vec3> corners =
      world_->Corners(Position(), End(), corridor_.getPath(), corridor_.getPathCount());
  float distance = 0;
  for (int i = 1; i < corners.Count(); ++i) distance += Length(Flat(corners[i] - corners[i - 1]));
  return distance;
}

bool NavWalker::HasLinkAhead() const {
  return std::ranges::any_of(std::span(corridor_.getPath(), corridor_.getPathCount()),
                             [this](dtPolyRef polygon) { return world_->IsLink(polygon); });
}

std::optional<LinkCrossing> NavWalker::Cross(dtPolyRef link) {
  LinkCrossing crossing{world_->LinkOf(link)};
  dtPolyRef passed[2];
  if (!corridor_.moveOverOffmeshConnection(link, passed, value_ptr(crossing.from),
                                           value_ptr(crossing.to), world_->Query())) {
    return std::nullopt;
  }
  return crossing;
}

}  // namespace engine
